#pragma once
// What differs between the database engines a connection reaches, one class per engine (as
// Qt keeps one driver class per database): how the connection settings reach the driver, the
// column types a result reports, how a date parameter is sent, savepoints, how a new row's
// server number comes back, the session statements, and the few statement texts the suite
// spells per engine. A connection finds its dialect by its DriverID, without regard to case.
#include "data/DataTypes.h"
#include "rtl/Types.h"
#include "rtl/Variant.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class QSqlDatabase;
class QSqlQuery;
class SDatabase;
class TStringList;

// A column's type as the driver describes it, before the connection's map rules.
struct SqlColumnType {
    TFieldType type = ftUnknown;
    int size = 0;
};

class SqlDialect {
public:
    virtual ~SqlDialect() = default;

    // The DriverID as the suite spells it: "SQLite", "PG", "MSSQL", "ORA".
    virtual QString DriverId() const = 0;
    // The Qt driver that reaches the engine.
    virtual QString QtDriver() const = 0;
    // Hands the connection settings (SERVER, DATABASE, USER_NAME, PASSWORD ...) to the driver;
    // a setting the engine cannot use raises EDatabaseError through owner.
    virtual void Configure(QSqlDatabase& db, const TStringList& params, const SDatabase& owner) const = 0;
    // Right after the driver opened the connection; raises EDatabaseError on failure.
    virtual void Opened(const QSqlDatabase& db) const;

    // The native type of each column of the active result; ftUnknown where the driver cannot
    // tell (expressions).
    virtual std::vector<SqlColumnType> ColumnTypes(const QSqlQuery& query) const = 0;
    // Whether an expression column takes the type of its values (SQLite values carry their own).
    virtual bool TypesFromValues() const { return false; }
    // The value bound for a date, time or date-time parameter.
    virtual QVariant DateValue(TDateTime value, TFieldType declared) const;

    virtual QString SavepointSql(const QString& name) const;
    virtual QString RollbackToSql(const QString& name) const;
    // Empty where the engine releases savepoints by itself.
    virtual QString ReleaseSql(const QString& name) const;

    // Whether the engine numbers identity columns itself; where it does not, the client sends
    // the column's value.
    virtual bool NumbersIdentity() const { return true; }
    // The INSERT of a row whose identityColumn (empty: none) the server numbers, written so
    // that InsertedIdentity can read the number back.
    virtual QString InsertSql(const QString& table, const QStringList& columns, const QStringList& values,
                              const QString& identityColumn) const;
    // The number the server gave the row of the INSERT just run on query (Empty when unknown).
    // Whole: the caller decides whether it fits its field.
    virtual Variant InsertedIdentity(QSqlQuery& query) const;

    // Statements the suite runs on a connection as soon as it connects.
    virtual QStringList SessionSql() const { return {}; }
    // The pair around a statement whose affected-row count is read (empty where counts are
    // always reported): before, and after.
    virtual QString RowCountsOnSql() const { return {}; }
    virtual QString RowCountsOffSql() const { return {}; }
    // The expression that appends a line (carriage return, line feed, value) to a text column.
    virtual QString AppendLineSql(const QString& column, const QString& value) const;

    // The dialect of a DriverID (any letter case); nullptr when none is known.
    static const SqlDialect* Find(const QString& driverId);
    // The DriverIDs known, for error texts.
    static QStringList Known();
};
