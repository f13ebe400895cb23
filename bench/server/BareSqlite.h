#pragma once
// The floors of the movement benchmark: the same statements run bare on the same SQLite file,
// rows kept as a program would keep them (text as QString): through QtSql, the library the
// server reads with (a prepared QSqlQuery on a connection of its own), and through the
// sqlite3 library itself.
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class BareSqlite {
public:
    explicit BareSqlite(const QString& file);
    ~BareSqlite();
    BareSqlite(const BareSqlite&) = delete;
    BareSqlite& operator=(const BareSqlite&) = delete;

    // Runs `sql` with `company` bound to its one parameter and keeps every row; the row count.
    int ReadAll(const QString& sql, int company);
    // Prepares `sql` once; LookUp then binds the company and the code and reads the one row.
    void PrepareLookUp(const QString& sql);
    int LookUp(int company, const QString& code);

    // The same through QtSql.
    int ReadAllQt(const QString& sql, int company);
    void PrepareLookUpQt(const QString& sql);
    int LookUpQt(int company, const QString& code);

private:
    QString m_connection;
    std::unique_ptr<QSqlQuery> m_lookUpQt;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_lookUp = nullptr;
    std::vector<std::vector<QVariant>> m_rows;
};
