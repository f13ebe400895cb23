#include "BareSqlite.h"

#include <sqlite3.h>
#include <stdexcept>

BareSqlite::BareSqlite(const QString& file)
{
    if (sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open the database");
}

BareSqlite::~BareSqlite()
{
    sqlite3_finalize(m_lookUp);
    sqlite3_close(m_db);
}

int BareSqlite::ReadAll(const QString& sql, int company)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    sqlite3_bind_int(st, 1, company);
    m_rows.clear();
    const int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<QVariant> row;
        row.reserve(size_t(columns));
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: row.emplace_back(qint64(sqlite3_column_int64(st, i))); break;
            case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(st, i)); break;
            case SQLITE_NULL: row.emplace_back(); break;
            default:
                row.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                                   sqlite3_column_bytes(st, i)));
            }
        }
        m_rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    return int(m_rows.size());
}

void BareSqlite::PrepareLookUp(const QString& sql)
{
    sqlite3_finalize(m_lookUp);
    m_lookUp = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &m_lookUp, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
}

int BareSqlite::LookUp(int company, const QString& code)
{
    sqlite3_reset(m_lookUp);
    sqlite3_bind_int(m_lookUp, 1, company);
    const QByteArray utf8 = code.toUtf8();
    sqlite3_bind_text(m_lookUp, 2, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    int rows = 0;
    while (sqlite3_step(m_lookUp) == SQLITE_ROW) {
        QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_lookUp, 2)));
        rows += name.isNull() ? 0 : 1;
    }
    return rows;
}
