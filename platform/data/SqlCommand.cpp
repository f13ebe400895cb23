/*
 * Keeps a statement's text, parameters and prepared query in step with each other and with the
 * connection. Both open and exec first ask recorded(), which ends the call on a recording
 * connection; otherwise ready() parses, connects, prepares if needed and binds, and the statement
 * then runs. The connection keeps a list of attached commands, so a command attaches and detaches
 * itself as its database changes.
 */
#include "data/SqlCommand_p.h"

#include "data/RecordStore.h"
#include "data/SDatabase.h"
#include "data/SqlSupport_p.h"
#include "data/TFieldDefs.h"
#include "rtl/Exception.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// The lines as written: the list's text ends with a line break the statement does not need.
QString sentText(const QString& text)
{
    // Removes one line break at most: "SELECT 1\r\n" becomes "SELECT 1". Only the monitor gets
    // this form; the driver gets the parsed text.
    return text.endsWith(QLatin1String("\r\n")) ? text.chopped(2) : text;
}

} // namespace

SqlCommand::SqlCommand() = default;

SqlCommand::~SqlCommand()
{
    release();
    if (m_db)
        m_db->detach(this);
}

void SqlCommand::setDatabase(SDatabase* db)
{
    if (db == m_db)
        return;
    // The prepared query belongs to the old connection, so it goes before the pointer changes.
    release();
    if (m_db)
        m_db->detach(this);
    m_db = db;
    if (m_db)
        m_db->attach(this);
}

TParams& SqlCommand::params()
{
    const QString text = m_sql.Text();
    if (!m_parsed || text != m_parsedText) {
        TParams fresh;
        fresh.ParseSQL(text, true);
        // The old parameters are still needed here as the source of the values, so they are
        // replaced only afterwards. The assignment keeps the m_params object itself, so a TParams
        // reference stays usable while references to single parameters do not.
        fresh.AssignValues(m_params);
        m_params = std::move(fresh);
        m_parsedText = text;
        m_parsed = true;
    }
    return m_params;
}

SDatabase& SqlCommand::requireDatabase(const QString& errorPrefix) const
{
    if (!m_db)
        throw EDatabaseError(errorPrefix + QStringLiteral("Database is not set"));
    return *m_db;
}

void SqlCommand::prepare(const QString& errorPrefix)
{
    // A recording connection has no driver connection, and ready() would raise when asking for it.
    if (requireDatabase(errorPrefix).Recording())
        return;
    ready(errorPrefix, false);
}

QSqlQuery& SqlCommand::ready(const QString& errorPrefix, bool bind)
{
    SDatabase& db = requireDatabase(errorPrefix);
    const QString text = m_sql.Text();
    if (text.trimmed().isEmpty())
        throw EDatabaseError(errorPrefix + QStringLiteral("No SQL statement available"));
    // Brings m_params up to date with the text before the markers are bound from it.
    params();
    QSqlDatabase conn = db.Connection();
    if (!m_query || m_preparedText != text) {
        release();
        const TParsedSql parsed = TParams::Parse(text);
        auto q = std::make_unique<QSqlQuery>(conn);
        q->setForwardOnly(true);
        if (!q->prepare(parsed.Text))
            throw EDatabaseError(errorPrefix + sqlsupport::errorText(*q, db.Secret()));
        m_markers = parsed.Markers;
        m_preparedText = text;
        // Stored only once prepare succeeded, so after a failure prepared() stays false and the
        // next use tries again.
        m_query = std::move(q);
    }
    if (bind)
        sqlsupport::bindMarkers(*m_query, m_markers, m_params, db.Dialect(), errorPrefix);
    return *m_query;
}

bool SqlCommand::recorded(const QString& errorPrefix)
{
    SDatabase& db = requireDatabase(errorPrefix);
    if (!db.Recording())
        return false;
    const QString text = m_sql.Text();
    if (text.trimmed().isEmpty())
        throw EDatabaseError(errorPrefix + QStringLiteral("No SQL statement available"));
    params();
    if (!db.Connected())
        db.Open();
    db.Sent(sentText(text));
    m_rowsAffected = 0;
    return true;
}

void SqlCommand::open(TFieldDefs& defs, RecordStore& rows, const QString& errorPrefix)
{
    if (recorded(errorPrefix)) {
        defs.Clear();
        rows.Reset(0);
        return;
    }
    QSqlQuery& q = ready(errorPrefix);
    // Sent before running, so the monitor also sees a statement that then fails.
    m_db->Sent(sentText(m_preparedText));
    if (!q.exec())
        throw EDatabaseError(errorPrefix + sqlsupport::errorText(q, m_db->Secret()));
    if (!q.isSelect()) {
        q.finish();
        throw EDatabaseError(errorPrefix + QStringLiteral("The statement returns no result set"));
    }
    try {
        sqlsupport::readResult(q, m_db->Dialect(), m_db->MapRules(), defs, rows);
    } catch (const EDatabaseError& e) {
        // The result is finished before the error leaves, and the text is rebuilt to carry the
        // dataset's prefix.
        q.finish();
        throw EDatabaseError(errorPrefix + e.Message());
    }
    m_rowsAffected = rows.RowCount();
    q.finish();
}

int SqlCommand::exec(const QString& errorPrefix)
{
    if (recorded(errorPrefix))
        return 0;
    QSqlQuery& q = ready(errorPrefix);
    m_db->Sent(sentText(m_preparedText));
    if (!q.exec())
        throw EDatabaseError(errorPrefix + sqlsupport::errorText(q, m_db->Secret()));
    // Read before finish(), because an inactive query reports -1.
    m_rowsAffected = q.numRowsAffected();
    q.finish();
    return m_rowsAffected;
}

void SqlCommand::release()
{
    m_query.reset();
    m_preparedText.clear();
    m_markers.clear();
}

void SqlCommand::databaseGone()
{
    // No detach here: the connection itself is going away and makes this call.
    release();
    m_db = nullptr;
}
