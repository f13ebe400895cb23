#pragma once
// TRptNmTercero: the legacy layout by counterparty: lines grouped where NIT_TERC changes, each
// group headed by the counterparty's name as GN_TERCE holds it, with subtotals and totals.
#include "report/UREPORQ2.h"

class TQRCustomBand;
class TPrinter;

class TRptNmTercero : public TRptReporteMaestro {
    VELMOR_CLASS(TRptNmTercero, TRptReporteMaestro)
    explicit TRptNmTercero(TComponent* owner);

    void FormCreate(TComponent* Sender);
    void QCKReporteBeforePrint(TQuickRep* Sender, bool& PrintReport);
    void DetailBand1BeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    // Reads the name through the parameter window's CdsTemporal, one statement per group; the
    // counterparty travels as a parameter, never inside the statement's text. A failure of the
    // server goes on to the caller and leaves the subtotals as they were.
    void QRGroup1BeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    void QRBndFooterBeforePrint(TQRCustomBand* Sender, bool& PrintBand);
    void SmmBndResumenBeforePrint(TQRCustomBand* Sender, bool& PrintBand);

    static inline const QString kDescripcion = QStringLiteral("Reporte por Tercero");
};

// The chooser's step before it shows the by-counterparty report: the layout's page takes the
// orientation of the printer.
void AsignarOrientacionTercero(TRptNmTercero& layout, const TPrinter& printer);
// The same for the module's layout RptNmTercero (the newest loaded) and the current printer;
// EComponentError when no such layout exists.
void AsignarOrientacionTercero();
