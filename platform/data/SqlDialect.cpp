/*
 * Supplies the behaviour engines share unless their own class overrides it, and looks dialects up
 * by DriverID. The defaults use the SAVEPOINT statements, a plain INSERT that returns no number,
 * and || for joining text. Find and Known walk the same table, so a dialect listed there is both
 * found and named in error texts.
 */
#include "data/SqlDialect.h"

#include "data/OracleDialect_p.h"
#include "data/PostgresDialect_p.h"
#include "data/SqlServerDialect_p.h"
#include "data/SqliteDialect_p.h"
#include "data/SqlSupport_p.h"

#include <QSqlQuery>

void SqlDialect::Opened(const QSqlDatabase&) const {}

QVariant SqlDialect::DateValue(TDateTime value, TFieldType declared) const
{
    // The declared type decides what is sent: for 5 March 10:30, ftDate binds the date alone,
    // ftTime 10:30 alone, and other types both.
    const QDateTime dt = sqlsupport::toQDateTime(value);
    if (declared == ftDate)
        return dt.date();
    if (declared == ftTime)
        return dt.time();
    return dt;
}

QString SqlDialect::SavepointSql(const QString& name) const
{
    return QStringLiteral("SAVEPOINT ") + name;
}

QString SqlDialect::RollbackToSql(const QString& name) const
{
    return QStringLiteral("ROLLBACK TO SAVEPOINT ") + name;
}

QString SqlDialect::ReleaseSql(const QString& name) const
{
    return QStringLiteral("RELEASE SAVEPOINT ") + name;
}

QString SqlDialect::InsertSql(const QString& table, const QStringList& columns, const QStringList& values,
                              const QString&) const
{
    // Table T with columns A, B and values :A, :B gives "INSERT INTO T (A, B) VALUES (:A, :B)".
    // The one arg() call fills all places together, so a "%1" inside a value is not replaced.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

Variant SqlDialect::InsertedIdentity(QSqlQuery&) const
{
    return Variant();
}

QString SqlDialect::AppendLineSql(const QString& column, const QString& value) const
{
    return QStringLiteral("%1 || CHR(13)||CHR(10) || %2").arg(column, value);
}

namespace {

const SqlDialect* const* dialects()
{
    static const SqliteDialect sqlite;
    static const PostgresDialect pg;
    static const SqlServerDialect mssql;
    static const OracleDialect ora;
    // The closing nullptr ends both loops, so a new dialect goes before it. The objects are
    // static, so pointers handed out by Find outlive the call.
    static const SqlDialect* const all[] = {&sqlite, &pg, &mssql, &ora, nullptr};
    return all;
}

} // namespace

const SqlDialect* SqlDialect::Find(const QString& driverId)
{
    for (const SqlDialect* const* d = dialects(); *d; ++d)
        if (driverId.compare((*d)->DriverId(), Qt::CaseInsensitive) == 0)
            return *d;
    return nullptr;
}

QStringList SqlDialect::Known()
{
    QStringList ids;
    for (const SqlDialect* const* d = dialects(); *d; ++d)
        ids << (*d)->DriverId();
    return ids;
}
