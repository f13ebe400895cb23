#pragma once
// The statement behind SQuery and TADQuery: its connection, SQL lines, the parameters found in
// them, and one prepared QSqlQuery reused while the text and the connection stay the same.
#include "rtl/TStringList.h"
#include "data/TParams.h"

#include <QString>
#include <QStringList>
#include <memory>

class QSqlQuery;
class RecordStore;
class SDatabase;
class TFieldDefs;

class SqlCommand {
public:
    SqlCommand();
    ~SqlCommand();
    SqlCommand(const SqlCommand&) = delete;
    SqlCommand& operator=(const SqlCommand&) = delete;

    SDatabase* database() const { return m_db; }
    void setDatabase(SDatabase* db);

    TStringList& sql() { return m_sql; }
    // The parameters of the current text; re-parsed when the text changed, keeping the values
    // of the parameters whose names stay.
    TParams& params();

    // Runs the statement and reads all its rows.
    void open(TFieldDefs& defs, RecordStore& rows, const QString& errorPrefix);
    // Runs the statement; returns the rows it affected.
    int exec(const QString& errorPrefix);
    int rowsAffected() const { return m_rowsAffected; }

    void prepare(const QString& errorPrefix);
    void unprepare() { release(); }
    bool prepared() const { return bool(m_query); }

    // Told by the connection: it closes (the prepared statement goes) or is being freed.
    void release();
    void databaseGone();

private:
    QSqlQuery& ready(const QString& errorPrefix, bool bind = true);
    // On a recording connection: hands the text to the monitor and returns true.
    bool recorded(const QString& errorPrefix);
    SDatabase& requireDatabase(const QString& errorPrefix) const;

    SDatabase* m_db = nullptr;
    TStringList m_sql;
    TParams m_params;
    QString m_parsedText;
    bool m_parsed = false;
    std::unique_ptr<QSqlQuery> m_query;
    QString m_preparedText;
    QStringList m_markers;
    int m_rowsAffected = -1;
};
