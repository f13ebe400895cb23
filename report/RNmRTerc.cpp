/*
 * Adds up the movement lines per counterparty and for the whole report while the report engine
 * calls the band handlers. The report start zeroes the totals, each group header looks up the name
 * and zeroes the subtotals, each detail line feeds both pairs, and the footer and summary bands
 * write them out. The sums live in file-level variables, so two layouts of this class would share
 * them. The name look-up borrows a client dataset of the parameter window, which must exist before
 * a group with a counterparty prints.
 */
#include "report/RNmRTerc.h"

#include "data/TDataSet.h"
#include "data/TField.h"
#include "remote/SClientDataSet.h"
#include "report/AmountText.h"
#include "report/TQRLabel.h"
#include "report/TQRPage.h"
#include "report/TQuickRep.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"
#include "vcl/TApplication.h"
#include "vcl/TPrinter.h"

VELMOR_REGISTER_CLASS(TRptNmTercero, c)
{
    // Handlers are found by these strings, so a renamed method must keep its string or the binding
    // that uses it breaks.
    c.Method("FormCreate", &TRptNmTercero::FormCreate);
    c.Method("QCKReporteBeforePrint", &TRptNmTercero::QCKReporteBeforePrint);
    c.Method("DetailBand1BeforePrint", &TRptNmTercero::DetailBand1BeforePrint);
    c.Method("QRGroup1BeforePrint", &TRptNmTercero::QRGroup1BeforePrint);
    c.Method("QRBndFooterBeforePrint", &TRptNmTercero::QRBndFooterBeforePrint);
    c.Method("SmmBndResumenBeforePrint", &TRptNmTercero::SmmBndResumenBeforePrint);
}

namespace {
// One set per layout class, kept between runs; each run and each group zeroes its own.
Extended gExTotalDebito = 0;
Extended gExTotalCredito = 0;
Extended gExSubTotalDebito = 0;
Extended gExSubTotalCredito = 0;

// Hands out a dataset owned by the window, not by this layout. Each group reopens it, so a row
// read from it is good only until the next group.
SClientDataSet& temporal()
{
    TComponent* window = FindGlobalComponent(QStringLiteral("FrmNmTovex"));
    if (!window)
        throw EComponentError(QStringLiteral("The parameter window FrmNmTovex does not exist"));
    auto* cds = dynamic_cast<SClientDataSet*>(window->FindComponent(QStringLiteral("CdsTemporal")));
    if (!cds)
        throw EComponentError(QStringLiteral("FrmNmTovex has no client dataset CdsTemporal"));
    return *cds;
}

// The name as stored, first name and surname joined by one blank when both are there.
QString nombreTercero(TDataSet& ds)
{
    // Works on the current row, so the caller tests for an empty result first. Only null counts as
    // missing: "ANA" with a null surname gives "ANA" without a trailing blank.
    TField* nombre = ds.FieldByName(QStringLiteral("NOM_TERC"));
    TField* apellido = ds.FieldByName(QStringLiteral("APE_TERC"));
    if (!nombre->IsNull() && !apellido->IsNull())
        return nombre->AsString() + QLatin1Char(' ') + apellido->AsString();
    if (!nombre->IsNull())
        return nombre->AsString();
    if (!apellido->IsNull())
        return apellido->AsString();
    return QString();
}
} // namespace

TRptNmTercero::TRptNmTercero(TComponent* owner) : TRptReporteMaestro(owner) {}

void TRptNmTercero::FormCreate(TComponent* Sender)
{
    QCKReporte()->SetDataSet(MovimientoDelModulo());
    TRptReporteMaestro::FormCreate(Sender);
    // Like the other five, so its page header does not show the master's placeholder.
    QCKReporte()->SetReportTitle(kTitulo);
    QRLblDescripcion()->SetCaption(kDescripcion);
}

void TRptNmTercero::QCKReporteBeforePrint(TQuickRep* Sender, bool& PrintReport)
{
    TRptReporteMaestro::QCKReporteBeforePrint(Sender, PrintReport);
    gExTotalDebito = 0;
    gExTotalCredito = 0;
}

void TRptNmTercero::DetailBand1BeforePrint(TQRCustomBand*, bool&)
{
    // A "D" line of 500 adds 500 to the debit total and to the debit subtotal, and leaves both
    // credit sums alone.
    SumarMonto(gExTotalDebito, gExTotalCredito, &gExSubTotalDebito, &gExSubTotalCredito);
}

void TRptNmTercero::QRGroup1BeforePrint(TQRCustomBand*, bool&)
{
    TField* nit = Movimiento().FieldByName(QStringLiteral("NIT_TERC"));
    // A null counterparty is a group of its own, headed NULO, and sends nothing to the server.
    if (nit->IsNull()) {
        SetCaption(QStringLiteral("QRLblNomNive"), QStringLiteral("NULO"));
    } else {
        SClientDataSet& cds = temporal();
        // The dataset may still be open with the last group's statement. It is closed and its text
        // dropped first, because SQL().Add appends.
        cds.Close();
        cds.SetCommandText(QString());
        cds.SQL().Add(QStringLiteral(" SELECT COD_TERC, NOM_TERC, APE_TERC "));
        cds.SQL().Add(QStringLiteral(" FROM GN_TERCE "));
        cds.SQL().Add(QStringLiteral(" WHERE COD_EMPR = ") + QString::number(Application()->Tag()));
        // The key is a number and the counterparty a text: both are compared as the digits of
        // a whole number, which every engine reads alike, and a text that is no number finds
        // no row instead of failing the conversion.
        cds.SQL().Add(QStringLiteral(" AND CAST(CAST(COD_TERC AS BIGINT) AS VARCHAR(20)) = :PST_NIT_TERC "));
        // Clearing first keeps one parameter of this name, however many groups have run before.
        cds.Params().Clear();
        cds.Params().CreateParam(ftString, QStringLiteral("PST_NIT_TERC"), ptInput).SetAsString(nit->AsString());
        cds.Open();
        // No matching row gives a blank heading, which keeps an unknown counterparty apart from a
        // null one.
        SetCaption(QStringLiteral("QRLblNomNive"), cds.IsEmpty() ? QString() : nombreTercero(cds));
    }
    // Both branches end here, before the group's lines are added; otherwise the last group's sums
    // would carry over.
    gExSubTotalDebito = 0;
    gExSubTotalCredito = 0;
}

void TRptNmTercero::QRBndFooterBeforePrint(TQRCustomBand*, bool&)
{
    EscribirSumas(QStringLiteral("QRLblSubTotalDebito"), QStringLiteral("QRLblSubTotalCredito"), gExSubTotalDebito, gExSubTotalCredito);
}

void TRptNmTercero::SmmBndResumenBeforePrint(TQRCustomBand*, bool&)
{
    EscribirSumas(QStringLiteral("QRLblTotalDebito"), QStringLiteral("QRLblTotalCredito"), gExTotalDebito, gExTotalCredito);
}

void AsignarOrientacionTercero(TRptNmTercero& layout, const TPrinter& printer)
{
    layout.QCKReporte()->Page()->SetOrientation(printer.Orientation());
}

void AsignarOrientacionTercero()
{
    // A component of that name but of another class counts as absent too.
    auto* layout = dynamic_cast<TRptNmTercero*>(FindGlobalComponent(QStringLiteral("RptNmTercero")));
    if (!layout)
        throw EComponentError(QStringLiteral("The layout RptNmTercero does not exist"));
    AsignarOrientacionTercero(*layout, *Printer());
}
