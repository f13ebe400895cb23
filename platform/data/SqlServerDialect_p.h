/*
 * Supplies the SQL Server side of the SqlDialect interface: connection set-up, column types,
 * savepoints, the statements around an insert and its new number, and row counting, with Qt's
 * QODBC driver carrying the connection.
 */
#pragma once
// SQL Server through ODBC: its own savepoint words, server numbers through OUTPUT INSERTED,
// SET NOCOUNT around counted statements, '+' to join texts.
#include "data/SqlDialect.h"

class SqlServerDialect final : public SqlDialect {
public:
    QString DriverId() const override { return QStringLiteral("MSSQL"); }
    QString QtDriver() const override { return QStringLiteral("QODBC"); }
    void Configure(QSqlDatabase& db, const TStringList& params, const SDatabase& owner) const override;
    std::vector<SqlColumnType> ColumnTypes(const QSqlQuery& query) const override;
    QString SavepointSql(const QString& name) const override;
    QString RollbackToSql(const QString& name) const override;
    QString ReleaseSql(const QString& name) const override;
    QString InsertSql(const QString& table, const QStringList& columns, const QStringList& values,
                      const QString& identityColumn) const override;
    Variant InsertedIdentity(QSqlQuery& query) const override;
    QStringList SessionSql() const override;
    // The sense is reversed: NOCOUNT OFF is the setting under which the server reports affected
    // rows, so turning row counts on sends OFF.
    QString RowCountsOnSql() const override { return QStringLiteral("SET NOCOUNT OFF"); }
    QString RowCountsOffSql() const override { return QStringLiteral("SET NOCOUNT ON"); }
    QString AppendLineSql(const QString& column, const QString& value) const override;
};
