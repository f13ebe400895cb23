#pragma once
// TRptNmCentro: the legacy layout by cost centre: lines grouped where the cost centre
// changes, with subtotals per group and report totals.
#include "report/UREPORQ2.h"

class TQRCustomBand;

class TRptNmCentro : public TRptReporteMaestro {
    VELMOR_CLASS(TRptNmCentro, TRptReporteMaestro)
    explicit TRptNmCentro(TComponent* owner);

    void FormCreate(TComponent* Sender);
    void QCKReporteBeforePrint(TQuickRep* Sender, bool& PrintReport);
    void DetailBand1BeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    void QRGroup1BeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    void QRBndFooterBeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    void SmmBndResumenBeforePrint(TQRCustomBand* Sender, bool& PrintBand);
};
