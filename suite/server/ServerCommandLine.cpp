/*
 * Turns parsed command-line options into whole numbers and a server configuration, reporting a bad
 * number as an exception.
 */
#include "suite/server/ServerCommandLine.h"

#include "rtl/Exception.h"

#include <QCommandLineParser>

int WholeNumberOption(const QCommandLineParser& cl, const QString& name, int fallback)
{
    if (!cl.isSet(name))
        return fallback;
    bool ok = false;
    // A value beyond the range of int also clears ok, so 3000000000 is refused just like abc.
    const int v = cl.value(name).toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("--%1: \"%2\" no es un número entero").arg(name, cl.value(name)));
    return v;
}

TServerConfig ConfigFromCommandLine(const QCommandLineParser& cl)
{
    TServerConfig config = cl.isSet(QStringLiteral("config")) ? TServerConfig::FromFile(cl.value(QStringLiteral("config")))
                                                              : TServerConfig::Current();
    if (cl.isSet(QStringLiteral("db"))) {
        config.Driver = QStringLiteral("SQLite");
        config.Database = cl.value(QStringLiteral("db"));
    }
    // A password already in the settings wins; the environment is read only when it is empty.
    if (config.IsPostgres() && config.Password.isEmpty())
        config.Password = qEnvironmentVariable("VELMOR_SERVER_DB_PASSWORD");
    return config;
}
