/*
 * Manages one named Qt SQL connection and runs statements and transactions on it. Connecting picks
 * the dialect for the DriverID, lets it configure the connection, opens it and fires the events;
 * ExecSQL and StartTransaction connect by themselves when needed. With a monitor that does not
 * execute, these calls reach no server and just set flags or report to the monitor. Attached
 * commands are held as plain pointers and told to release before a disconnect closes the
 * connection.
 */
#include "data/SDatabase.h"

#include "data/SqlCommand_p.h"
#include "data/SqlDialect.h"
#include "data/SqlSupport_p.h"
#include "data/TParams.h"
#include "data/TSQLMonitor.h"
#include "rtl/Exception.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// Qt registers connections by name for the whole process, so each object needs its own.
// fetchAndAddRelaxed returns the old value, and the first object thus gets number 1.
QAtomicInt g_connectionSerial;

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
            // The inner block ends the life of db before removeDatabase, since Qt warns about a
            // connection still in use while a handle to it exists.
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

const SqlDialect& SDatabase::Dialect() const
{
    const QString id = DriverName();
    // Looked up on each call, so a changed DriverID shows at once. DatabaseError throws, so d is
    // not null at the return.
    const SqlDialect* d = SqlDialect::Find(id);
    if (!d)
        DatabaseError(QStringLiteral("Unknown DriverID '%1' (known: %2)").arg(id, SqlDialect::Known().join(QStringLiteral(", "))));
    return *d;
}

bool SDatabase::Recording() const
{
    return m_monitor && !m_monitor->Executes();
}

void SDatabase::Sent(const QString& text) const
{
    if (m_monitor)
        m_monitor->Sent(text);
}

