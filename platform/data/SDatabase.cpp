#include "data/SDatabase.h"

#include "data/SqlCommand_p.h"
#include "data/SqlSupport_p.h"
#include "data/TParams.h"
#include "rtl/Exception.h"
#include "rtl/WindowsPath.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

using sqlsupport::Dialect;

namespace {

QAtomicInt g_connectionSerial;

struct DriverInfo {
    const char* id;        // the DriverID, compared without regard to case
    const char* qtDriver;
    Dialect dialect;
};

constexpr DriverInfo kDrivers[] = {
    {"SQLite", "QSQLITE", Dialect::SQLite},
    {"PG", "QPSQL", Dialect::PostgreSQL},
    {"MSSQL", "QODBC", Dialect::SqlServer},
    {"ORA", "QODBC", Dialect::Oracle},
};

const DriverInfo* findDriver(const QString& id)
{
    for (const DriverInfo& d : kDrivers)
        if (id.compare(QLatin1String(d.id), Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

// ODBC connection-string values go in braces, so that a ';' in them cannot add a keyword.
QString odbcValue(const QString& value)
{
    QString v = value;
    v.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + v + QLatin1Char('}');
}

} // namespace

SDatabase::SDatabase(TComponent* owner)
    : TComponent(owner),
      m_connectionName(QStringLiteral("velmor.SDatabase.%1").arg(g_connectionSerial.fetchAndAddRelaxed(1) + 1)),
      m_mapRules{{ftBCD, ftFloat}, {ftFMTBcd, ftFloat}, {ftTimeStamp, ftDateTime}, {ftWideString, ftString}}
{
}

SDatabase::~SDatabase()
{
    for (SqlCommand* c : m_commands)
        c->databaseGone();
    m_commands.clear();
    if (QSqlDatabase::contains(m_connectionName)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
            if (db.isOpen()) {
                if (m_inTransaction)
                    db.rollback();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

void SDatabase::SetSTransac(bool on)
{
    if (on)
        DatabaseError(QStringLiteral("STransac = True is not supported: use StartTransaction and Commit"));
}

void SDatabase::SetSIsolationLevel(int level)
{
    if (level != 0)
        DatabaseError(QStringLiteral("SIsolationLevel %1 is not supported (only 0, the server's default)").arg(level));
}

QString SDatabase::param(const QString& key) const
{
    return m_params.Values(key);
}

QString SDatabase::DriverName() const
{
    const QString id = param(QStringLiteral("DriverID"));
    return id.isEmpty() ? QStringLiteral("SQLite") : id;
}

void SDatabase::SetDriverName(const QString& driverId)
{
    m_params.SetValues(QStringLiteral("DriverID"), driverId);
}

Dialect SDatabase::SqlDialect() const
{
    const DriverInfo* d = findDriver(DriverName());
    return d ? d->dialect : Dialect::SQLite;
}

QString SDatabase::ErrorPrefix() const
{
    return Name().isEmpty() ? QString() : Name() + QStringLiteral(": ");
}

void SDatabase::DatabaseError(const QString& message) const
{
    throw EDatabaseError(ErrorPrefix() + message);
}

bool SDatabase::Connected() const
{
    if (!QSqlDatabase::contains(m_connectionName))
        return false;
    return QSqlDatabase::database(m_connectionName, false).isOpen();
}

void SDatabase::Loaded()
{
    TComponent::Loaded();
    if (m_connectWhenLoaded) {
        m_connectWhenLoaded = false;
        Open();
    }
}

void SDatabase::SetConnected(bool connected)
{
    if (IsLoading()) {
        m_connectWhenLoaded = connected;
        return;
    }
    if (connected == Connected())
        return;
    if (connected)
        doConnect();
    else
        doDisconnect();
}

void SDatabase::configure(QSqlDatabase& db, const TStringList& params) const
{
    const DriverInfo* d = findDriver(DriverName());
    const QString server = params.Values(QStringLiteral("SERVER")).trimmed();
    const QString database = params.Values(QStringLiteral("DATABASE")).trimmed();
    db.setUserName(params.Values(QStringLiteral("USER_NAME")));
    db.setPassword(params.Values(QStringLiteral("PASSWORD")));
    switch (d->dialect) {
    case Dialect::SQLite: {
        if (database.isEmpty())
            DatabaseError(QStringLiteral("DriverID SQLite needs DATABASE, the database file"));
        const QString path = MapWindowsPath(database);
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder))
            DatabaseError(QStringLiteral("Cannot create the folder '%1' of the database file").arg(folder));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        break;
    }
    case Dialect::PostgreSQL: {
        // host[:port]; an IPv6 address takes brackets when a port follows ("[::1]:5432").
        QString host = server;
        QString port;
        if (server.startsWith(QLatin1Char('['))) {
            const int close = server.indexOf(QLatin1Char(']'));
            if (close < 0 || (close + 1 < server.size() && server.at(close + 1) != QLatin1Char(':')))
                DatabaseError(QStringLiteral("SERVER '%1' is not host[:port]").arg(server));
            host = server.mid(1, close - 1);
            if (close + 1 < server.size())
                port = server.mid(close + 2);
        } else if (server.count(QLatin1Char(':')) == 1) {
            host = server.left(server.indexOf(QLatin1Char(':')));
            port = server.mid(server.indexOf(QLatin1Char(':')) + 1);
        }
        if (!port.isNull()) {
            bool ok = false;
            const int number = port.toInt(&ok);
            if (!ok || number <= 0 || number > 65535)
                DatabaseError(QStringLiteral("SERVER '%1' has no valid port after ':'").arg(server));
            db.setPort(number);
        }
        db.setHostName(host);
        db.setDatabaseName(database);
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
        break;
    }
    case Dialect::SqlServer:
    case Dialect::Oracle: {
        QString odbc = params.Values(QStringLiteral("ODBCDriver"));
        if (odbc.isEmpty())
            odbc = d->dialect == Dialect::SqlServer ? QStringLiteral("ODBC Driver 18 for SQL Server")
                                                   : QStringLiteral("Oracle");
        QString cs = QStringLiteral("DRIVER=") + odbcValue(odbc);
        if (d->dialect == Dialect::SqlServer) {
            cs += QStringLiteral(";SERVER=") + odbcValue(server);
            if (!database.isEmpty())
                cs += QStringLiteral(";DATABASE=") + odbcValue(database);
        } else {
            cs += QStringLiteral(";DBQ=")
                  + odbcValue(database.isEmpty() ? server : server + QLatin1Char('/') + database);
        }
        db.setDatabaseName(cs);
        break;
    }
    }
}

void SDatabase::doConnect()
{
    const QString id = DriverName();
    const DriverInfo* d = findDriver(id);
    if (!d)
        DatabaseError(QStringLiteral("Unknown DriverID '%1' (known: SQLite, PG, MSSQL, ORA)").arg(id));
    if (!QSqlDatabase::isDriverAvailable(QLatin1String(d->qtDriver)))
        DatabaseError(QStringLiteral("Cannot load the database driver for DriverID '%1': the Qt driver %2 is not installed")
                          .arg(id, QLatin1String(d->qtDriver)));

    if (BeforeConnect)
        BeforeConnect(this);

    TStringList login = m_params;
    if (m_loginPrompt) {
        if (!OnLogin)
            DatabaseError(QStringLiteral("LoginPrompt is on but no OnLogin handler supplies the login"));
        OnLogin(this, login);
    }
    const QString secret = login.Values(QStringLiteral("PASSWORD"));

    if (QSqlDatabase::contains(m_connectionName)) {
        const QSqlDatabase old = QSqlDatabase::database(m_connectionName, false);
        if (old.driverName() != QLatin1String(d->qtDriver)) {
            for (SqlCommand* c : m_commands)
                c->release();
            QSqlDatabase::removeDatabase(m_connectionName);
        }
    }
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
                          ? QSqlDatabase::database(m_connectionName, false)
                          : QSqlDatabase::addDatabase(QLatin1String(d->qtDriver), m_connectionName);
    if (!db.isValid())
        DatabaseError(QStringLiteral("Cannot load the database driver for DriverID '%1' (%2)")
                          .arg(id, QLatin1String(d->qtDriver)));
    configure(db, login);
    // Decimals arrive as doubles, as the map rules promise.
    db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!db.open()) {
        const QString why = sqlsupport::errorText(db, secret);
        db.setPassword(QString());
        DatabaseError(QStringLiteral("Cannot connect with DriverID '%1' (SERVER '%2', DATABASE '%3', USER_NAME '%4'): %5")
                          .arg(id, login.Values(QStringLiteral("SERVER")), login.Values(QStringLiteral("DATABASE")),
                               login.Values(QStringLiteral("USER_NAME")), why));
    }
    // The driver has what it needs; the connection object need not keep the password.
    db.setPassword(QString());
    m_inTransaction = false;
    if (d->dialect == Dialect::SQLite) {
        try {
            sqlsupport::installSqliteFunctions(db);
        } catch (const EDatabaseError& e) {
            db.close();
            DatabaseError(e.Message());
        }
    }
    if (AfterConnect) {
        try {
            AfterConnect(this);
        } catch (...) {
            doDisconnect();
            throw;
        }
    }
}

void SDatabase::doDisconnect()
{
    if (BeforeDisconnect)
        BeforeDisconnect(this);
    for (SqlCommand* c : m_commands)
        c->release();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (m_inTransaction)
            db.rollback();
        db.close();
    }
    m_inTransaction = false;
    if (AfterDisconnect)
        AfterDisconnect(this);
}

QSqlDatabase SDatabase::Connection()
{
    if (!Connected())
        doConnect();
    return QSqlDatabase::database(m_connectionName, false);
}

int SDatabase::ExecSQL(const QString& sql)
{
    QSqlDatabase db = Connection();
    QSqlQuery q(db);
    if (!q.exec(sql))
        DatabaseError(sqlsupport::errorText(q, Secret()));
    return q.numRowsAffected();
}

int SDatabase::ExecSQL(const QString& sql, const TParams& params)
{
    const TParsedSql parsed = TParams::Parse(sql);
    QSqlDatabase db = Connection();
    QSqlQuery q(db);
    if (!q.prepare(parsed.Text))
        DatabaseError(sqlsupport::errorText(q, Secret()));
    sqlsupport::bindMarkers(q, parsed.Markers, params, SqlDialect(), ErrorPrefix());
    if (!q.exec())
        DatabaseError(sqlsupport::errorText(q, Secret()));
    return q.numRowsAffected();
}

int SDatabase::ExecSQL(const QString& sql, const std::vector<Variant>& values)
{
    TParams params;
    params.ParseSQL(sql, true);
    if (params.Count() != int(values.size()))
        DatabaseError(QStringLiteral("The statement has %1 parameters but %2 values were given")
                          .arg(params.Count()).arg(values.size()));
    for (int i = 0; i < params.Count(); ++i)
        params[i].SetValue(values[size_t(i)]);
    return ExecSQL(sql, params);
}

void SDatabase::StartTransaction()
{
    QSqlDatabase db = Connection();
    if (m_inTransaction)
        DatabaseError(QStringLiteral("A transaction is already active"));
    if (!db.transaction())
        DatabaseError(sqlsupport::errorText(db, Secret()));
    m_inTransaction = true;
}

void SDatabase::Commit()
{
    if (!m_inTransaction)
        DatabaseError(QStringLiteral("No transaction is active"));
    QSqlDatabase db = Connection();
    m_inTransaction = false;
    if (!db.commit())
        DatabaseError(sqlsupport::errorText(db, Secret()));
}

void SDatabase::Rollback()
{
    if (!m_inTransaction)
        DatabaseError(QStringLiteral("No transaction is active"));
    QSqlDatabase db = Connection();
    m_inTransaction = false;
    if (!db.rollback())
        DatabaseError(sqlsupport::errorText(db, Secret()));
}

void SDatabase::attach(SqlCommand* command)
{
    if (std::find(m_commands.begin(), m_commands.end(), command) == m_commands.end())
        m_commands.push_back(command);
}

void SDatabase::detach(SqlCommand* command)
{
    m_commands.erase(std::remove(m_commands.begin(), m_commands.end(), command), m_commands.end());
}
