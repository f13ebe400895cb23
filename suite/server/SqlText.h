#pragma once
// Reading SQL text the way the server needs it: named parameters (:NAME) outside literals and
// comments turned into positional markers, the tables a statement reads, and the check that a
// client's text is one read-only SELECT.
#include <QString>
#include <QStringList>

namespace sqltext {

struct TPositional {
    QString Sql;          // each :NAME replaced by ?
    QStringList Names;    // in order of appearance, repeated names repeated
};

// Raises EServerRefusal for an unterminated literal, quoted name or comment.
TPositional ToPositional(const QString& sql);

// The tables named after FROM and JOIN (subqueries included), upper case, in order.
QStringList TablesOf(const QString& sql);

// sql with each table after FROM or JOIN that isTable accepts and that names no schema written
// as schema.table.
QString QualifyTables(const QString& sql, const QString& schema, bool (*isTable)(const QString&));

// Empty when sql is a single read-only SELECT a client may send; otherwise why it is refused.
// Comments are refused outright (one could hide a second statement from a reader that does not
// parse them as the database does), and so are names the server keeps to itself.
QString RefusalOfClientSelect(const QString& sql);

// The same statement token by token: blanks and line breaks between tokens, and the letter case
// of words and names, do not count; literals must match exactly.
bool SameStatement(const QString& a, const QString& b);

} // namespace sqltext
