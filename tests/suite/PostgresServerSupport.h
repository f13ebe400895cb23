#pragma once
// The PostgreSQL server the test command starts (scripts/pg-test-server), as the application
// server's settings: VELMOR_PG_* override where it listens.
#include "ServerTestSupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>

#ifndef VELMOR_PG_DIR
#define VELMOR_PG_DIR ""
#endif

namespace servertest {

// The fixture's server; why says what failed when it does not answer.
inline TServerConfig pgServer(QString& why)
{
    const auto env = [](const char* name, const QString& fallback) {
        const QString v = qEnvironmentVariable(name);
        return v.isEmpty() ? fallback : v;
    };
    QString dir = QString::fromUtf8(VELMOR_PG_DIR);
    QFile pointer(dir + QStringLiteral("/socket-dir"));
    if (pointer.open(QIODevice::ReadOnly))
        dir = QString::fromUtf8(pointer.readAll()).trimmed();
    TServerConfig c;
    c.Driver = QStringLiteral("PG");
    c.Host = env("VELMOR_PG_HOST", dir);
    c.Port = env("VELMOR_PG_PORT", QStringLiteral("54329")).toInt();
    c.User = env("VELMOR_PG_USER", QStringLiteral("velmor_test"));
    c.Database = env("VELMOR_PG_DATABASE", QStringLiteral("velmor_test"));
    const QString probe = QStringLiteral("server-pg-probe");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), probe);
        db.setHostName(c.Host);
        db.setPort(c.Port);
        db.setUserName(c.User);
        db.setDatabaseName(c.Database);
        if (!db.open()) {
            why = db.lastError().text();
            QFile status(QString::fromUtf8(VELMOR_PG_DIR) + QStringLiteral("/unavailable"));
            if (status.open(QIODevice::ReadOnly))
                why = QString::fromUtf8(status.readAll()).trimmed() + QStringLiteral(" (") + why + QLatin1Char(')');
        }
    }
    QSqlDatabase::removeDatabase(probe);
    return c;
}


// Drops a test's own schema and all in it.
inline void dropPgSchema(const TServerConfig& c)
{
    if (c.Schema.isEmpty())
        return;
    TServerConfig plain = c;
    plain.Schema.clear();
    TServerDatabase admin(plain);
    admin.Exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(c.Schema));
}

} // namespace servertest
