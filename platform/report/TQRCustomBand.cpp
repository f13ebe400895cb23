/*
 * Registers the properties shared by the bands of a layout and translates a band's type into the
 * kind stored with prepared pages. The layout's type names are mapped by number to TQRBandType.
 */
#include "report/TQRCustomBand.h"

#include "vcl/ClassRegistry.h"
#include "vcl/Graphics.h"

namespace {
// The numbers are the enumerators' positions in TQRBandType (rbDetail 2, rbColumnHeader 8), not an
// order of printing; an enumerator inserted in the middle shifts the ones after it.
const TEnumInfo kBandType{QStringLiteral("TQRBandType"),
                          {{QStringLiteral("rbTitle"), 0}, {QStringLiteral("rbPageHeader"), 1},
                           {QStringLiteral("rbDetail"), 2}, {QStringLiteral("rbPageFooter"), 3},
                           {QStringLiteral("rbSummary"), 4}, {QStringLiteral("rbGroupHeader"), 5},
                           {QStringLiteral("rbGroupFooter"), 6}, {QStringLiteral("rbSubDetail"), 7},
                           {QStringLiteral("rbColumnHeader"), 8}, {QStringLiteral("rbOverlay"), 9},
                           {QStringLiteral("rbChild"), 10}}};
}

VELMOR_REGISTER_CLASS(TQRCustomBand, c)
{
    // SetBandType is virtual, so for a TQRGroup this pointer reaches the group's override, which
    // refuses other types.
    c.Enum("BandType", &TQRCustomBand::BandType, &TQRCustomBand::SetBandType, kBandType);
    c.Property("Enabled", &TQRCustomBand::Enabled, &TQRCustomBand::SetEnabled);
    c.Integer("Color", &TQRCustomBand::Color, &TQRCustomBand::SetColor, ColorIdents());
    c.Property("BeforePrint", &TQRCustomBand::BeforePrint, &TQRCustomBand::SetBeforePrint);
    c.Property("AfterPrint", &TQRCustomBand::AfterPrint, &TQRCustomBand::SetAfterPrint);
}

TQRCustomBand::TQRCustomBand(TComponent* owner) : TReportObject(owner) {}

PreparedBandKind TQRCustomBand::PreparedKind() const
{
    switch (m_type) {
    case TQRBandType::rbTitle: return PreparedBandKind::Title;
    case TQRBandType::rbPageHeader: return PreparedBandKind::PageHeader;
    case TQRBandType::rbColumnHeader: return PreparedBandKind::ColumnHeader;
    case TQRBandType::rbDetail: return PreparedBandKind::Detail;
    case TQRBandType::rbPageFooter: return PreparedBandKind::PageFooter;
    case TQRBandType::rbSummary: return PreparedBandKind::Summary;
    case TQRBandType::rbGroupHeader: return PreparedBandKind::GroupHeader;
    case TQRBandType::rbGroupFooter: return PreparedBandKind::GroupFooter;
    // These three have no prepared kind of their own and share Other. The switch has no default
    // label, so a compiler can warn about a new type left out.
    case TQRBandType::rbSubDetail:
    case TQRBandType::rbOverlay:
    case TQRBandType::rbChild: return PreparedBandKind::Other;
    }
    return PreparedBandKind::Other;
}
