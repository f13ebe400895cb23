#pragma once
// TRptNmTotalCtas: the legacy layout of totals by account: no line prints; each account
// group's footer prints its debit and credit sums. It has no report-start handler of its own,
// so the report's binding reaches the master's.
#include "report/UREPORQ2.h"

class TQRCustomBand;

class TRptNmTotalCtas : public TRptReporteMaestro {
    VELMOR_CLASS(TRptNmTotalCtas, TRptReporteMaestro)
    explicit TRptNmTotalCtas(TComponent* owner);

    void FormCreate(TComponent* Sender);
    void DetailBand1BeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    void QRGroup1BeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    void QRBndFooterBeforePrint(TQRCustomBand* Sender, bool& PrintBand);
};
