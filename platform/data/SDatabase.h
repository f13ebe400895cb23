#pragma once
// A direct database connection over QtSql.
//
// Params holds "KEY=VALUE" lines, read when the connection opens (names without regard to case):
//   DriverID   "SQLite" (the default when absent), "PG", "MSSQL" or "ORA"; DriverName is it
//   DATABASE   SQLite: the file (a Windows name is mapped), created with its folder on first
//              use; PG: the database; MSSQL: the database; ORA: the service name
//   SERVER     PG: host[:port], or a unix-socket folder; MSSQL/ORA: the server (ODBC)
//   USER_NAME, PASSWORD   the login; the password never appears in an error text
//   ODBCDriver the ODBC driver's name for MSSQL/ORA (default "ODBC Driver 18 for SQL Server" /
//              "Oracle"), as the driver manager lists it
//
// The connection opens on first use (any statement of it or of a dataset on it), then raises
// AfterConnect; a failure of AfterConnect closes it again and propagates. Each SDatabase has a
// QSqlDatabase connection of its own.
//
// Map rules: the types a dataset on this connection sees instead of the driver's. By default
// decimals arrive as doubles (ftFMTBcd/ftBCD -> ftFloat), date-time stamps as date-times
// (ftTimeStamp -> ftDateTime) and wide strings as 8-bit strings (ftWideString -> ftString; the
// text itself is kept whole). Clear them for the driver's own types.
#include "data/DataTypes.h"
#include "rtl/TStringList.h"
#include "rtl/Variant.h"
#include "vcl/ClassRegistry.h"
#include "vcl/TComponent.h"

#include <QString>
#include <functional>
#include <vector>

class QSqlDatabase;
class TParams;
class SqlCommand;
class SqlDialect;
class TSQLMonitor;

// A type the driver reports and the type the datasets see instead.
struct TMapRule {
    TFieldType SourceDataType = ftUnknown;
    TFieldType TargetDataType = ftUnknown;
};

class SDatabase : public TComponent {
    VELMOR_CLASS(SDatabase, TComponent)
    // Asked when LoginPrompt is on: fills USER_NAME and PASSWORD of params (or raises to refuse).
    using TLoginEvent = std::function<void(SDatabase* sender, TStringList& params)>;

    explicit SDatabase(TComponent* owner = nullptr);
    ~SDatabase() override;

    TStringList& Params() { return m_params; }
    const TStringList& Params() const { return m_params; }

    // The DriverID as spelled in Params ("SQLite" when absent).
    QString DriverName() const;
    void SetDriverName(const QString& driverId);

    bool LoginPrompt() const { return m_loginPrompt; }
    void SetLoginPrompt(bool prompt) { m_loginPrompt = prompt; }

    // The maker's transaction settings. Only their plain values are known here: no automatic
    // transaction (STransac false) and the server's own isolation level (0); any other value
    // raises EDatabaseError rather than being ignored.
    bool STransac() const { return false; }
    void SetSTransac(bool on);
    int SIsolationLevel() const { return 0; }
    void SetSIsolationLevel(int level);

    bool Connected() const;
    // Raises EDatabaseError when the connection cannot open (the driver's reason, no password).
    void SetConnected(bool connected);
    void Open() { SetConnected(true); }
    void Close() { SetConnected(false); }
    // Connected = True read from a resource connects once loading ended.
    void Loaded() override;

    // Runs a statement without a dataset; returns the rows it affected (-1 when the driver
    // cannot tell). Parameters are the statement's ":NAME" markers, bound from params by name
    // or, in the second form, by order of first appearance.
    int ExecSQL(const QString& sql);
    int ExecSQL(const QString& sql, const TParams& params);
    int ExecSQL(const QString& sql, const std::vector<Variant>& values);

    // An explicit transaction; without one every statement commits by itself.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return m_inTransaction; }

    // Every statement text this connection and the datasets on it send goes to monitor
    // (nullptr: none; not owned). Setting it closes the connection: a monitor that does not
    // execute makes it a recorder that never reaches a server (see TSQLMonitor).
    void SetMonitor(TSQLMonitor* monitor);
    TSQLMonitor* Monitor() const { return m_monitor; }
    bool Recording() const;

    std::vector<TMapRule>& MapRules() { return m_mapRules; }
    const std::vector<TMapRule>& MapRules() const { return m_mapRules; }

    TNotifyEvent BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;
    TLoginEvent OnLogin;

    // --- for the datasets of this layer
    // The open connection (opening it first); a recording connection has none (EDatabaseError).
    QSqlDatabase Connection();
    const QString& ConnectionName() const { return m_connectionName; }
    // The engine's dialect, by DriverID; an unknown one raises EDatabaseError.
    const SqlDialect& Dialect() const;
    // What an error text must never show.
    QString Secret() const { return m_params.Values(QStringLiteral("PASSWORD")); }
    // "<name>: " or "".
    QString ErrorPrefix() const;
    [[noreturn]] void DatabaseError(const QString& message) const;
    // Tells the monitor about a statement about to run.
    void Sent(const QString& text) const;

private:
    friend class SqlCommand;
    void attach(SqlCommand* command);
    void detach(SqlCommand* command);

    QString param(const QString& key) const;
    void doConnect();
    void doDisconnect();

    TStringList m_params;
    bool m_loginPrompt = false;
    bool m_inTransaction = false;
    bool m_connectWhenLoaded = false;
    bool m_recordingConnected = false;
    TSQLMonitor* m_monitor = nullptr;
    QString m_connectionName;
    std::vector<TMapRule> m_mapRules;
    std::vector<SqlCommand*> m_commands;   // statements prepared on this connection
};
