// TDtmGnLibre: the module's own connection DBGnLibre, its settings and session statements.
#include "gnlibre/UGnLibre.h"

#include "data/SDatabase.h"
#include "data/SqlDialect.h"
#include "rtl/Exception.h"
#include "rtl/TIniFile.h"

namespace {

const QString kSettingsFile = QStringLiteral("c:\\Velmor\\Version\\GnLibre.ini");
const QString kSettingsSection = QStringLiteral("DBGnLibre");

// The environment name of a connection setting: VELMOR_GNLIBRE_SERVER and so on.
QString environmentName(const QString& key)
{
    return QStringLiteral("VELMOR_GNLIBRE_") + key.toUpper();
}

} // namespace

void TDtmGnLibre::DBGnLibreBeforeConnect(TComponent* Sender)
{
    auto* db = static_cast<SDatabase*>(Sender);
    // The environment wins over the settings file, and both over the resource's defaults.
    const TIniFile settings(kSettingsFile);
    for (const QString& key : {QStringLiteral("SERVER"), QStringLiteral("DATABASE"), QStringLiteral("USER_NAME"),
                               QStringLiteral("PASSWORD"), QStringLiteral("DriverID")}) {
        QString value = qEnvironmentVariable(environmentName(key).toLatin1().constData());
        if (value.isEmpty())
            value = settings.ReadString(kSettingsSection, key, QString());
        if (!value.isEmpty())
            db->Params().SetValues(key, value);
    }
    const SqlDialect& dialect = db->Dialect();
    const bool fileDatabase = dialect.DriverId() == QLatin1String("SQLite");
    // SQL Server and Oracle log in with the user's password; there is none built in.
    const bool passwordLogin = dialect.DriverId() == QLatin1String("MSSQL") || dialect.DriverId() == QLatin1String("ORA");
    for (const QString& key : {QStringLiteral("SERVER"), QStringLiteral("PASSWORD")}) {
        if (fileDatabase || (key == QLatin1String("PASSWORD") && !passwordLogin))
            continue;
        if (db->Params().Values(key).isEmpty())
            db->DatabaseError(QStringLiteral("%1 is not configured: set %2 or %1 in section [%3] of %4")
                                  .arg(key, environmentName(key), kSettingsSection, kSettingsFile));
    }
}

void TDtmGnLibre::DBGnLibreAfterConnect(TComponent* Sender)
{
    auto* db = static_cast<SDatabase*>(Sender);
    for (const QString& statement : db->Dialect().SessionSql())
        db->ExecSQL(statement);
}

qint16 TDtmGnLibre::VersionMSSQL()
{
    const TIniFile settings(QStringLiteral("c:\\velmor\\version\\textos.ini"));
    const QString text = settings.ReadString(QStringLiteral("VERSION"), QStringLiteral("MSSQL"), QStringLiteral("65"));
    bool ok = false;
    const int version = text.trimmed().toInt(&ok);
    return static_cast<qint16>(ok ? version : 65);
}
