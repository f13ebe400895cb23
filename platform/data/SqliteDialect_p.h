#pragma once
// SQLite: a file as the database, declared column types read from the statement, dates as text.
#include "data/SqlDialect.h"

class SqliteDialect final : public SqlDialect {
public:
    QString DriverId() const override { return QStringLiteral("SQLite"); }
    QString QtDriver() const override { return QStringLiteral("QSQLITE"); }
    void Configure(QSqlDatabase& db, const TStringList& params, const SDatabase& owner) const override;
    void Opened(const QSqlDatabase& db) const override;
    std::vector<SqlColumnType> ColumnTypes(const QSqlQuery& query) const override;
    bool TypesFromValues() const override { return true; }
    QVariant DateValue(TDateTime value, TFieldType declared) const override;
    // An auto-increment column is the row id.
    Variant InsertedIdentity(QSqlQuery& query) const override;
};
