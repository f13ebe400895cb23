#pragma once
// TRptNmCuent: the legacy layout of the relation by account (Letter landscape), every line
// with its debit or credit and the report totals.
#include "report/UREPORQ2.h"

class TQRCustomBand;

class TRptNmCuent : public TRptReporteMaestro {
    VELMOR_CLASS(TRptNmCuent, TRptReporteMaestro)
    explicit TRptNmCuent(TComponent* owner);

    void FormCreate(TComponent* Sender);
    void QCKReporteBeforePrint(TQuickRep* Sender, bool& PrintReport);
    void DetailBand1BeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    void SmmBndResumenBeforePrint(TQRCustomBand* Sender, bool& PrintBand);
};
