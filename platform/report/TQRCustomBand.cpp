#include "report/TQRCustomBand.h"

#include "vcl/ClassRegistry.h"
#include "vcl/Graphics.h"

namespace {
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
    c.Enum("BandType", &TQRCustomBand::BandType, &TQRCustomBand::SetBandType, kBandType);
    c.Property("Enabled", &TQRCustomBand::Enabled, &TQRCustomBand::SetEnabled);
    c.Integer("Color", &TQRCustomBand::Color, &TQRCustomBand::SetColor, ColorIdents());
    c.Property("BeforePrint", &TQRCustomBand::BeforePrint, &TQRCustomBand::SetBeforePrint);
    c.Property("AfterPrint", &TQRCustomBand::AfterPrint, &TQRCustomBand::SetAfterPrint);
}

TQRCustomBand::TQRCustomBand(TComponent* owner) : TReportObject(owner) {}
