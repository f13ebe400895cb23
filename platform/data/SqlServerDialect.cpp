/*
 * Adapts the shared dialect to SQL Server reached over ODBC. Configure builds the connection
 * string, and the overrides replace statements that Transact-SQL spells differently. InsertSql and
 * InsertedIdentity work as a pair: the first makes the INSERT return the new number as a result
 * row, the second reads that row.
 */
#include "data/SqlServerDialect_p.h"

#include "data/SqlSupport_p.h"
#include "rtl/TStringList.h"

#include <QSqlDatabase>
#include <QSqlQuery>

void SqlServerDialect::Configure(QSqlDatabase& db, const TStringList& params, const SDatabase&) const
{
    QString odbc = params.Values(QStringLiteral("ODBCDriver"));
    if (odbc.isEmpty())
        odbc = QStringLiteral("ODBC Driver 18 for SQL Server");
    const QString database = params.Values(QStringLiteral("DATABASE")).trimmed();
    // Each value passes through odbcValue before joining the semicolon-separated string. With no
    // DATABASE that part is left out, and the server picks the login's default database. The login
    // is not written into the string here.
    QString cs = QStringLiteral("DRIVER=") + sqlsupport::odbcValue(odbc) + QStringLiteral(";SERVER=")
                 + sqlsupport::odbcValue(params.Values(QStringLiteral("SERVER")).trimmed());
    if (!database.isEmpty())
        cs += QStringLiteral(";DATABASE=") + sqlsupport::odbcValue(database);
    db.setDatabaseName(cs);
}

std::vector<SqlColumnType> SqlServerDialect::ColumnTypes(const QSqlQuery& query) const
{
    return sqlsupport::odbcColumnTypes(query);
}

QString SqlServerDialect::SavepointSql(const QString& name) const
{
    return QStringLiteral("SAVE TRANSACTION ") + name;
}

QString SqlServerDialect::RollbackToSql(const QString& name) const
{
    return QStringLiteral("ROLLBACK TRANSACTION ") + name;
}

QString SqlServerDialect::ReleaseSql(const QString&) const
{
    // Transact-SQL has no statement to release a savepoint; it lasts until the transaction ends.
    return QString();
}

QString SqlServerDialect::InsertSql(const QString& table, const QStringList& columns, const QStringList& values,
                                    const QString& identityColumn) const
{
    if (identityColumn.isEmpty())
        return SqlDialect::InsertSql(table, columns, values, identityColumn);
    // OUTPUT has to stand between the column list and VALUES: table T, column A and identity ID
    // give "INSERT INTO T (A) OUTPUT INSERTED.ID VALUES (:A)".
    return QStringLiteral("INSERT INTO %1 (%2) OUTPUT INSERTED.%3 VALUES (%4)")
        .arg(table, columns.join(QStringLiteral(", ")), identityColumn, values.join(QStringLiteral(", ")));
}

Variant SqlServerDialect::InsertedIdentity(QSqlQuery& query) const
{
    QVariant id;
    // Without a row, id stays an invalid QVariant, its conversion fails and the result is an empty
    // Variant. The value is copied out before finish() discards the result.
    if (query.next())
        id = query.value(0);
    query.finish();
    bool ok = false;
    const qint64 n = id.toLongLong(&ok);
    return ok ? Variant((long long)n) : Variant();
}

// Row counts reported, and date texts read day, month, year.
QStringList SqlServerDialect::SessionSql() const
{
    // With dmy, '03/04/2024' means 3 April.
    return {QStringLiteral("SET NOCOUNT OFF"), QStringLiteral("SET DATEFORMAT dmy")};
}

// The text is cast first: a text column of the old kind cannot take '+'.
QString SqlServerDialect::AppendLineSql(const QString& column, const QString& value) const
{
    return QStringLiteral("CAST(%1 AS NVARCHAR(MAX)) + CHAR(13) + CHAR(10) + %2").arg(column, value);
}
