/*
 * Registers which run value the object shows and the text before it, and routes its layout to the
 * system data routine.
 */
#include "report/TQRSysData.h"

#include "report/QRObjectLayout_p.h"

#include "vcl/ClassRegistry.h"

namespace {
const TEnumInfo kData{QStringLiteral("TQRSysDataType"),
                      {{QStringLiteral("qrsTime"), 0}, {QStringLiteral("qrsDate"), 1}, {QStringLiteral("qrsDateTime"), 2},
                       {QStringLiteral("qrsPageNumber"), 3}, {QStringLiteral("qrsReportTitle"), 4},
                       {QStringLiteral("qrsDetailCount"), 5}, {QStringLiteral("qrsDetailNo"), 6}}};
}

VELMOR_REGISTER_CLASS(TQRSysData, c)
{
    c.Enum("Data", &TQRSysData::Data, &TQRSysData::SetData, kData);
    c.Property("Text", &TQRSysData::Text, &TQRSysData::SetText);
}

std::optional<double> TQRSysData::LayOut(report_detail::QRObjectLayout& layout, std::vector<PreparedItem>& out)
{
    // The returned text height goes back to the band, which can stretch by it when AutoStretch is
    // on.
    return layout.LayOutSysData(*this, out);
}
