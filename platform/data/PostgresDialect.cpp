/*
 * Adapts the shared SQL layer to PostgreSQL: it splits SERVER into host and port, maps result
 * columns to field types and passes dates as text. For an insert with an identity column,
 * InsertSql and InsertedIdentity work as a pair: the first adds a RETURNING clause and the second
 * reads the row it yields.
 */
#include "data/PostgresDialect_p.h"

#include "data/SDatabase.h"
#include "data/SqlSupport_p.h"
#include "rtl/HostPort.h"
#include "rtl/TStringList.h"

#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// PostgreSQL reports the type's oid.
SqlColumnType fromPgOid(int oid, int length)
{
    switch (oid) {
    case 16: return {ftBoolean, 0};
    case 17: return {ftBlob, 0};
    case 18: return {ftFixedWideChar, 1};
    case 19: return {ftWideString, 63};
    case 20: return {ftLargeint, 0};
    case 21: return {ftSmallint, 0};
    case 23: case 26: return {ftInteger, 0};
    case 25: return {ftMemo, 0};
    case 700: case 701: return {ftFloat, 0};
    case 790: return {ftCurrency, 0};
    // A positive length keeps the column a string, so length 20 gives a string field of 20.
    // Without one the text has no known bound and becomes a memo.
    case 1042: return length > 0 ? SqlColumnType{ftFixedWideChar, length} : SqlColumnType{ftMemo, 0};
    case 1043: return length > 0 ? SqlColumnType{ftWideString, length} : SqlColumnType{ftMemo, 0};
    case 1082: return {ftDate, 0};
    case 1083: case 1266: return {ftTime, 0};
    case 1114: case 1184: return {ftTimeStamp, 0};
    case 1700: return {ftFMTBcd, 0};
    default: return {};
    }
}

} // namespace

void PostgresDialect::Configure(QSqlDatabase& db, const TStringList& params, const SDatabase& owner) const
{
    const QString server = params.Values(QStringLiteral("SERVER")).trimmed();
    const std::optional<THostPort> address = ParseHostPort(server);
    if (!address)
        owner.DatabaseError(server.startsWith(QLatin1Char('[')) ? QStringLiteral("SERVER '%1' is not host[:port]").arg(server)
                                                                : QStringLiteral("SERVER '%1' has no valid port after ':'").arg(server));
    // DatabaseError throws, so address holds a value from here on. A port of 0 leaves the driver's
    // default in force.
    const QString host = address->Host;
    if (address->Port)
        db.setPort(address->Port);
    db.setHostName(host);
    db.setDatabaseName(params.Values(QStringLiteral("DATABASE")).trimmed());
    // Without a limit, an unreachable server could keep the caller waiting much longer than these
    // ten seconds.
    db.setConnectOptions(QStringLiteral("connect_timeout=10"));
}

std::vector<SqlColumnType> PostgresDialect::ColumnTypes(const QSqlQuery& query) const
{
    const QSqlRecord rec = query.record();
    std::vector<SqlColumnType> types;
    for (int c = 0; c < rec.count(); ++c)
        types.push_back(fromPgOid(rec.field(c).typeID(), rec.field(c).length()));
    return types;
}

// A text literal keeps the wall-clock value: PostgreSQL casts it to the column's type without
// a time-zone shift.
QVariant PostgresDialect::DateValue(TDateTime value, TFieldType declared) const
{
    return sqlsupport::isoText(value, declared);
}

QString PostgresDialect::InsertSql(const QString& table, const QStringList& columns, const QStringList& values,
                                   const QString& identityColumn) const
{
    QString sql = SqlDialect::InsertSql(table, columns, values, identityColumn);
    if (!identityColumn.isEmpty())
        sql += QStringLiteral(" RETURNING ") + identityColumn;
    return sql;
}

Variant PostgresDialect::InsertedIdentity(QSqlQuery& query) const
{
    QVariant id;
    // Without a row, id stays an invalid QVariant, toLongLong reports failure and the result is an
    // empty Variant. The value is read before finish(), which gives up the result set.
    if (query.next())
        id = query.value(0);
    query.finish();
    bool ok = false;
    const qint64 n = id.toLongLong(&ok);
    return ok ? Variant((long long)n) : Variant();
}
