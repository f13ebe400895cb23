// The report templates' behaviour: value callbacks and the handlers of their scripts.
#include "report/DNmZalpo.h"

#include "module/UPARAREP.h"
#include "report/TfrxDBDataset.h"
#include "report/TfrxMemoView.h"
#include "report/TfrxReport.h"
#include "rtl/Exception.h"
#include "rtl/FormatFloat.h"
#include "vcl/ClassRegistry.h"

namespace {

const QString kMascara = QStringLiteral("$ #,##0.00;(#,##0.00)");
const QString kPrograma = QStringLiteral("VNmZalpo");
const QString kMovto = QStringLiteral("QryNmMovto");
const QString kMovto2 = QStringLiteral("QryNmMovto2");

// Shared by all six value callbacks, so a variable answered here is answered in every template.
// The user code is read from gStUsuario at the moment of each call, not kept from the report's
// start.
void valorDeVariable(const QString& VarName, Variant& Value)
{
    if (VarName == QLatin1String("gStCodUsua"))
        Value = Variant(gStUsuario);
    else if (VarName == QLatin1String("gStNomProg"))
        Value = Variant(kPrograma);
}

// An exact comparison: "d" or "D " is no debit. In montoEnSuColumna such a line then counts as a
// credit, while the handlers that also ask esCredito leave it out of both sums.
bool esDebito(const QString& naturaleza)
{
    return naturaleza == QLatin1String("D");
}

bool esCredito(const QString& naturaleza)
{
    return naturaleza == QLatin1String("C");
}

} // namespace

// Pairs the names used in the resource with the methods. The names are plain strings, so renaming
// a method does not rename its binding, and both sides have to be kept in step by hand. Handlers
// of one kind share a signature, so a name paired with the wrong one still compiles.
void RegistrarReportesNmTovex(TClassBuilder<TDtmNmTovex>& c)
{
    using D = TDtmNmTovex;
    c.Method("frxRNmCuentGetValue", &D::frxRNmCuentGetValue);
    c.Method("frxRNmCentroGetValue", &D::frxRNmCentroGetValue);
    c.Method("frxRNmTotalCtasGetValue", &D::frxRNmTotalCtasGetValue);
    c.Method("frxRNmRConcGetValue", &D::frxRNmRConcGetValue);
    c.Method("frxRNmREntiGetValue", &D::frxRNmREntiGetValue);
    c.Method("frxRNmTerceroGetValue", &D::frxRNmTerceroGetValue);
    c.Method("frxRNmCuentOnStartReport", &D::frxRNmCuentOnStartReport);
    c.Method("frxRNmCuentMasterData1OnBeforePrint", &D::frxRNmCuentMasterData1OnBeforePrint);
    c.Method("frxRNmCuentReportSummary1OnBeforePrint", &D::frxRNmCuentReportSummary1OnBeforePrint);
    c.Method("frxRNmCentroOnStartReport", &D::frxRNmCentroOnStartReport);
    c.Method("frxRNmCentroMasterData1OnBeforePrint", &D::frxRNmCentroMasterData1OnBeforePrint);
    c.Method("frxRNmCentroGroupFooter1OnBeforePrint", &D::frxRNmCentroGroupFooter1OnBeforePrint);
    c.Method("frxRNmCentroReportSummary1OnBeforePrint", &D::frxRNmCentroReportSummary1OnBeforePrint);
    c.Method("frxRNmTotalCtasOnStartReport", &D::frxRNmTotalCtasOnStartReport);
    c.Method("frxRNmTotalCtasGroupHeader1OnBeforePrint", &D::frxRNmTotalCtasGroupHeader1OnBeforePrint);
    c.Method("frxRNmTotalCtasMasterData1OnBeforePrint", &D::frxRNmTotalCtasMasterData1OnBeforePrint);
    c.Method("frxRNmTotalCtasGroupFooter1OnBeforePrint", &D::frxRNmTotalCtasGroupFooter1OnBeforePrint);
    c.Method("frxRNmRConcOnStartReport", &D::frxRNmRConcOnStartReport);
    c.Method("frxRNmRConcMasterData1OnBeforePrint", &D::frxRNmRConcMasterData1OnBeforePrint);
    c.Method("frxRNmRConcGroupFooter2OnBeforePrint", &D::frxRNmRConcGroupFooter2OnBeforePrint);
    c.Method("frxRNmRConcGroupFooter1OnBeforePrint", &D::frxRNmRConcGroupFooter1OnBeforePrint);
    c.Method("frxRNmRConcReportSummary1OnBeforePrint", &D::frxRNmRConcReportSummary1OnBeforePrint);
    c.Method("frxRNmREntiOnStartReport", &D::frxRNmREntiOnStartReport);
    c.Method("frxRNmREntiMasterData1OnBeforePrint", &D::frxRNmREntiMasterData1OnBeforePrint);
    c.Method("frxRNmREntiGroupFooter1OnBeforePrint", &D::frxRNmREntiGroupFooter1OnBeforePrint);
    c.Method("frxRNmREntiGroupFooter1OnAfterPrint", &D::frxRNmREntiGroupFooter1OnAfterPrint);
    c.Method("frxRNmREntiReportSummary1OnBeforePrint", &D::frxRNmREntiReportSummary1OnBeforePrint);
    c.Method("frxRNmTerceroOnStartReport", &D::frxRNmTerceroOnStartReport);
    c.Method("frxRNmTerceroMasterData1OnBeforePrint", &D::frxRNmTerceroMasterData1OnBeforePrint);
    c.Method("frxRNmTerceroGroupFooter1OnBeforePrint", &D::frxRNmTerceroGroupFooter1OnBeforePrint);
    c.Method("frxRNmTerceroGroupFooter1OnAfterPrint", &D::frxRNmTerceroGroupFooter1OnAfterPrint);
    c.Method("frxRNmTerceroReportSummary1OnBeforePrint", &D::frxRNmTerceroReportSummary1OnBeforePrint);
}

