#pragma once
// The server's database in trouble: the fixture's PostgreSQL server as the application server's
// settings (a schema of the test's own with demo data), and another program's connection to
// the same database, which locks it, changes it without committing or ends the server's own
// connections.
#include "PostgresServerSupport.h"
#include "rtl/Exception.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace servertest {

// A schema named for the test, with demo data; it becomes TServerConfig::Current().
inline TServerConfig pgFreshServer(TServerConfig c, int companies = 2, int lines = 120)
{
    c.Schema = QStringLiteral("flt_") +
               QString::fromLatin1(QCryptographicHash::hash(testKey().toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    dropPgSchema(c);
    {
        TServerDatabase db(c);
        TDemoDataGenerator::Generate(db, {companies, lines, 1, kPassword});
    }
    TServerConfig::SetCurrent(c);
    return c;
}

// Another program's connection to the server's database: SQLite's file, or the PostgreSQL
// database with the server's schema first on its path.
class OtherProgram {
public:
    explicit OtherProgram(const TServerConfig& c) : m_name(QStringLiteral("other-program-") + QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(c.IsPostgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(c.Database);
        if (c.IsPostgres()) {
            db.setHostName(c.Host);
            db.setPort(c.Port);
            db.setUserName(c.User);
        } else {
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        }
        if (!db.open())
            throw EDatabaseError(db.lastError().text());
        if (c.IsPostgres()) {
            Exec(QStringLiteral("SET application_name TO 'velmor-other-program'"));
            if (!c.Schema.isEmpty())
                Exec(QStringLiteral("SET search_path TO %1").arg(c.Schema));
        }
    }
    ~OtherProgram()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // The first value of the first row (an invalid QVariant when there is none).
    QVariant Exec(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        if (!q.exec(sql))
            throw EDatabaseError(sql + QStringLiteral(": ") + q.lastError().text());
        return q.next() ? q.value(0) : QVariant();
    }

    // SQLite: holds the whole file from now on (it must be the only connection to it).
    void LockFile()
    {
        Exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
        Exec(QStringLiteral("BEGIN IMMEDIATE"));
        Exec(QStringLiteral("COMMIT"));
    }

    // PostgreSQL: ends every connection named `application` but this one, and waits until
    // they are gone; how many it ended.
    int EndConnections(const QString& application)
    {
        return Exec(QStringLiteral("SELECT COUNT(*) FILTER (WHERE pg_terminate_backend(pid, 10000)) FROM pg_stat_activity "
                                   "WHERE application_name = '%1' AND pid <> pg_backend_pid()")
                        .arg(application))
            .toInt();
    }

private:
    QString m_name;
};

} // namespace servertest
