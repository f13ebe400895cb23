#pragma once
// Printed once, after the last record.
#include "report/TfrxBand.h"

class TfrxReportSummary : public TfrxBand {
    VELMOR_CLASS(TfrxReportSummary, TfrxBand)
    explicit TfrxReportSummary(TComponent* owner) : TfrxBand(owner, TfrxBandKind::ReportSummary) {}
};
