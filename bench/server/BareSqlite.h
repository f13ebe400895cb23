#pragma once
// The floors of the movement benchmark: the same statements run bare on the same SQLite file
// through the sqlite3 library, rows kept as a program would keep them (text as QString).
#include <QString>
#include <QVariant>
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

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_lookUp = nullptr;
    std::vector<std::vector<QVariant>> m_rows;
};
