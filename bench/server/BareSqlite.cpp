/*
 * Runs statements on one SQLite file by two routes, a QtSql connection and a plain sqlite3 handle,
 * both opened read-only by the constructor and held until the destructor. ReadAll and ReadAllQt
 * prepare afresh on each call and share m_rows, so each replaces the rows kept by the other.
 * Look-ups are split in two: PrepareLookUp must come before LookUp, and PrepareLookUpQt before
 * LookUpQt. Failures to open or prepare are thrown as std::runtime_error.
 */
#include "BareSqlite.h"

#include <QSqlRecord>

#include <QSqlDatabase>
#include <QSqlError>
#include <sqlite3.h>
#include <stdexcept>

// QtSql registers connections by name for the whole process, and this name is fixed, so only one
// object may exist at a time.
BareSqlite::BareSqlite(const QString& file) : m_connection(QStringLiteral("bare-sqlite-floor"))
{
    if (sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open the database");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        throw std::runtime_error(db.lastError().text().toStdString());
}

BareSqlite::~BareSqlite()
{
    // The statement goes before its handle, because sqlite3_close refuses while one is open.
    // Finalizing null does nothing, so a look-up never prepared is fine.
    sqlite3_finalize(m_lookUp);
    sqlite3_close(m_db);
    // The query must be gone before removeDatabase, which expects no query or handle still using
    // the connection.
    m_lookUpQt.reset();
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

int BareSqlite::ReadAllQt(const QString& sql, int company)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Tells QtSql that rows are read once in order, so it need not cache them for moving back.
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw std::runtime_error(q.lastError().text().toStdString());
    q.addBindValue(company);
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
    m_rows.clear();
    const int columns = q.record().count();
    while (q.next()) {
        std::vector<QVariant> row;
        row.reserve(size_t(columns));
        for (int i = 0; i < columns; ++i)
            row.push_back(q.value(i));
        m_rows.push_back(std::move(row));
    }
    return int(m_rows.size());
}

void BareSqlite::PrepareLookUpQt(const QString& sql)
{
    m_lookUpQt = std::make_unique<QSqlQuery>(QSqlDatabase::database(m_connection, false));
    m_lookUpQt->setForwardOnly(true);
    if (!m_lookUpQt->prepare(sql))
        throw std::runtime_error(m_lookUpQt->lastError().text().toStdString());
}

int BareSqlite::LookUpQt(int company, const QString& code)
{
    QSqlQuery& q = *m_lookUpQt;
    // QtSql counts positions from 0, while sqlite3 in LookUp counts from 1.
    q.bindValue(0, company);
    q.bindValue(1, code);
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
    int rows = 0;
    // Counts rows whose third column is not null, so the statement needs at least three columns.
    // Reading the value makes the text part of the measured work.
    while (q.next())
        rows += q.value(2).toString().isNull() ? 0 : 1;
    q.finish();
    return rows;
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
            // SQLite gives each value its own type, so the choice is made per cell and not once
            // per column.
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
    // A statement that has been stepped takes no new bindings until it is reset.
    sqlite3_reset(m_lookUp);
    sqlite3_bind_int(m_lookUp, 1, company);
    const QByteArray utf8 = code.toUtf8();
    // SQLITE_TRANSIENT makes sqlite3 take its own copy of the text.
    sqlite3_bind_text(m_lookUp, 2, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    int rows = 0;
    while (sqlite3_step(m_lookUp) == SQLITE_ROW) {
        // A NULL column yields a null pointer, which becomes a null QString and is not counted.
        QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_lookUp, 2)));
        rows += name.isNull() ? 0 : 1;
    }
    return rows;
}
