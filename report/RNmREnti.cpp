/*
 * Prints each debit or credit line in two columns, sums the lines per group and adds each group to
 * the report totals once its footer has printed. The group sums are cleared after the group
 * heading prints, so the order of heading, lines, footer and next heading is what keeps one
 * group's amounts out of another. The report's start clears only the totals, and all sums are
 * shared by every instance of the form.
 */
#include "report/RNmREnti.h"

#include "data/TDataSet.h"
#include "data/TField.h"
#include "report/AmountText.h"
#include "report/TQRLabel.h"
#include "report/TQuickRep.h"
#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TRptNmREnti, c)
{
    c.Method("FormCreate", &TRptNmREnti::FormCreate);
    c.Method("QCKReporteBeforePrint", &TRptNmREnti::QCKReporteBeforePrint);
    c.Method("DetailBand1BeforePrint", &TRptNmREnti::DetailBand1BeforePrint);
    c.Method("QRGroup1AfterPrint", &TRptNmREnti::QRGroup1AfterPrint);
    c.Method("QRBndFooterBeforePrint", &TRptNmREnti::QRBndFooterBeforePrint);
    c.Method("QRBndFooterAfterPrint", &TRptNmREnti::QRBndFooterAfterPrint);
    c.Method("SmmBndResumenBeforePrint", &TRptNmREnti::SmmBndResumenBeforePrint);
}

namespace {
// One set per layout class: group sums (zeroed once a group's heading printed) and report totals.
Extended gExGrupoDebito = 0;
Extended gExGrupoCredito = 0;
Extended gExTotalDebito = 0;
Extended gExTotalCredito = 0;
} // namespace

TRptNmREnti::TRptNmREnti(TComponent* owner) : TRptReporteMaestro(owner) {}

void TRptNmREnti::FormCreate(TComponent* Sender)
{
    QCKReporte()->SetDataSet(MovimientoDelModulo());
    TRptReporteMaestro::FormCreate(Sender);
    QCKReporte()->SetReportTitle(kTitulo);
    QRLblDescripcion()->SetCaption(QStringLiteral("Reporte Por Entidad."));
}

void TRptNmREnti::QCKReporteBeforePrint(TQuickRep* Sender, bool& PrintReport)
{
    TRptReporteMaestro::QCKReporteBeforePrint(Sender, PrintReport);
    gExTotalDebito = 0;
    gExTotalCredito = 0;
}

void TRptNmREnti::DetailBand1BeforePrint(TQRCustomBand*, bool&)
{
    const QString naturaleza = Naturaleza();
    if (naturaleza == QLatin1String("D")) {
        gExGrupoDebito += Valor();
        SetCaption(QStringLiteral("QRLblValDebi"), AmountText(Valor()));
        // Zero is written, not left out, so a debit line of 100 shows an explicit zero beside it.
        SetCaption(QStringLiteral("QRLblValCred"), AmountText(0));
    } else if (naturaleza == QLatin1String("C")) {
        gExGrupoCredito += Valor();
        SetCaption(QStringLiteral("QRLblValDebi"), AmountText(0));
        SetCaption(QStringLiteral("QRLblValCred"), AmountText(Valor()));
    } else {
        // A line of neither nature counts nowhere; it must not show the previous line's amounts.
        SetCaption(QStringLiteral("QRLblValDebi"), QString());
        SetCaption(QStringLiteral("QRLblValCred"), QString());
    }
}

void TRptNmREnti::QRGroup1AfterPrint(TQRCustomBand*, bool)
{
    // This has to happen before the group's first line is added; any later and that line's amount
    // would be lost.
    gExGrupoDebito = 0;
    gExGrupoCredito = 0;
}

void TRptNmREnti::QRBndFooterBeforePrint(TQRCustomBand*, bool&)
{
    EscribirSumas(QStringLiteral("QRLblValDebiConc"), QStringLiteral("QRLblValCredConc"), gExGrupoDebito, gExGrupoCredito);
}

void TRptNmREnti::QRBndFooterAfterPrint(TQRCustomBand*, bool)
{
    // Adds without clearing: groups with debits of 70 and 30 take the total to 70, then 100,
    // because the next heading resets the group sum to 0 in between.
    gExTotalDebito += gExGrupoDebito;
    gExTotalCredito += gExGrupoCredito;
}

void TRptNmREnti::SmmBndResumenBeforePrint(TQRCustomBand*, bool&)
{
    EscribirSumas(QStringLiteral("QRLblValDebiTota"), QStringLiteral("QRLblValCredTota"), gExTotalDebito, gExTotalCredito);
}
