/*
 * Reduces the movement lines to one debit and one credit sum per group. The group header zeroes
 * the sums, the detail band adds each line and hides itself, and the footer prints the result.
 */
#include "report/UNmRTota.h"

#include "data/TDataSet.h"
#include "data/TField.h"
#include "report/AmountText.h"
#include "report/TQRLabel.h"
#include "report/TQuickRep.h"
#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TRptNmTotalCtas, c)
{
    c.Method("FormCreate", &TRptNmTotalCtas::FormCreate);
    c.Method("DetailBand1BeforePrint", &TRptNmTotalCtas::DetailBand1BeforePrint);
    c.Method("QRGroup1BeforePrint", &TRptNmTotalCtas::QRGroup1BeforePrint);
    c.Method("QRBndFooterBeforePrint", &TRptNmTotalCtas::QRBndFooterBeforePrint);
}

namespace {
// One set per layout class; each account group zeroes it.
Extended gExDebito = 0;
Extended gExCredito = 0;
} // namespace

TRptNmTotalCtas::TRptNmTotalCtas(TComponent* owner) : TRptReporteMaestro(owner) {}

void TRptNmTotalCtas::FormCreate(TComponent* Sender)
{
    QCKReporte()->SetDataSet(MovimientoDelModulo());
    TRptReporteMaestro::FormCreate(Sender);
    QCKReporte()->SetReportTitle(kTitulo);
    QRLblDescripcion()->SetCaption(QStringLiteral("Total por Cuenta."));
}

void TRptNmTotalCtas::DetailBand1BeforePrint(TQRCustomBand*, bool& PrintBand)
{
    // A nature other than "D" or "C" adds to neither sum, unlike SumarMonto, which takes
    // everything but "D" as credit.
    const QString naturaleza = Naturaleza();
    if (naturaleza == QLatin1String("D"))
        gExDebito += Valor();
    else if (naturaleza == QLatin1String("C"))
        gExCredito += Valor();
    // Hiding the band comes after the adding, so the line still counts in the footer.
    PrintBand = false;
}

void TRptNmTotalCtas::QRGroup1BeforePrint(TQRCustomBand*, bool&)
{
    gExDebito = 0;
    gExCredito = 0;
}

void TRptNmTotalCtas::QRBndFooterBeforePrint(TQRCustomBand*, bool&)
{
    EscribirSumas(QStringLiteral("QRLblValDebi"), QStringLiteral("QRLblValCred"), gExDebito, gExCredito);
}