QString TDtmNmTovex::MascaraValor(Extended pExValor)
{
    // Rounding to two decimals happens only in the text; the sums keep the full value, so a
    // printed total can differ from the sum of the printed lines. Three lines of 0.004 print as
    // 0.00 each and total 0.01.
    return FormatFloat(kMascara, pExValor);
}

// Looks the report up by name at every call and keeps no pointer. A missing component and one of
// another class both end in the exception, as the cast gives null for each, so callers can use the
// reference without a test.
TfrxReport& TDtmNmTovex::reporte(const QString& name) const
{
    auto* report = dynamic_cast<TfrxReport*>(FindComponent(name));
    if (!report)
        throw EComponentError(QStringLiteral("%1: report '%2' not found").arg(Name(), name));
    return *report;
}

// Reads the line the dataset is on at the moment of the call, so it belongs in a data band's
// handler. A dataset name the report does not know raises an error instead of yielding an empty
// line, which montoEnSuColumna would print as a credit of zero.
TDtmNmTovex::Linea TDtmNmTovex::linea(const QString& reporteName, const QString& dataset) const
{
    TfrxDBDataset* d = reporte(reporteName).GetDataSet(dataset);
    if (!d)
        throw EDatabaseError(QStringLiteral("%1: unknown dataset '%2'").arg(reporteName, dataset));
    Linea l;
    l.naturaleza = d->Value(QStringLiteral("NAT_TRAN")).ToString();
    const Variant valor = d->Value(QStringLiteral("VAL_TRAN"));
    // A null amount counts as 0 but the line keeps its nature: with "D" the debit column shows "$
    // 0.00" and the sums stay as they were.
    l.valor = valor.IsEmptyOrNull() ? Extended(0) : valor.ToExtended();
    return l;
}

void TDtmNmTovex::escribir(const QString& reporteName, const QString& memo, const QString& texto) const
{
    reporte(reporteName).Object<TfrxMemoView>(memo).SetText(texto);
}