void SDatabase::SetMonitor(TSQLMonitor* monitor)
{
    // Closing comes before the switch, because Connected() reads a different state once the new
    // monitor changes the recording mode.
    if (Connected())
        Close();
    m_monitor = monitor;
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
    if (Recording())
        return m_recordingConnected;
    if (!QSqlDatabase::contains(m_connectionName))
        return false;
    // The false argument stops Qt from opening the connection as a side effect of asking for it.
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
    // During loading the wish is just noted; Loaded() carries it out afterwards.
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

void SDatabase::doConnect()
{
    const QString id = DriverName();
    const SqlDialect& dialect = Dialect();
    if (Recording()) {
        // Nothing is reached: the statements, the session ones too, only land in the monitor.
        if (BeforeConnect)
            BeforeConnect(this);
        m_recordingConnected = true;
        m_inTransaction = false;
        if (AfterConnect) {
            // A handler that throws undoes the connect, so the caller does not get an error with
            // the connection still marked as open.
            try {
                AfterConnect(this);
            } catch (...) {
                doDisconnect();
                throw;
            }
        }
        return;
    }
    const QString qtDriver = dialect.QtDriver();
    if (!QSqlDatabase::isDriverAvailable(qtDriver))
        DatabaseError(QStringLiteral("Cannot load the database driver for DriverID '%1': the Qt driver %2 is not installed")
                          .arg(id, qtDriver));

    if (BeforeConnect)
        BeforeConnect(this);

    // Works on a copy, so what OnLogin fills in is not stored in m_params and is asked for again
    // at the next connect.
    TStringList login = m_params;
    if (m_loginPrompt) {
        if (!OnLogin)
            DatabaseError(QStringLiteral("LoginPrompt is on but no OnLogin handler supplies the login"));
        OnLogin(this, login);
    }
    const QString secret = login.Values(QStringLiteral("PASSWORD"));

    if (QSqlDatabase::contains(m_connectionName)) {
        const QSqlDatabase old = QSqlDatabase::database(m_connectionName, false);
        if (old.driverName() != qtDriver) {
            for (SqlCommand* c : m_commands)
                c->release();
            QSqlDatabase::removeDatabase(m_connectionName);
        }
    }
    // A reconnect with the same driver reuses the registered connection; addDatabase would replace
    // one of the same name.
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
                          ? QSqlDatabase::database(m_connectionName, false)
                          : QSqlDatabase::addDatabase(qtDriver, m_connectionName);
    if (!db.isValid())
        DatabaseError(QStringLiteral("Cannot load the database driver for DriverID '%1' (%2)").arg(id, qtDriver));
    db.setUserName(login.Values(QStringLiteral("USER_NAME")));
    db.setPassword(login.Values(QStringLiteral("PASSWORD")));
    dialect.Configure(db, login, *this);
    // Decimals arrive as doubles, as the map rules promise.
    db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!db.open()) {
        // The error text is taken before anything else touches the connection. The password is
        // then cleared on failure just as on success.
        const QString why = sqlsupport::errorText(db, secret);
        db.setPassword(QString());
        DatabaseError(QStringLiteral("Cannot connect with DriverID '%1' (SERVER '%2', DATABASE '%3', USER_NAME '%4'): %5")
                          .arg(id, login.Values(QStringLiteral("SERVER")), login.Values(QStringLiteral("DATABASE")),
                               login.Values(QStringLiteral("USER_NAME")), why));
    }
    // The driver has what it needs; the connection object need not keep the password.
    db.setPassword(QString());
    m_inTransaction = false;
    try {
        // An error here closes the connection and is raised again through DatabaseError, which
        // puts this component's name in front.
        dialect.Opened(db);
    } catch (const EDatabaseError& e) {
        db.close();
        DatabaseError(e.Message());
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
    // Commands are released while the connection is still open, and an unfinished transaction is
    // rolled back explicitly before the close.
    for (SqlCommand* c : m_commands)
        c->release();
    if (m_recordingConnected) {
        m_recordingConnected = false;
    } else {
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
    if (Recording())
        DatabaseError(QStringLiteral("The connection only records its statements"));
    if (!Connected())
        doConnect();
    return QSqlDatabase::database(m_connectionName, false);
}

int SDatabase::ExecSQL(const QString& sql)
{
    // Connecting first means that a failed connect reports no statement to the monitor. A
    // recording run returns 0; otherwise Qt gives -1 when the row count is unknown, as for a
    // SELECT.
    if (!Connected())
        doConnect();
    Sent(sql);
    if (Recording())
        return 0;
    QSqlDatabase db = Connection();
    QSqlQuery q(db);
    if (!q.exec(sql))
        DatabaseError(sqlsupport::errorText(q, Secret()));
    return q.numRowsAffected();
}

int SDatabase::ExecSQL(const QString& sql, const TParams& params)
{
    const TParsedSql parsed = TParams::Parse(sql);
    if (!Connected())
        doConnect();
    Sent(sql);
    if (Recording())
        return 0;
    QSqlDatabase db = Connection();
    QSqlQuery q(db);
    // The monitor got the statement as written, while the driver prepares parsed.Text, whose
    // markers are then filled from params.
    if (!q.prepare(parsed.Text))
        DatabaseError(sqlsupport::errorText(q, Secret()));
    sqlsupport::bindMarkers(q, parsed.Markers, params, Dialect(), ErrorPrefix());
    if (!q.exec())
        DatabaseError(sqlsupport::errorText(q, Secret()));
    return q.numRowsAffected();
}

int SDatabase::ExecSQL(const QString& sql, const std::vector<Variant>& values)
{
    TParams params;
    params.ParseSQL(sql, true);
    // Values go to parameters by position, so the counts must match: two parameters with three
    // values raise an error before anything is sent.
    if (params.Count() != int(values.size()))
        DatabaseError(QStringLiteral("The statement has %1 parameters but %2 values were given")
                          .arg(params.Count()).arg(values.size()));
    for (int i = 0; i < params.Count(); ++i)
        params[i].SetValue(values[size_t(i)]);
    return ExecSQL(sql, params);
}

void SDatabase::StartTransaction()
{
    if (m_inTransaction)
        DatabaseError(QStringLiteral("A transaction is already active"));
    if (Recording()) {
        if (!Connected())
            doConnect();
        m_inTransaction = true;
        return;
    }
    QSqlDatabase db = Connection();
    if (!db.transaction())
        DatabaseError(sqlsupport::errorText(db, Secret()));
    // Set after the driver agrees, so a failed start leaves no transaction marked as active.
    m_inTransaction = true;
}

void SDatabase::Commit()
{
    if (!m_inTransaction)
        DatabaseError(QStringLiteral("No transaction is active"));
    // Cleared before the driver is asked, so after a failed commit no transaction counts as active
    // and a call to Rollback raises an error.
    m_inTransaction = false;
    if (Recording())
        return;
    QSqlDatabase db = Connection();
    if (!db.commit())
        DatabaseError(sqlsupport::errorText(db, Secret()));
}

void SDatabase::Rollback()
{
    if (!m_inTransaction)
        DatabaseError(QStringLiteral("No transaction is active"));
    m_inTransaction = false;
    if (Recording())
        return;
    QSqlDatabase db = Connection();
    if (!db.rollback())
        DatabaseError(sqlsupport::errorText(db, Secret()));
}

void SDatabase::attach(SqlCommand* command)
{
    // A command is listed once however often it attaches, so it gets one call per release. The
    // loops over m_commands call into the commands, which must not attach or detach during those
    // calls, as that would invalidate the loop.
    if (std::find(m_commands.begin(), m_commands.end(), command) == m_commands.end())
        m_commands.push_back(command);
}

void SDatabase::detach(SqlCommand* command)
{
    // Detaching a command that is not listed changes nothing.
    m_commands.erase(std::remove(m_commands.begin(), m_commands.end(), command), m_commands.end());
}
