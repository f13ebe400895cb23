#pragma once
// What a client's own query text may read: the company tables (each seen only with the rows of
// the session user's companies) and the shared look-up tables. Everything else the server
// keeps to itself. The module's texts and what its query-by-example control writes read no
// other table.
#include <QString>
#include <QStringList>

namespace clienttables {

// Tables with a COD_EMPR column, read by clients only through the session's company scope.
const QStringList& CompanyTables();
// Tables every client may read whole (political divisions and countries).
const QStringList& OpenTables();
// The user-companies table the company scope is built on.
QString RightsTable();
// The connection's temporary table of the session user's companies, read by the scope views.
QString ScopeTable();
bool IsCompanyTable(const QString& name);
bool IsOpenTable(const QString& name);
// Functions a client text may call (lower case): text, null and aggregate helpers, LIKE.
bool IsAllowedFunction(const QString& name);

} // namespace clienttables