// The nature is tested once and steers memo, sum and sub-sum alike, so the three cannot disagree.
// Lines of D 100, C 40 and an empty nature with 10 leave debito 100 higher and credito 50 higher.
void TDtmNmTovex::montoEnSuColumna(const QString& r, Extended& debito, Extended& credito, Extended* subDebito,
                                   Extended* subCredito) const
{
    const Linea l = linea(r, kMovto);
    const bool esDeb = esDebito(l.naturaleza);
    // Both memos are written on every line, because a memo keeps its text until the next write and
    // would otherwise show the amount of an earlier line.
    escribir(r, QStringLiteral("QRLblValDebito"), esDeb ? MascaraValor(l.valor) : QString());
    escribir(r, QStringLiteral("QRLblValCredito"), esDeb ? QString() : MascaraValor(l.valor));
    (esDeb ? debito : credito) += l.valor;
    if (Extended* sub = esDeb ? subDebito : subCredito)
        *sub += l.valor;
}

// Only prints: the sums come in by value and stay as they are, so carrying them up and zeroing
// them is left to the callers.
void TDtmNmTovex::escribirSumas(const QString& r, const QString& memoDebito, const QString& memoCredito, Extended debito,
                                Extended credito) const
{
    escribir(r, memoDebito, MascaraValor(debito));
    escribir(r, memoCredito, MascaraValor(credito));
}

// --- value callbacks
void TDtmNmTovex::frxRNmCuentGetValue(const QString& VarName, Variant& Value) { valorDeVariable(VarName, Value); }
void TDtmNmTovex::frxRNmCentroGetValue(const QString& VarName, Variant& Value) { valorDeVariable(VarName, Value); }
void TDtmNmTovex::frxRNmTotalCtasGetValue(const QString& VarName, Variant& Value) { valorDeVariable(VarName, Value); }
void TDtmNmTovex::frxRNmRConcGetValue(const QString& VarName, Variant& Value) { valorDeVariable(VarName, Value); }
void TDtmNmTovex::frxRNmREntiGetValue(const QString& VarName, Variant& Value) { valorDeVariable(VarName, Value); }
void TDtmNmTovex::frxRNmTerceroGetValue(const QString& VarName, Variant& Value) { valorDeVariable(VarName, Value); }

// --- frxRNmCuent: a debit is nature "D", any other nature a credit
void TDtmNmTovex::frxRNmCuentOnStartReport(TComponent*)
{
    // These members also serve the cost centre and counterparty reports, so whatever the last of
    // those runs left must go before the first line is added.
    gExValorDebito = 0;
    gExValorCredito = 0;
}

void TDtmNmTovex::frxRNmCuentMasterData1OnBeforePrint(TComponent*)
{
    montoEnSuColumna(QStringLiteral("frxRNmCuent"), gExValorDebito, gExValorCredito);
}

void TDtmNmTovex::frxRNmCuentReportSummary1OnBeforePrint(TComponent*)
{
    const QString r = QStringLiteral("frxRNmCuent");
    escribirSumas(r, QStringLiteral("QRLblTotalDebito"), QStringLiteral("QRLblTotalCredito"), gExValorDebito, gExValorCredito);
}

// --- frxRNmCentro: as the account relation, also into the cost centre's sums
void TDtmNmTovex::frxRNmCentroOnStartReport(TComponent*)
{
    gExValorDebito = gExValorCredito = 0;
    // The group footer clears these after each group, but a run broken off inside a group would
    // leave its part in them for the next run's first subtotal.
    gExSubValorDebito = gExSubValorCredito = 0;
}

void TDtmNmTovex::frxRNmCentroMasterData1OnBeforePrint(TComponent*)
{
    // Each line goes into the report's and the cost centre's sums at once, so the footer has
    // nothing to carry up.
    montoEnSuColumna(QStringLiteral("frxRNmCentro"), gExValorDebito, gExValorCredito, &gExSubValorDebito, &gExSubValorCredito);
}

void TDtmNmTovex::frxRNmCentroGroupFooter1OnBeforePrint(TComponent*)
{
    const QString r = QStringLiteral("frxRNmCentro");
    escribirSumas(r, QStringLiteral("QRLblSubTotalDebito"), QStringLiteral("QRLblSubTotalCredito"), gExSubValorDebito, gExSubValorCredito);
    gExSubValorDebito = gExSubValorCredito = 0;
}

