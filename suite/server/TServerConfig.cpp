/*
 * Builds the server's settings from an INI file or from environment variables and keeps one copy
 * for the process. FromFile starts from a default TServerConfig, so most fields keep their default
 * when their key is missing, and it throws on an unreadable file, an unknown driver or a malformed
 * number or boolean. Current loads on first use and then hands out copies. SetCurrent replaces the
 * kept copy; called before the first Current, it prevents that load.
 */
#include "suite/server/TServerConfig.h"

#include "rtl/Exception.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <mutex>
#include <optional>

namespace {

std::mutex g_mutex;
// Empty until the first successful Current or SetCurrent; touched only with g_mutex held.
std::optional<TServerConfig> g_current;

// The fallback covers a missing key only: a key present with an empty or non-numeric value throws,
// while surrounding spaces are accepted.
int intValue(const QSettings& s, const QString& key, int fallback)
{
    if (!s.contains(key))
        return fallback;
    bool ok = false;
    const int v = s.value(key).toString().trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("El valor \"%1\" de %2 no es un número entero")
                                .arg(s.value(key).toString(), key));
    return v;
}

bool boolValue(const QSettings& s, const QString& key, bool fallback)
{
    if (!s.contains(key))
        return fallback;
    // Trimmed and lower-cased first, so " YES " and "S" are true; anything outside the two lists,
    // such as "on" or an empty value, throws instead of taking the fallback.
    const QString v = s.value(key).toString().trimmed().toLower();
    if (v == QLatin1String("true") || v == QLatin1String("1") || v == QLatin1String("yes") || v == QLatin1String("s"))
        return true;
    if (v == QLatin1String("false") || v == QLatin1String("0") || v == QLatin1String("no") || v == QLatin1String("n"))
        return false;
    throw EConvertError(QStringLiteral("El valor \"%1\" de %2 no es verdadero ni falso").arg(v, key));
}

} // namespace

bool TServerConfig::IsPostgres() const
{
    const QString d = Driver.trimmed().toUpper();
    return d == QLatin1String("PG") || d == QLatin1String("QPSQL") || d == QLatin1String("POSTGRESQL");
}

TServerConfig TServerConfig::FromFile(const QString& path)
{
    // Tested before QSettings opens it, because QSettings reports no error for a file that does
    // not exist and would silently yield defaults.
    if (!QFileInfo(path).isReadable())
        throw EInOutError(QStringLiteral("No se puede leer el archivo de configuración \"%1\"").arg(path));
    QSettings s(path, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        throw EInOutError(QStringLiteral("El archivo de configuración \"%1\" no es válido").arg(path));
    TServerConfig c;
    c.Driver = s.value(QStringLiteral("Database/Driver"), c.Driver).toString();
    // The driver must be settled here, since the path rule below depends on IsPostgres.
    if (!c.IsPostgres() && c.Driver.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) != 0)
        throw EConvertError(QStringLiteral("Controlador de base de datos desconocido: \"%1\"").arg(c.Driver));
    // With settings in /srv/app/server.ini, a SQLite value of data/demo.db becomes
    // /srv/app/data/demo.db; an empty value or a PostgreSQL database name stays as written.
    c.Database = s.value(QStringLiteral("Database/Database")).toString();
    // A relative SQLite file is beside the settings file, not wherever the daemon was started.
    if (!c.IsPostgres() && !c.Database.isEmpty() && QDir::isRelativePath(c.Database))
        c.Database = QFileInfo(path).absoluteDir().filePath(c.Database);
    c.Host = s.value(QStringLiteral("Database/Host")).toString();
    c.Port = intValue(s, QStringLiteral("Database/Port"), 0);
    c.User = s.value(QStringLiteral("Database/User")).toString();
    c.Password = s.value(QStringLiteral("Database/Password")).toString();
    c.Schema = s.value(QStringLiteral("Database/Schema")).toString();
    c.SessionMinutes = intValue(s, QStringLiteral("Session/LifetimeMinutes"), c.SessionMinutes);
    c.RequireHandoff = boolValue(s, QStringLiteral("Session/RequireHandoff"), c.RequireHandoff);
    c.DateFormat = s.value(QStringLiteral("Login/DateFormat"), c.DateFormat).toString();
    c.Workers = intValue(s, QStringLiteral("Login/Workers"), c.Workers);
    c.Trace = boolValue(s, QStringLiteral("Login/Trace"), c.Trace);
    c.ListenAddress = s.value(QStringLiteral("Listen/Address"), c.ListenAddress).toString();
    c.ListenPort = intValue(s, QStringLiteral("Listen/Port"), c.ListenPort);
    c.MaxConnections = intValue(s, QStringLiteral("Listen/MaxConnections"), c.MaxConnections);
    c.MaxPerPeer = intValue(s, QStringLiteral("Listen/MaxPerPeer"), c.MaxPerPeer);
    c.HelloSeconds = intValue(s, QStringLiteral("Listen/HelloSeconds"), c.HelloSeconds);
    c.IdleMinutes = intValue(s, QStringLiteral("Listen/IdleMinutes"), c.IdleMinutes);
    c.MaxRequestMB = intValue(s, QStringLiteral("Listen/MaxRequestMB"), c.MaxRequestMB);
    c.HostWorkers = intValue(s, QStringLiteral("Listen/Workers"), c.HostWorkers);
    c.QuerySeconds = intValue(s, QStringLiteral("Limits/QuerySeconds"), c.QuerySeconds);
    c.LockSeconds = intValue(s, QStringLiteral("Limits/LockSeconds"), c.LockSeconds);
    c.MaxRows = intValue(s, QStringLiteral("Limits/MaxRows"), c.MaxRows);
    c.MaxAnswerMB = intValue(s, QStringLiteral("Limits/MaxAnswerMB"), c.MaxAnswerMB);
    c.ClientRole = s.value(QStringLiteral("Limits/ClientRole"), c.ClientRole).toString();
    c.FailuresBeforeDelay = intValue(s, QStringLiteral("Login/FailuresBeforeDelay"), c.FailuresBeforeDelay);
    c.MaxDelaySeconds = intValue(s, QStringLiteral("Login/MaxDelaySeconds"), c.MaxDelaySeconds);
    return c;
}

TServerConfig TServerConfig::Current()
{
    // Held during the load too, so simultaneous first callers read the file once. If FromFile
    // throws, g_current stays empty and the next call tries again.
    std::lock_guard lock(g_mutex);
    if (!g_current) {
        const QString file = qEnvironmentVariable("VELMOR_SERVER_CONFIG");
        if (!file.isEmpty()) {
            g_current = FromFile(file);
        } else {
            TServerConfig c;
            // With no settings file, only the database path comes from the environment, or else
            // from the user's data folder; the other fields keep their defaults.
            c.Database = qEnvironmentVariable("VELMOR_SERVER_DB");
            if (c.Database.isEmpty())
                c.Database = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                 .filePath(QStringLiteral("velmor/vnmzalpo.db"));
            g_current = c;
        }
    }
    // The password is filled into the returned copy, not into g_current, so the variable is read
    // again on each call and a password already configured wins over it.
    TServerConfig c = *g_current;
    if (c.IsPostgres() && c.Password.isEmpty())
        c.Password = qEnvironmentVariable("VELMOR_SERVER_DB_PASSWORD");
    return c;
}

void TServerConfig::SetCurrent(const TServerConfig& config)
{
    // Copies returned earlier by Current do not change; only later calls see the new settings.
    std::lock_guard lock(g_mutex);
    g_current = config;
}
