#pragma once
// The application server's tables: names, columns with their kinds and sizes, keys. One
// description serves the DDL (SQLite and PostgreSQL), the column types a provider declares,
// and the check that a client's query names no table the server keeps to itself.
#include "data/DataTypes.h"

#include <QString>
#include <QStringList>
#include <vector>

enum class TColumnKind { SmallInt, Integer, Float, Text, LongText, DateTime, Blob, Identity };

struct TColumnDef {
    QString Name;          // upper case, as the DDL spells it
    TColumnKind Kind = TColumnKind::Text;
    int Size = 0;          // characters, for Text
    bool NotNull = false;
};

struct TTableDef {
    QString Name;
    std::vector<TColumnDef> Columns;
    QStringList PrimaryKey;
    std::vector<QStringList> Indexes;
    // Kept by the server for itself (users, password hashes, issued sessions): never readable
    // through a client's query.
    bool Private = false;

    const TColumnDef* FindColumn(const QString& name) const;   // without regard to case
};

namespace serverschema {

const std::vector<TTableDef>& Tables();
const TTableDef* FindTable(const QString& name);   // without regard to case

// CREATE TABLE IF NOT EXISTS and CREATE INDEX IF NOT EXISTS, spelled for the driver.
QStringList CreateStatements(const TTableDef& table, bool postgres);

TFieldType FieldType(TColumnKind kind);

} // namespace serverschema
