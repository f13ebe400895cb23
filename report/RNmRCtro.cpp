/*
 * Hands each movement line to SumarMonto together with the sums of two levels, cost centre and
 * report. The report's start zeroes the totals, each group heading zeroes the subtotals, and the
 * footer and summary only write what has gathered, so a heading must come before its lines. As the
 * lines reach the totals directly, the footer carries nothing up.
 */
#include "report/RNmRCtro.h"

#include "data/TDataSet.h"
#include "data/TField.h"
#include "report/AmountText.h"
#include "report/TQRLabel.h"
#include "report/TQuickRep.h"
#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TRptNmCentro, c)
{
    c.Method("FormCreate", &TRptNmCentro::FormCreate);
    c.Method("QCKReporteBeforePrint", &TRptNmCentro::QCKReporteBeforePrint);
    c.Method("DetailBand1BeforePrint", &TRptNmCentro::DetailBand1BeforePrint);
    c.Method("QRGroup1BeforePrint", &TRptNmCentro::QRGroup1BeforePrint);
    c.Method("QRBndFooterBeforePrint", &TRptNmCentro::QRBndFooterBeforePrint);
    c.Method("SmmBndResumenBeforePrint", &TRptNmCentro::SmmBndResumenBeforePrint);
}

namespace {
// One set per layout class, kept between runs; each run and each group zeroes its own.
Extended gExTotalDebito = 0;
Extended gExTotalCredito = 0;
Extended gExSubTotalDebito = 0;
Extended gExSubTotalCredito = 0;
} // namespace

TRptNmCentro::TRptNmCentro(TComponent* owner) : TRptReporteMaestro(owner) {}

void TRptNmCentro::FormCreate(TComponent* Sender)
{
    QCKReporte()->SetDataSet(MovimientoDelModulo());
    TRptReporteMaestro::FormCreate(Sender);
    QCKReporte()->SetReportTitle(kTitulo);
    QRLblDescripcion()->SetCaption(QStringLiteral("Reporte por Centro de Costo"));
}

void TRptNmCentro::QCKReporteBeforePrint(TQuickRep* Sender, bool& PrintReport)
{
    TRptReporteMaestro::QCKReporteBeforePrint(Sender, PrintReport);
    // Only the report's totals: the subtotals are zeroed in QRGroup1BeforePrint, ahead of each
    // group's lines.
    gExTotalDebito = 0;
    gExTotalCredito = 0;
}

void TRptNmCentro::DetailBand1BeforePrint(TQRCustomBand*, bool&)
{
    SumarMonto(gExTotalDebito, gExTotalCredito, &gExSubTotalDebito, &gExSubTotalCredito);
}

void TRptNmCentro::QRGroup1BeforePrint(TQRCustomBand*, bool&)
{
    gExSubTotalDebito = 0;
    gExSubTotalCredito = 0;
}

void TRptNmCentro::QRBndFooterBeforePrint(TQRCustomBand*, bool&)
{
    // The subtotals keep their values after printing; the next group heading clears them.
    EscribirSumas(QStringLiteral("QRLblSubTotalDebito"), QStringLiteral("QRLblSubTotalCredito"), gExSubTotalDebito, gExSubTotalCredito);
}

void TRptNmCentro::SmmBndResumenBeforePrint(TQRCustomBand*, bool&)
{
    EscribirSumas(QStringLiteral("QRLblTotalDebito"), QStringLiteral("QRLblTotalCredito"), gExTotalDebito, gExTotalCredito);
}
