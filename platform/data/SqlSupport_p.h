#pragma once
// What SDatabase, SQuery and TADQuery share on top of QtSql (what differs per engine lives in
// SqlDialect): values between Variant and QVariant, reading a result into field definitions and
// rows under the connection's map rules, and statement texts that name columns safely.
#include "data/DataTypes.h"
#include "rtl/Types.h"
#include "rtl/Variant.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class QSqlQuery;
class QSqlDatabase;
class RecordStore;
class TFieldDefs;
class TParams;

struct TMapRule;
struct SqlColumnType;
class SqlDialect;

namespace sqlsupport {

TDateTime fromQDateTime(const QDateTime& value);
TDateTime fromQDate(const QDate& value);
TDateTime fromQTime(const QTime& value);
QDateTime toQDateTime(TDateTime value);

// The value to bind for a parameter of the given declared type (ftUnknown: by the value's
// own type). Null and Empty bind as null.
QVariant toSqlValue(const Variant& value, TFieldType declared, const SqlDialect& dialect);

// Binds the parameter of each '?' marker, in order; a marker without a parameter of that name
// raises EDatabaseError "Parameter '<name>' not found".
void bindMarkers(QSqlQuery& query, const QStringList& markers, const TParams& params,
                 const SqlDialect& dialect, const QString& errorPrefix);

// Fills defs and rows from the active result of query (which is read to its end).
void readResult(QSqlQuery& query, const SqlDialect& dialect, const std::vector<TMapRule>& rules,
                TFieldDefs& defs, RecordStore& rows);

// The driver's message of the last error of query or db, with secret removed wherever it
// appears (drivers sometimes echo parts of the connection settings).
QString errorText(const QSqlQuery& query, const QString& secret);
QString errorText(const QSqlDatabase& db, const QString& secret);
QString scrub(QString text, const QString& secret);

// An identifier (column or table, "schema.table" allowed) checked to be plain letters, digits
// and '_', so no outside text reaches a statement; anything else raises EDatabaseError. It
// stays unquoted: quoting would make PostgreSQL see the case of names it folds.
QString checkedIdentifier(const QString& name);

// SQL functions the suite's statements use that SQLite lacks: CHR(n), the character of code n
// (the error log joins lines with CHR(13)||CHR(10)). Raises EDatabaseError when they cannot be
// installed.
void installSqliteFunctions(const QSqlDatabase& db);

// A date-time as "yyyy-mm-dd hh:nn:ss.zzz" (only the date or the time part for those types).
QString isoText(TDateTime value, TFieldType declared);

// ODBC: a connection-string value in braces, so that a ';' in it cannot add a keyword; the
// column types from the SQL type codes the driver reports.
QString odbcValue(const QString& value);
std::vector<SqlColumnType> odbcColumnTypes(const QSqlQuery& query);

} // namespace sqlsupport
