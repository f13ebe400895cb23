#pragma once
// TRptNmRConc: the legacy layout by concept: no line and no group heading prints; the
// account footer prints the account's sums inside the concept, the concept footer the
// concept's positive sums, the summary the report totals.
#include "report/UREPORQ2.h"

class TQRCustomBand;

class TRptNmRConc : public TRptReporteMaestro {
    VELMOR_CLASS(TRptNmRConc, TRptReporteMaestro)
    explicit TRptNmRConc(TComponent* owner);

    void FormCreate(TComponent* Sender);
    void QCKReporteBeforePrint(TQuickRep* Sender, bool& PrintReport);
    void DetailBand1BeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    void QRGroup1BeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    void QRGroup2BeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    void QRBndFooter2BeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    void QRBndFooter1BeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    void SmmBndResumenBeforePrint(TQRCustomBand* Sender, bool& PrintBand);
};