void TDtmNmTovex::frxRNmCentroReportSummary1OnBeforePrint(TComponent*)
{
    const QString r = QStringLiteral("frxRNmCentro");
    escribirSumas(r, QStringLiteral("QRLblTotalDebito"), QStringLiteral("QRLblTotalCredito"), gExValorDebito, gExValorCredito);
}

// --- frxRNmTotalCtas: "D" debit, "C" credit, other natures add to nothing; no grand totals
void TDtmNmTovex::frxRNmTotalCtasOnStartReport(TComponent*)
{
    gExValDebito = gExValCredito = 0;
}

void TDtmNmTovex::frxRNmTotalCtasGroupHeader1OnBeforePrint(TComponent*)
{
    // The clearing sits in the header here, not in the footer: each group starts from zero and its
    // sums remain until the next header.
    gExValDebito = gExValCredito = 0;
}

void TDtmNmTovex::frxRNmTotalCtasMasterData1OnBeforePrint(TComponent*)
{
    const Linea l = linea(QStringLiteral("frxRNmTotalCtas"), kMovto);
    if (esDebito(l.naturaleza))
        gExValDebito += l.valor;
    else if (esCredito(l.naturaleza))
        gExValCredito += l.valor;
}

void TDtmNmTovex::frxRNmTotalCtasGroupFooter1OnBeforePrint(TComponent*)
{
    const QString r = QStringLiteral("frxRNmTotalCtas");
    escribirSumas(r, QStringLiteral("QRLblValDebi"), QStringLiteral("QRLblValCred"), gExValDebito, gExValCredito);
}

// --- frxRNmRConc: account sums carried into the concept's, the concept's into the report's
void TDtmNmTovex::frxRNmRConcOnStartReport(TComponent*)
{
    gExValDebito = gExValCredito = 0;
    gExValDebConc = gExValCreConc = 0;
    gExValDebTot = gExValCreTot = 0;
}

void TDtmNmTovex::frxRNmRConcMasterData1OnBeforePrint(TComponent*)
{
    const Linea l = linea(QStringLiteral("frxRNmRConc"), kMovto2);
    if (esDebito(l.naturaleza))
        gExValDebito += l.valor;
    else if (esCredito(l.naturaleza))
        gExValCredito += l.valor;
}

// The account footer is the inner level and must run before the concept's, which prints only what
// has been carried to it. Two accounts with debits of 100 and 50 print as such, and the concept
// then holds 150.
void TDtmNmTovex::frxRNmRConcGroupFooter2OnBeforePrint(TComponent*)
{
    const QString r = QStringLiteral("frxRNmRConc");
    escribirSumas(r, QStringLiteral("QRLblValDebito"), QStringLiteral("QRLblValCredito"), gExValDebito, gExValCredito);
    gExValDebConc += gExValDebito;
    gExValCreConc += gExValCredito;
    gExValDebito = gExValCredito = 0;
}

// A concept whose total on a side is zero or below shows nothing on that side.
void TDtmNmTovex::frxRNmRConcGroupFooter1OnBeforePrint(TComponent*)
{
    const QString r = QStringLiteral("frxRNmRConc");
    escribir(r, QStringLiteral("QRLblValDebConc"), gExValDebConc > 0 ? MascaraValor(gExValDebConc) : QString());
    escribir(r, QStringLiteral("QRLblValCreConc"), gExValCreConc > 0 ? MascaraValor(gExValCreConc) : QString());
    // The carry does not depend on what was shown: a concept with a debit of -20 leaves its column
    // empty, yet still lowers the report total by 20.
    gExValDebTot += gExValDebConc;
    gExValCreTot += gExValCreConc;
    gExValDebConc = gExValCreConc = 0;
}

void TDtmNmTovex::frxRNmRConcReportSummary1OnBeforePrint(TComponent*)
{
    const QString r = QStringLiteral("frxRNmRConc");
    escribirSumas(r, QStringLiteral("QRLblValDebTot"), QStringLiteral("QRLblValCreTot"), gExValDebTot, gExValCreTot);
}

