#pragma once
// Oracle through ODBC: no identity numbering of its own (the client sends the value), its own
// rollback-to word, the day-month-year date format for the session.
#include "data/SqlDialect.h"

class OracleDialect final : public SqlDialect {
public:
    QString DriverId() const override { return QStringLiteral("ORA"); }
    QString QtDriver() const override { return QStringLiteral("QODBC"); }
    void Configure(QSqlDatabase& db, const TStringList& params, const SDatabase& owner) const override;
    std::vector<SqlColumnType> ColumnTypes(const QSqlQuery& query) const override;
    QString RollbackToSql(const QString& name) const override;
    QString ReleaseSql(const QString&) const override { return QString(); }
    bool NumbersIdentity() const override { return false; }
    QStringList SessionSql() const override;
};
