/*
 * Fills in a posting list grouped by account while the report engine prepares it: each handler
 * reads the current line through report expressions and writes text into memo objects found by
 * name. RepStart clears the totals and loads the account names, the group header clears the
 * group's totals, and each detail line then adds to both sets before the footer and summary print
 * them. SetData has to come before the report is prepared, because RepStart throws without an
 * account dataset. The report totals stay in place after the run, so the caller can compare them
 * with its own sums.
 */
#include "suite/demo/TDemoReportModule.h"

#include "data/TDataSet.h"
#include "data/TField.h"
#include "report/TfrxDBDataset.h"
#include "report/TfrxMemoView.h"
#include "report/TfrxReport.h"
#include "rtl/Exception.h"
#include "rtl/FormatFloat.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"

VELMOR_REGISTER_CLASS(TDemoReportModule, c)
{
    // The template binds its events by these strings, so a name changed here needs the same change
    // in the template.
    c.Method("RepGetValue", &TDemoReportModule::RepGetValue);
    c.Method("RepStart", &TDemoReportModule::RepStart);
    c.Method("GroupHeaderBeforePrint", &TDemoReportModule::GroupHeaderBeforePrint);
    c.Method("DetailBeforePrint", &TDemoReportModule::DetailBeforePrint);
    c.Method("GroupFooterBeforePrint", &TDemoReportModule::GroupFooterBeforePrint);
    c.Method("SummaryBeforePrint", &TDemoReportModule::SummaryBeforePrint);
}

TDemoReportModule* TDemoReportModule::Create(TComponent* owner)
{
    return CreateFromResource<TDemoReportModule>(owner);
}

TDemoReportModule::TDemoReportModule(TComponent* owner) : TComponent(owner) {}

TfrxReport& TDemoReportModule::Report() const
{
    // The cast gives null both for a missing component and for one of another class, so both cases
    // end in the error below.
    auto* report = dynamic_cast<TfrxReport*>(FindComponent(QStringLiteral("frxRepCuentas")));
    if (!report)
        throw EComponentError(QStringLiteral("%1: the template has no report frxRepCuentas").arg(Name()));
    return *report;
}

TfrxDBDataset& TDemoReportModule::wrapper(const char* name) const
{
    auto* w = dynamic_cast<TfrxDBDataset*>(FindComponent(QString::fromLatin1(name)));
    if (!w)
        throw EComponentError(QStringLiteral("%1: the template has no dataset %2").arg(Name(), QString::fromLatin1(name)));
    return *w;
}

// The lines and the company go to the template's own wrappers, while the accounts are only
// remembered for RepStart. All three datasets must stay alive until the report has been prepared.
void TDemoReportModule::SetData(TDataSet* lines, TDataSet* company, TDataSet* accounts)
{
    wrapper("frxDBMovto").SetDataSet(lines);
    wrapper("frxDBEmpre").SetDataSet(company);
    m_accounts = accounts;
}

void TDemoReportModule::SetSession(const QString& user, const QString& program)
{
    m_user = user;
    m_program = program;
}

QString TDemoReportModule::money(Extended value)
{
    return FormatFloat(QString::fromLatin1(MoneyMask), value);
}

void TDemoReportModule::setMemo(const char* name, const QString& text) const
{
    Report().Object<TfrxMemoView>(QString::fromLatin1(name)).SetText(text);
}

// A name that matches neither variable leaves Value as it came in.
void TDemoReportModule::RepGetValue(const QString& VarName, Variant& Value)
{
    if (VarName.compare(QLatin1String("gStUsuario"), Qt::CaseInsensitive) == 0)
        Value = Variant(m_user);
    else if (VarName.compare(QLatin1String("gStPrograma"), Qt::CaseInsensitive) == 0)
        Value = Variant(m_program);
}

