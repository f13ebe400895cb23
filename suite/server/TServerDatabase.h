#pragma once
// One connection of the application server to its database (each server object holds its own,
// opened on the thread that uses it). The schema is created on first use, once per database
// and process. Statements name their parameters (:NAME); values are bound by name, so a value
// never becomes SQL text.
#include "remote/Provider.h"
#include "rtl/Types.h"
#include "suite/server/ServerSchema.h"
#include "suite/server/TServerConfig.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>
#include <vector>

class TServerDatabase {
public:
    // Raises EDatabaseError when the database cannot be opened or its schema created (the
    // driver's reason; never the password).
    explicit TServerDatabase(const TServerConfig& config);
    ~TServerDatabase();
    TServerDatabase(const TServerDatabase&) = delete;
    TServerDatabase& operator=(const TServerDatabase&) = delete;

    const TServerConfig& Config() const { return m_config; }
    bool IsPostgres() const { return m_config.IsPostgres(); }
    // What the login answer reports: "SQLITE" or "PG", the database's name and its server.
    QString EngineCode() const;
    QString DatabaseName() const;
    QString ServerName() const;
    QSqlDatabase Connection() const;

    // Runs a statement; every parameter it names must have a value in values (compared without
    // regard to case). Returns the query before its first row. Raises EDatabaseError.
    QSqlQuery Exec(const QString& sql, const std::vector<TProviderParam>& values = {});
    // Runs a query and returns its rows with declared columns: a column of a table of the
    // statement takes the table's kind and size. readOnly runs it where the database refuses
    // any write (a client's text).
    TProviderResult Select(const QString& sql, const std::vector<TProviderParam>& values, bool readOnly);

    void Begin();
    void Commit();
    void Rollback();

    // Values between the platform and the driver. Date-times are bound as local-time text
    // "yyyy-MM-dd HH:mm:ss" (SQLite keeps that text, so ISO date literals compare as dates;
    // PostgreSQL reads it into its TIMESTAMP columns).
    QVariant ToSql(const Variant& value, TFieldType type = ftUnknown) const;
    static Variant FromSql(const QVariant& value, TColumnKind kind);
    static TDateTime ToDateTime(const QDateTime& value);
    static QDateTime FromDateTime(TDateTime value);
    static QString SqliteDateText(const QDateTime& value);

private:
    struct Statements;
    void ensureSchema();
    [[noreturn]] void fail(const QSqlQuery& q, const QString& sql) const;

    TServerConfig m_config;
    QString m_name;   // the Qt connection's name
    std::unique_ptr<Statements> m_statements;   // Select's statements, prepared once each
};
