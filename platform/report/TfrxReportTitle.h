#pragma once
// Printed once, before the first data band.
#include "report/TfrxBand.h"

class TfrxReportTitle : public TfrxBand {
    VELMOR_CLASS(TfrxReportTitle, TfrxBand)
    explicit TfrxReportTitle(TComponent* owner) : TfrxBand(owner, TfrxBandKind::ReportTitle) {}
};