void TDemoReportModule::RepStart(TComponent*)
{
    // Without this reset, preparing the same module twice would add the second run's amounts to
    // the first's.
    m_debit = m_credit = m_groupDebit = m_groupCredit = 0;
    m_lines = m_groupLines = 0;
    // If two rows share a code after trimming, the later name replaces the earlier one.
    m_accountNames.clear();
    if (!m_accounts)
        throw EInvalidOperation(QStringLiteral("%1: no account dataset to name the groups").arg(Name()));
    // Codes are fixed-length keys that may come blank-padded.
    for (m_accounts->First(); !m_accounts->Eof(); m_accounts->Next())
        m_accountNames.insert(m_accounts->FieldByName(QStringLiteral("COD_CUEN"))->AsString().trimmed(),
                              m_accounts->FieldByName(QStringLiteral("NOM_CUEN"))->AsString().trimmed());
}

void TDemoReportModule::GroupHeaderBeforePrint(TComponent*)
{
    // Trimmed like the keys stored by RepStart, or a padded code would miss its name.
    const QString code = Report().Calc(QStringLiteral("<DtsPNmMovto.\"COD_CUEN\">")).ToString().trimmed();
    const auto it = m_accountNames.constFind(code);
    // A line on an account missing from the chart still prints, and says so.
    setMemo("MemoCuenta", QStringLiteral("Cuenta %1  %2").arg(code, it != m_accountNames.constEnd() ? *it
                                                                                             : QStringLiteral("(cuenta sin nombre en el plan)")));
    // Only the group's totals start again here; the report's totals run on across accounts.
    m_groupDebit = m_groupCredit = 0;
    m_groupLines = 0;
}

void TDemoReportModule::DetailBeforePrint(TComponent*)
{
    TfrxReport& report = Report();
    const Extended amount = report.Calc(QStringLiteral("<DtsPNmMovto.\"VAL_TRAN\">")).ToExtended();
    const QString nature = report.Calc(QStringLiteral("<DtsPNmMovto.\"NAT_TRAN\">")).ToString().trimmed().toUpper();
    // The column not in use is blanked on each line, or it would still show the amount of an
    // earlier one. A D line of 1500 adds 1500 to m_debit and m_groupDebit and leaves both credit
    // totals alone.
    if (nature == QLatin1String("D")) {
        m_debit += amount;
        m_groupDebit += amount;
        setMemo("MemoDebito", money(amount));
        setMemo("MemoCredito", QString());
    } else if (nature == QLatin1String("C")) {
        m_credit += amount;
        m_groupCredit += amount;
        setMemo("MemoDebito", QString());
        setMemo("MemoCredito", money(amount));
    } else {
        throw EConvertError(QStringLiteral("Naturaleza de movimiento no válida: \"%1\"").arg(nature));
    }
    // Reached only when the nature was D or C, so the counts cover just the lines that entered the
    // totals.
    ++m_lines;
    ++m_groupLines;
}

void TDemoReportModule::GroupFooterBeforePrint(TComponent*)
{
    setMemo("MemoTotCuenta", QStringLiteral("Total cuenta %1 (%2 líneas)")
                                 .arg(Report().Calc(QStringLiteral("<DtsPNmMovto.\"COD_CUEN\">")).ToString().trimmed())
                                 .arg(m_groupLines));
    setMemo("MemoTotCuentaDeb", money(m_groupDebit));
    setMemo("MemoTotCuentaCre", money(m_groupCredit));
}

void TDemoReportModule::SummaryBeforePrint(TComponent*)
{
    setMemo("MemoTotLineas", QStringLiteral("Total general (%1 líneas)").arg(m_lines));
    setMemo("MemoTotDeb", money(m_debit));
    setMemo("MemoTotCre", money(m_credit));
    // The difference keeps its sign: debits of 100 against credits of 150 give -50, which the
    // mask's second section prints in parentheses.
    setMemo("MemoTotDif", QStringLiteral("Diferencia débitos - créditos: %1").arg(money(m_debit - m_credit)));
}
