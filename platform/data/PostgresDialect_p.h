#pragma once
// PostgreSQL: host[:port] or a socket folder, types by oid, dates as text literals (cast to the
// column's type without a time-zone shift), server numbers through RETURNING.
#include "data/SqlDialect.h"

class PostgresDialect final : public SqlDialect {
public:
    QString DriverId() const override { return QStringLiteral("PG"); }
    QString QtDriver() const override { return QStringLiteral("QPSQL"); }
    void Configure(QSqlDatabase& db, const TStringList& params, const SDatabase& owner) const override;
    std::vector<SqlColumnType> ColumnTypes(const QSqlQuery& query) const override;
    QVariant DateValue(TDateTime value, TFieldType declared) const override;
    QString InsertSql(const QString& table, const QStringList& columns, const QStringList& values,
                      const QString& identityColumn) const override;
    Variant InsertedIdentity(QSqlQuery& query) const override;
};
