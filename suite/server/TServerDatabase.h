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
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <memory>
#include <vector>

class TSqliteGuard;

class TServerDatabase {
public:
    // Raises EDatabaseError when the database cannot be opened or its schema created (the
    // driver's reason; never the password). A statement that waits past [Limits] LockSeconds
    // for another program's lock, and one whose connection was lost (the PostgreSQL server
    // ended it, the SQLite file was removed or replaced), raise EDatabaseError with a clear
    // reason; a lost connection is opened again at the next statement, in the same scope.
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
    // statement takes the table's kind and size. readOnly runs it as a client's text: where the
    // database refuses any write and lets it read only what clients may (clienttables), within
    // the company scope of ScopeToUser. Every query has the configured time limit, and its
    // answer the row and byte limits, counted while reading; past one it raises EServerRefusal.
    TProviderResult Select(const QString& sql, const std::vector<TProviderParam>& values, bool readOnly);

    // From now on this connection sees the company tables with the rows of user's companies
    // only (SQLite: temporary views under their names; PostgreSQL: the client role's row
    // policies, keyed on the user set here).
    void ScopeToUser(const QString& user);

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
    void open();    // the connection and its settings
    void close();
    void reopenIfLost(bool checkFile = true);
    void scopeViews();
    void ensureSchema();
    [[noreturn]] void fail(const QSqlQuery& q, const QString& sql);
    [[noreturn]] void raise(const QSqlError& error);

    void ensureClientRole();
    void beginClientQuery(bool client);
    void endClientQuery(bool client, bool ok);
    const QString& qualified(const QString& sql);   // the server's statement, on main's tables

    TServerConfig m_config;
    QString m_name;   // the Qt connection's name
    std::unique_ptr<TSqliteGuard> m_guard;   // SQLite only
    QString m_scopeUser;                      // the user client queries run for
    std::vector<int> m_scopeCompanies;        // SQLite: the scope's companies, as at ScopeToUser
    bool m_lost = false;                      // the connection broke: opened again at the next statement
    QHash<QString, QString> m_qualified;      // statements already qualified
    std::unique_ptr<Statements> m_statements;   // Select's statements, prepared once each
};
