/*
 * Supplies the parts of the shared SQL layer that are particular to Oracle over ODBC: a connection
 * string that names the driver directly, the rollback statement and the session's date format.
 */
#include "data/OracleDialect_p.h"

#include "data/SqlSupport_p.h"
#include "rtl/TStringList.h"

#include <QSqlDatabase>
#include <QSqlQuery>

void OracleDialect::Configure(QSqlDatabase& db, const TStringList& params, const SDatabase&) const
{
    QString odbc = params.Values(QStringLiteral("ODBCDriver"));
    if (odbc.isEmpty())
        odbc = QStringLiteral("Oracle");
    const QString server = params.Values(QStringLiteral("SERVER")).trimmed();
    const QString database = params.Values(QStringLiteral("DATABASE")).trimmed();
    // DBQ takes the server alone or server/database: SERVER db1 with DATABASE sales gives
    // db1/sales, and an empty DATABASE gives db1.
    db.setDatabaseName(QStringLiteral("DRIVER=") + sqlsupport::odbcValue(odbc) + QStringLiteral(";DBQ=")
                       + sqlsupport::odbcValue(database.isEmpty() ? server : server + QLatin1Char('/') + database));
}

std::vector<SqlColumnType> OracleDialect::ColumnTypes(const QSqlQuery& query) const
{
    return sqlsupport::odbcColumnTypes(query);
}

QString OracleDialect::RollbackToSql(const QString& name) const
{
    return QStringLiteral("ROLLBACK TO ") + name;
}

QStringList OracleDialect::SessionSql() const
{
    return {QStringLiteral("ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY'")};
}
