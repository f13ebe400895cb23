/*
 * Gives the legacy layouts their shared access to labels, dataset and amounts. A descendant's band
 * handler reads the current line through Movimiento, shows it in the debit or credit label and
 * adds it to sums that the descendant owns and zeroes. Components are looked up by name at each
 * call, and a missing one raises an error.
 */
#include "report/UREPORQ2.h"

#include "data/TDataSet.h"
#include "data/TField.h"
#include "report/AmountText.h"
#include "report/TQRLabel.h"
#include "report/TQuickRep.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"

VELMOR_REGISTER_CLASS(TRptReporteMaestro, c)
{
    c.Method("FormCreate", &TRptReporteMaestro::FormCreate);
    c.Method("QCKReporteBeforePrint", &TRptReporteMaestro::QCKReporteBeforePrint);
}

TRptReporteMaestro::TRptReporteMaestro(TComponent* owner) : TForm(owner) {}

void TRptReporteMaestro::FormCreate(TComponent*) {}

void TRptReporteMaestro::QCKReporteBeforePrint(TQuickRep*, bool&) {}

TQuickRep* TRptReporteMaestro::QCKReporte() const
{
    auto* report = dynamic_cast<TQuickRep*>(FindComponent(QStringLiteral("QCKReporte")));
    if (!report)
        throw EComponentError(QStringLiteral("%1 has no report QCKReporte").arg(Name()));
    return report;
}

TQRLabel* TRptReporteMaestro::QRLblDescripcion() const
{
    return Label(QStringLiteral("QRLblDescripcion"));
}

TQRLabel* TRptReporteMaestro::Label(const QString& name) const
{
    auto* label = dynamic_cast<TQRLabel*>(FindComponent(name));
    if (!label)
        throw EComponentError(QStringLiteral("%1 has no label %2").arg(Name(), name));
    return label;
}

void TRptReporteMaestro::SetCaption(const QString& label, const QString& text) const
{
    Label(label)->SetCaption(text);
}

TDataSet& TRptReporteMaestro::Movimiento() const
{
    // The dataset is the one a descendant's FormCreate gave the report, so band handlers fail here
    // if that step has not run.
    TDataSet* ds = QCKReporte()->DataSet();
    if (!ds)
        throw EComponentError(QStringLiteral("%1: the report has no dataset").arg(Name()));
    return *ds;
}

TDataSet* TRptReporteMaestro::MovimientoDelModulo()
{
    // Two steps, two errors: one for a module that is not loaded, one for a module without the
    // dataset.
    TComponent* module = FindGlobalComponent(QStringLiteral("DtmNmTovex"));
    if (!module)
        throw EComponentError(QStringLiteral("The report data module DtmNmTovex does not exist"));
    auto* ds = dynamic_cast<TDataSet*>(module->FindComponent(QStringLiteral("QryNmMovto")));
    if (!ds)
        throw EComponentError(QStringLiteral("DtmNmTovex has no dataset QryNmMovto"));
    return ds;
}

QString TRptReporteMaestro::Naturaleza() const
{
    return Movimiento().FieldByName(QStringLiteral("NAT_TRAN"))->AsString();
}

Extended TRptReporteMaestro::Valor() const
{
    return Movimiento().FieldByName(QStringLiteral("VAL_TRAN"))->AsFloat();
}

void TRptReporteMaestro::SumarMonto(Extended& debito, Extended& credito, Extended* subDebito, Extended* subCredito) const
{
    // Amount and nature come from the same current row, so the dataset must not move within this
    // call.
    const Extended valor = Valor();
    const bool esDebito = MostrarMonto(QStringLiteral("QRLblValDebito"), QStringLiteral("QRLblValCredito"));
    (esDebito ? debito : credito) += valor;
    // A null pointer skips the subtotal. A debit line looks at subDebito and a credit line at
    // subCredito, so each may be null on its own.
    if (Extended* sub = esDebito ? subDebito : subCredito)
        *sub += valor;
}

void TRptReporteMaestro::EscribirSumas(const QString& debito, const QString& credito, Extended valorDebito,
                                       Extended valorCredito) const
{
    // Zero sums are written as well, so a label does not keep the text of an earlier group or run.
    SetCaption(debito, AmountText(valorDebito));
    SetCaption(credito, AmountText(valorCredito));
}

bool TRptReporteMaestro::MostrarMonto(const QString& debito, const QString& credito) const
{
    // The match is exact: "d" or "D " goes to the credit side.
    const bool esDebito = Naturaleza() == QLatin1String("D");
    const QString monto = AmountText(Valor());
    SetCaption(esDebito ? debito : credito, monto);
    // The other label is emptied because it still holds its text from an earlier line.
    SetCaption(esDebito ? credito : debito, QString());
    return esDebito;
}
