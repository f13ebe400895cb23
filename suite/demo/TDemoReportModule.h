#pragma once
// The owner of the demo's report template (resource "TDemoReportModule.dfm"): a posting list
// by account. Its published methods are the template's handlers: they print each line's amount
// as a debit or a credit with the money mask and keep the account and report totals, so the run
// can check the printed totals against the lines it read.
#include "rtl/Types.h"
#include "vcl/TComponent.h"

#include <QHash>
#include <QString>

class TDataSet;
class TfrxDBDataset;
class TfrxReport;
class Variant;

class TDemoReportModule : public TComponent {
    VELMOR_CLASS(TDemoReportModule, TComponent)
    static constexpr const char* MoneyMask = "$ #,##0.00;(#,##0.00)";

    // Reads the template from its resource (EResNotFound, EReadError when it is missing or bad).
    static TDemoReportModule* Create(TComponent* owner);
    explicit TDemoReportModule(TComponent* owner);

    // The datasets the run opened; not owned. accounts gives the group headers their names
    // (COD_CUEN, NOM_CUEN).
    void SetData(TDataSet* lines, TDataSet* company, TDataSet* accounts);
    // What the page footer prints.
    void SetSession(const QString& user, const QString& program);

    TfrxReport& Report() const;

    // The totals of the last run, as printed.
    Extended Debit() const { return m_debit; }
    Extended Credit() const { return m_credit; }
    int PrintedLines() const { return m_lines; }

    // Handlers bound by the template.
    void RepGetValue(const QString& VarName, Variant& Value);
    void RepStart(TComponent* Sender);
    void GroupHeaderBeforePrint(TComponent* Sender);
    void DetailBeforePrint(TComponent* Sender);
    void GroupFooterBeforePrint(TComponent* Sender);
    void SummaryBeforePrint(TComponent* Sender);

private:
    TfrxDBDataset& wrapper(const char* name) const;
    void setMemo(const char* name, const QString& text) const;
    static QString money(Extended value);

    TDataSet* m_accounts = nullptr;
    QHash<QString, QString> m_accountNames;   // trimmed code -> name, filled at each run's start
    QString m_user, m_program;
    Extended m_debit = 0, m_credit = 0, m_groupDebit = 0, m_groupCredit = 0;
    int m_lines = 0, m_groupLines = 0;
};