// --- frxRNmREnti: every debit or credit line shows both columns, the other side as zero
void TDtmNmTovex::frxRNmREntiOnStartReport(TComponent*)
{
    gExValDebito = gExValCredito = 0;
    gExValDebitoTota = gExValCreditoTota = 0;
}

void TDtmNmTovex::frxRNmREntiMasterData1OnBeforePrint(TComponent*)
{
    const QString r = QStringLiteral("frxRNmREnti");
    const Linea l = linea(r, kMovto2);
    if (esDebito(l.naturaleza)) {
        gExValDebito += l.valor;
        escribir(r, QStringLiteral("QRLblValDebi"), MascaraValor(l.valor));
        escribir(r, QStringLiteral("QRLblValCred"), MascaraValor(0));
    } else if (esCredito(l.naturaleza)) {
        gExValCredito += l.valor;
        escribir(r, QStringLiteral("QRLblValDebi"), MascaraValor(0));
        escribir(r, QStringLiteral("QRLblValCred"), MascaraValor(l.valor));
    } else {
        // Left as they were, the memos would show the line before's amounts beside this one.
        escribir(r, QStringLiteral("QRLblValDebi"), QString());
        escribir(r, QStringLiteral("QRLblValCred"), QString());
    }
}

// Writes the sums without touching them, since the after-print handler still needs them for the
// report totals.
void TDtmNmTovex::frxRNmREntiGroupFooter1OnBeforePrint(TComponent*)
{
    const QString r = QStringLiteral("frxRNmREnti");
    escribirSumas(r, QStringLiteral("QRLblValDebiConc"), QStringLiteral("QRLblValCredConc"), gExValDebito, gExValCredito);
}

void TDtmNmTovex::frxRNmREntiGroupFooter1OnAfterPrint(TComponent*)
{
    // Once the footer has printed, the group moves into the report totals and is cleared. Entities
    // with debits of 70 and 30 bring gExValDebitoTota to 70, then to 100.
    gExValDebitoTota += gExValDebito;
    gExValCreditoTota += gExValCredito;
    gExValDebito = gExValCredito = 0;
}

void TDtmNmTovex::frxRNmREntiReportSummary1OnBeforePrint(TComponent*)
{
    const QString r = QStringLiteral("frxRNmREnti");
    escribirSumas(r, QStringLiteral("QRLblValDebiTota"), QStringLiteral("QRLblValCredTota"), gExValDebitoTota, gExValCreditoTota);
}

// --- frxRNmTercero: as the cost centre report, by counterparty
void TDtmNmTovex::frxRNmTerceroOnStartReport(TComponent*)
{
    gExValorDebito = gExValorCredito = 0;
    gExSubValorDebito = gExSubValorCredito = 0;
}

void TDtmNmTovex::frxRNmTerceroMasterData1OnBeforePrint(TComponent*)
{
    montoEnSuColumna(QStringLiteral("frxRNmTercero"), gExValorDebito, gExValorCredito, &gExSubValorDebito, &gExSubValorCredito);
}

void TDtmNmTovex::frxRNmTerceroGroupFooter1OnBeforePrint(TComponent*)
{
    const QString r = QStringLiteral("frxRNmTercero");
    escribirSumas(r, QStringLiteral("QRLblSubTotalDebito"), QStringLiteral("QRLblSubTotalCredito"), gExSubValorDebito, gExSubValorCredito);
}

// Only clears: each line was already added to the report's sums in the data band, so adding the
// group here, as the entity report does, would count it twice.
void TDtmNmTovex::frxRNmTerceroGroupFooter1OnAfterPrint(TComponent*)
{
    gExSubValorDebito = gExSubValorCredito = 0;
}

void TDtmNmTovex::frxRNmTerceroReportSummary1OnBeforePrint(TComponent*)
{
    const QString r = QStringLiteral("frxRNmTercero");
    escribirSumas(r, QStringLiteral("QRLblTotalDebito"), QStringLiteral("QRLblTotalCredito"), gExValorDebito, gExValorCredito);
}
