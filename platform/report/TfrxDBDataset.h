#pragma once
// Offers a dataset to templates under a user name, with the fields it offers. Templates name
// the dataset by UserName: [QryGnEmpre."NOM_EMPR"].
#include "report/ReportDataSource.h"
#include "vcl/TComponent.h"

#include <QStringList>
#include <memory>

class TDataSet;

class TfrxDBDataset : public TComponent {
    VELMOR_CLASS(TfrxDBDataset, TComponent)
    explicit TfrxDBDataset(TComponent* owner);
    ~TfrxDBDataset() override;

    const QString& UserName() const { return m_userName; }
    void SetUserName(const QString& name) { m_userName = name; }

    // The data: a TDataSet (the usual case) or any other source; not owned. Setting one
    // clears the other.
    TDataSet* DataSet() const { return m_dataSet; }
    void SetDataSet(TDataSet* dataSet);
    IReportDataSource* Source() const;
    void SetSource(IReportDataSource* source);

    // Closes the dataset after a run when set (the module's wrappers never do).
    bool CloseDataSource() const { return m_closeDataSource; }
    void SetCloseDataSource(bool v) { m_closeDataSource = v; }
    // Fields keep their own types; converting BCD fields to currency is not offered.
    bool BCDToCurrency() const { return false; }
    void SetBCDToCurrency(bool v);
    // "FIELD=ALIAS" lines: only these fields are offered, each under its alias. Empty: every
    // field of the dataset under its own name.
    const QStringList& FieldAliases() const { return m_aliases; }
    void SetFieldAliases(const QStringList& aliases) { m_aliases = aliases; }

    // The names templates may use, and a field's value on the current record by that name.
    // Value raises EDatabaseError when the wrapper has no data or does not offer the field.
    QStringList OfferedFields() const;
    bool Offers(const QString& name) const;
    Variant Value(const QString& name) const;

private:
    QString fieldOf(const QString& alias) const;
    void Notification(TComponent* component, TOperation operation) override;

    QString m_userName;
    TDataSet* m_dataSet = nullptr;
    IReportDataSource* m_source = nullptr;
    std::unique_ptr<IReportDataSource> m_adapter;   // over m_dataSet
    bool m_closeDataSource = false;
    QStringList m_aliases;
};
