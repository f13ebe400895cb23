/*
 * Registers the band base class and translates a band's template kind into the one the prepared
 * pages use, where a MasterData band becomes Detail. The concrete band class fixes the kind at
 * construction.
 */
#include "report/TfrxBand.h"

#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxBand, c)
{
    c.Property("Stretched", &TfrxBand::Stretched, &TfrxBand::SetStretched);
    c.Property("AllowSplit", &TfrxBand::AllowSplit, &TfrxBand::SetAllowSplit);
}

TfrxBand::TfrxBand(TComponent* owner, TfrxBandKind kind) : TfrxComponent(owner), m_kind(kind) {}

PreparedBandKind TfrxBand::PreparedKind() const
{
    switch (m_kind) {
    case TfrxBandKind::PageHeader: return PreparedBandKind::PageHeader;
    case TfrxBandKind::PageFooter: return PreparedBandKind::PageFooter;
    case TfrxBandKind::ReportTitle: return PreparedBandKind::Title;
    case TfrxBandKind::ReportSummary: return PreparedBandKind::Summary;
    case TfrxBandKind::MasterData: return PreparedBandKind::Detail;
    case TfrxBandKind::GroupHeader: return PreparedBandKind::GroupHeader;
    case TfrxBandKind::GroupFooter: return PreparedBandKind::GroupFooter;
    }
    // All seven kinds return above, so only a value outside the enumeration gets here. With no
    // default case, compilers can warn about a newly added kind.
    return PreparedBandKind::Other;
}
