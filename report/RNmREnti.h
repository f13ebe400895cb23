#pragma once
// TRptNmREnti: the legacy layout by entity: lines grouped where the concept changes, each
// with its debit and credit (the other column shows a formatted zero), group and report sums.
#include "report/UREPORQ2.h"

class TQRCustomBand;

class TRptNmREnti : public TRptReporteMaestro {
    VELMOR_CLASS(TRptNmREnti, TRptReporteMaestro)
    explicit TRptNmREnti(TComponent* owner);

    void FormCreate(TComponent* Sender);
    void QCKReporteBeforePrint(TQuickRep* Sender, bool& PrintReport);
    void DetailBand1BeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    void QRGroup1AfterPrint(TQRCustomBand* Sender, bool BandPrinted);
    void QRBndFooterBeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    void QRBndFooterAfterPrint(TQRCustomBand* Sender, bool BandPrinted);
    void SmmBndResumenBeforePrint(TQRCustomBand* Sender, bool& PrintBand);
};
