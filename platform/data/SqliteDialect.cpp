/*
 * Prepares an SQLite connection and translates between SQLite's loose typing and the program's
 * field types. Configure sets the file and options before opening, and Opened adds the missing SQL
 * functions once the connection has a handle. For a result, ColumnTypes takes the statement handle
 * out of QtSql, asks sqlite3 itself for each declared type and turns the text into a field type.
 * Columns without a usable declaration are left for readResult to type from their values.
 */
#include "data/SqliteDialect_p.h"

#include "data/SDatabase.h"
#include "data/SqlSupport_p.h"
#include "rtl/Exception.h"
#include "rtl/TStringList.h"
#include "rtl/WindowsPath.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

namespace {

using DeclTypeFn = const char* (*)(void*, int);

DeclTypeFn sqliteDeclType()
{
    // Looked up once and kept, null included; ColumnTypes raises if the function was not found.
    static const DeclTypeFn fn = [] {
        QLibrary lib(QStringLiteral("sqlite3"), 0);
        return reinterpret_cast<DeclTypeFn>(lib.resolve("sqlite3_column_decltype"));
    }();
    return fn;
}

void* sqliteStatement(const QSqlQuery& query)
{
    const QSqlResult* result = query.result();
    if (!result)
        return nullptr;
    // QtSql hands out the statement as a variant holding a pointer. The type name is compared
    // before the cast, and another driver's result yields null.
    const QVariant h = result->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<void* const*>(h.constData());
}


int sizeIn(const QString& decl)
{
    // Takes the first number after an opening bracket: "VARCHAR(40)" gives 40, "DECIMAL(10,2)"
    // gives 10, and "TEXT" or "VARCHAR(MAX)" gives 0.
    static const QRegularExpression re(QStringLiteral("\\(\\s*(\\d+)"));
    const auto m = re.match(decl);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// SQLite keeps the declared type of each table column; QtSql folds most of them to text, so
// it is read from the statement through the same libsqlite3 the driver uses.
SqlColumnType fromSqliteDecl(const QString& declared)
{
    const QString d = declared.trimmed().toUpper();
    if (d.isEmpty())
        return {};
    const int n = sizeIn(d);
    // The tests run from special to general and their order counts. BIGINT and SMALLINT also
    // contain INT, so they are sorted out inside this branch first.
    if (d.contains(QLatin1String("INT"))) {
        if (d.startsWith(QLatin1String("BIGINT")) || d.startsWith(QLatin1String("INT8")))
            return {ftLargeint, 0};
        if (d.startsWith(QLatin1String("SMALLINT")) || d.startsWith(QLatin1String("INT2"))
            || d.startsWith(QLatin1String("TINYINT")))
            return {ftSmallint, 0};
        return {ftInteger, 0};
    }
    if (d.startsWith(QLatin1String("DECIMAL")) || d.startsWith(QLatin1String("NUMERIC"))
        || d.startsWith(QLatin1String("NUMBER")) || d.startsWith(QLatin1String("MONEY")))
        return {ftFMTBcd, 0};
    if (d.startsWith(QLatin1String("REAL")) || d.startsWith(QLatin1String("FLOAT"))
        || d.startsWith(QLatin1String("DOUBLE")))
        return {ftFloat, 0};
    // Must come before the TIME test below, whose prefix also fits TIMESTAMP.
    if (d.startsWith(QLatin1String("TIMESTAMP")) || d.startsWith(QLatin1String("DATETIME")))
        return {ftTimeStamp, 0};
    if (d == QLatin1String("DATE"))
        return {ftDate, 0};
    if (d.startsWith(QLatin1String("TIME")))
        return {ftTime, 0};
    if (d.startsWith(QLatin1String("BOOL")))
        return {ftBoolean, 0};
    // Stands ahead of the text tests because VARBINARY(16) contains VAR and has a size, and would
    // otherwise become a wide string.
    if (d.contains(QLatin1String("BLOB")) || d.contains(QLatin1String("BINARY"))
        || d.startsWith(QLatin1String("BYTEA")))
        return {ftBlob, 0};
    const bool varying = d.contains(QLatin1String("VAR")) || d.contains(QLatin1String("VARYING"));
    // VARCHAR(40) gives ftWideString of 40 and CHAR(8) gives ftFixedWideChar of 8. Without a size
    // both fall through to ftMemo.
    if (n > 0 && (varying || d.contains(QLatin1String("CHAR"))))
        return {varying ? ftWideString : ftFixedWideChar, n};
    if (d.contains(QLatin1String("CHAR")) || d.contains(QLatin1String("TEXT"))
        || d.contains(QLatin1String("CLOB")))
        return {ftMemo, 0};
    return {};
}

} // namespace

void SqliteDialect::Configure(QSqlDatabase& db, const TStringList& params, const SDatabase& owner) const
{
    const QString database = params.Values(QStringLiteral("DATABASE")).trimmed();
    if (database.isEmpty())
        owner.DatabaseError(QStringLiteral("DriverID SQLite needs DATABASE, the database file"));
    const QString path = MapWindowsPath(database);
    const QString folder = QFileInfo(path).absolutePath();
    // SQLite creates a missing database file but not its folder. mkpath also succeeds when the
    // folder exists already.
    if (!QDir().mkpath(folder))
        owner.DatabaseError(QStringLiteral("Cannot create the folder '%1' of the database file").arg(folder));
    db.setDatabaseName(path);
    // The timeout is in milliseconds: a statement that meets another connection's lock retries for
    // up to 5 seconds before it fails.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
}

void SqliteDialect::Opened(const QSqlDatabase& db) const
{
    sqlsupport::installSqliteFunctions(db);
}

std::vector<SqlColumnType> SqliteDialect::ColumnTypes(const QSqlQuery& query) const
{
    void* stmt = sqliteStatement(query);
    const DeclTypeFn declType = sqliteDeclType();
    if (!stmt || !declType)
        throw EDatabaseError(QStringLiteral("The column types of an SQLite result cannot be read"));
    std::vector<SqlColumnType> types;
    const int columns = query.record().count();
    for (int c = 0; c < columns; ++c) {
        // sqlite3 returns null for an expression such as COUNT(*), which has no declared type.
        const char* d = declType(stmt, c);
        types.push_back(fromSqliteDecl(d ? QString::fromUtf8(d) : QString()));
    }
    return types;
}

// SQLite stores dates as text: the wall-clock digits.
QVariant SqliteDialect::DateValue(TDateTime value, TFieldType declared) const
{
    // dateTimeValue reads these same text forms back when the column is fetched.
    return sqlsupport::isoText(value, declared);
}

Variant SqliteDialect::InsertedIdentity(QSqlQuery& query) const
{
    bool ok = false;
    const qint64 n = query.lastInsertId().toLongLong(&ok);
    // Without a usable row id the result is an empty Variant rather than 0, so callers can tell
    // the two apart.
    return ok ? Variant((long long)n) : Variant();
}
