/*
 * Adds up debits and credits on three levels while the report runs over the module's movement
 * lines, and prints them only in footers and summary. QCKReporteBeforePrint zeroes the sums, each
 * debit or credit line adds to the account, the account footer passes its sums to the concept and
 * the concept footer passes its own to the report. Both footers write their sums, add them upward
 * and then clear them, so they must run from the inside out. The sums belong to the file, not to
 * the form, so two instances printing at once would mix them.
 */
#include "report/RNmRConc.h"

#include "data/TDataSet.h"
#include "data/TField.h"
#include "report/AmountText.h"
#include "report/TQRLabel.h"
#include "report/TQuickRep.h"
#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TRptNmRConc, c)
{
    c.Method("FormCreate", &TRptNmRConc::FormCreate);
    c.Method("QCKReporteBeforePrint", &TRptNmRConc::QCKReporteBeforePrint);
    c.Method("DetailBand1BeforePrint", &TRptNmRConc::DetailBand1BeforePrint);
    c.Method("QRGroup1BeforePrint", &TRptNmRConc::QRGroup1BeforePrint);
    c.Method("QRGroup2BeforePrint", &TRptNmRConc::QRGroup2BeforePrint);
    c.Method("QRBndFooter2BeforePrint", &TRptNmRConc::QRBndFooter2BeforePrint);
    c.Method("QRBndFooter1BeforePrint", &TRptNmRConc::QRBndFooter1BeforePrint);
    c.Method("SmmBndResumenBeforePrint", &TRptNmRConc::SmmBndResumenBeforePrint);
}

namespace {
// One set per layout class: account, concept and report sums, all zeroed at the report start.
Extended gExCuentaDebito = 0;
Extended gExCuentaCredito = 0;
Extended gExConceptoDebito = 0;
Extended gExConceptoCredito = 0;
Extended gExTotalDebito = 0;
Extended gExTotalCredito = 0;
} // namespace

TRptNmRConc::TRptNmRConc(TComponent* owner) : TRptReporteMaestro(owner) {}

void TRptNmRConc::FormCreate(TComponent* Sender)
{
    // Set before the base class's FormCreate, so the report already has its dataset when that
    // runs; title and description follow it and so override anything it put there.
    QCKReporte()->SetDataSet(MovimientoDelModulo());
    TRptReporteMaestro::FormCreate(Sender);
    QCKReporte()->SetReportTitle(kTitulo);
    QRLblDescripcion()->SetCaption(QStringLiteral("Reporte por Concepto"));
}

void TRptNmRConc::QCKReporteBeforePrint(TQuickRep* Sender, bool& PrintReport)
{
    TRptReporteMaestro::QCKReporteBeforePrint(Sender, PrintReport);
    gExCuentaDebito = gExCuentaCredito = 0;
    gExConceptoDebito = gExConceptoCredito = 0;
    gExTotalDebito = gExTotalCredito = 0;
}

void TRptNmRConc::DetailBand1BeforePrint(TQRCustomBand*, bool& PrintBand)
{
    const QString naturaleza = Naturaleza();
    if (naturaleza == QLatin1String("D"))
        gExCuentaDebito += Valor();
    else if (naturaleza == QLatin1String("C"))
        gExCuentaCredito += Valor();
    // The line stays off the paper, but this handler is still where it gets counted; a nature
    // other than "D" or "C" counts nowhere.
    PrintBand = false;
}

void TRptNmRConc::QRGroup1BeforePrint(TQRCustomBand*, bool& PrintBand)
{
    PrintBand = false;
}

void TRptNmRConc::QRGroup2BeforePrint(TQRCustomBand*, bool& PrintBand)
{
    PrintBand = false;
}

void TRptNmRConc::QRBndFooter2BeforePrint(TQRCustomBand*, bool& PrintBand)
{
    PrintBand = true;
    EscribirSumas(QStringLiteral("QRLblValDebito"), QStringLiteral("QRLblValCredito"), gExCuentaDebito, gExCuentaCredito);
    // With accounts of 100 and 50 on the debit side the concept gets 100, then 150; the clearing
    // comes last, or nothing would be carried.
    gExConceptoDebito += gExCuentaDebito;
    gExConceptoCredito += gExCuentaCredito;
    gExCuentaDebito = gExCuentaCredito = 0;
}

void TRptNmRConc::QRBndFooter1BeforePrint(TQRCustomBand*, bool& PrintBand)
{
    PrintBand = true;
    // A concept sum of zero or below leaves its column empty.
    SetCaption(QStringLiteral("QRLblValDebConc"), gExConceptoDebito > 0 ? AmountText(gExConceptoDebito) : QString());
    SetCaption(QStringLiteral("QRLblValCreConc"), gExConceptoCredito > 0 ? AmountText(gExConceptoCredito) : QString());
    gExTotalDebito += gExConceptoDebito;
    gExTotalCredito += gExConceptoCredito;
    gExConceptoDebito = gExConceptoCredito = 0;
}

void TRptNmRConc::SmmBndResumenBeforePrint(TQRCustomBand*, bool&)
{
    EscribirSumas(QStringLiteral("QRLblValDebTot"), QStringLiteral("QRLblValCreTot"), gExTotalDebito, gExTotalCredito);
}
