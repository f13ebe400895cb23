/*
 * Prints every movement line and keeps one debit and one credit sum for the whole report, with no
 * groups. The report start zeroes the sums, the detail band shows and adds each line, and the
 * summary band writes the result. The sums outlive a run, so a second preview depends on that
 * zeroing.
 */
#include "report/RNmRcuen.h"

#include "data/TDataSet.h"
#include "data/TField.h"
#include "report/AmountText.h"
#include "report/TQRLabel.h"
#include "report/TQuickRep.h"
#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TRptNmCuent, c)
{
    c.Method("FormCreate", &TRptNmCuent::FormCreate);
    c.Method("QCKReporteBeforePrint", &TRptNmCuent::QCKReporteBeforePrint);
    c.Method("DetailBand1BeforePrint", &TRptNmCuent::DetailBand1BeforePrint);
    c.Method("SmmBndResumenBeforePrint", &TRptNmCuent::SmmBndResumenBeforePrint);
}

namespace {
// One set per layout class, kept between runs; each run zeroes it at its start.
Extended gExTotalDebito = 0;
Extended gExTotalCredito = 0;
} // namespace

TRptNmCuent::TRptNmCuent(TComponent* owner) : TRptReporteMaestro(owner) {}

void TRptNmCuent::FormCreate(TComponent* Sender)
{
    QCKReporte()->SetDataSet(MovimientoDelModulo());
    TRptReporteMaestro::FormCreate(Sender);
    QCKReporte()->SetReportTitle(kTitulo);
    QRLblDescripcion()->SetCaption(QStringLiteral("Relación por Cuenta"));
}

void TRptNmCuent::QCKReporteBeforePrint(TQuickRep* Sender, bool& PrintReport)
{
    TRptReporteMaestro::QCKReporteBeforePrint(Sender, PrintReport);
    gExTotalDebito = 0;
    gExTotalCredito = 0;
}

void TRptNmCuent::DetailBand1BeforePrint(TQRCustomBand*, bool&)
{
    // No subtotal pointers are passed, so a line reaches the report total alone; a "C" line of 250
    // raises just gExTotalCredito.
    SumarMonto(gExTotalDebito, gExTotalCredito);
}

void TRptNmCuent::SmmBndResumenBeforePrint(TQRCustomBand*, bool&)
{
    EscribirSumas(QStringLiteral("QRLblTotalDebito"), QStringLiteral("QRLblTotalCredito"), gExTotalDebito, gExTotalCredito);
}
