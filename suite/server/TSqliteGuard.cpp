/*
 * Hooks SQLite's authorizer and progress callbacks onto a connection Qt has already opened, and
 * keeps their shared state in one heap object whose address SQLite holds. Begin sets the mode and
 * deadline for the next statement. While it is compiled the authorizer judges each access, and
 * while it runs the progress callback decides whether to go on. The caller then reads Refusal and
 * TimedOut, and calls End last, because End wipes both. The stop flag is shared by the whole
 * process and is untouched by Begin and End.
 */
#include "suite/server/TSqliteGuard.h"

#include "rtl/Exception.h"
#include "suite/server/ClientTables.h"
#include "suite/server/ServerSchema.h"

#include <QVariant>
#include <QSqlDriver>
#include <atomic>
#include <sqlite3.h>

namespace {

std::atomic<bool> g_stop{false};
// A signal handler may only touch atomics that take no lock, so a platform where this flag would
// need one must fail to build.
static_assert(std::atomic<bool>::is_always_lock_free);

using Clock = std::chrono::steady_clock;

} // namespace

struct TSqliteGuard::State {
    sqlite3* handle = nullptr;
    bool client = false;
    bool limited = false;
    Clock::time_point deadline;
    bool timedOut = false;
    // Holds the reason for the first denial since Begin; empty means nothing was denied.
    QString refusal;

    // Keeps only the first reason, since that one made the statement fail. SQLITE_DENY makes
    // SQLite abandon the compilation with an error.
    int refuse(const QString& why)
    {
        if (refusal.isEmpty())
            refusal = why;
        return SQLITE_DENY;
    }

    // SQLite calls this while it compiles a statement, not for each row, so Begin must have set
    // the client flag before the statement is prepared. Unused arguments arrive as null pointers,
    // and inner is the innermost view or trigger whose body makes the access.
    int authorize(int action, const char* a1, const char* a2, const char* db, const char* inner)
    {
        if (!client)
            return SQLITE_OK;
        const QString x = QString::fromUtf8(a1 ? a1 : "");
        const QString y = QString::fromUtf8(a2 ? a2 : "");
        const QString schema = QString::fromUtf8(db ? db : "");
        const QString view = QString::fromUtf8(inner ? inner : "");
        switch (action) {
        case SQLITE_SELECT:
        case SQLITE_RECURSIVE:
            return SQLITE_OK;
        case SQLITE_FUNCTION:
            // For this action SQLite passes the function's name in the second argument; the first
            // is null.
            if (clienttables::IsAllowedFunction(y))
                return SQLITE_OK;
            return refuse(QStringLiteral("La consulta usa la función \"%1\", que no está a su alcance").arg(y));
        case SQLITE_READ:
            return read(x, y, schema, view);
        case SQLITE_PRAGMA:
            return refuse(QStringLiteral("La consulta usa el pragma \"%1\", que no está a su alcance").arg(x));
        // Whatever is not listed above is denied, which covers inserts, updates, schema changes,
        // attachments and transactions. A new kind of access has to be allowed here explicitly.
        default:
            return refuse(x.isEmpty() ? QStringLiteral("La consulta solo puede leer")
                                      : QStringLiteral("La consulta solo puede leer: no puede tocar \"%1\"").arg(x));
        }
    }

    int read(const QString& table, const QString& column, const QString& schema, const QString& view)
    {
        const bool fromScope = !view.isEmpty() && clienttables::IsCompanyTable(view);
        // SQLite reports an empty column when a table is used without reading a column, as in
        // SELECT COUNT(*), and ROWID for the row number. Other columns must be declared in the
        // schema, or be the scope table's COD_EMPR.
        const bool columnKnown = [&] {
            if (column.isEmpty() || column.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0)
                return true;
            if (table.compare(clienttables::ScopeTable(), Qt::CaseInsensitive) == 0)
                return column.compare(QLatin1String("COD_EMPR"), Qt::CaseInsensitive) == 0;
            const TTableDef* def = serverschema::FindTable(table);
            return def && def->FindColumn(column);
        }();
        // For a company table X, a client's FROM X resolves to the temporary view (temp, no inner
        // view), whose body then reads main's X with X as inner view; both pass. Writing main.X
        // directly arrives as main with no inner view and is refused.
        bool allowed = false;
        if (clienttables::IsCompanyTable(table))
            // The scope view itself (temp), or the table under it (main) as the view reads it.
            allowed = (schema == QLatin1String("temp") && view.isEmpty()) ||
                      (schema == QLatin1String("main") && view.compare(table, Qt::CaseInsensitive) == 0);
        else if (clienttables::IsOpenTable(table))
            // A table joined but none of its columns read comes without its schema.
            allowed = schema == QLatin1String("main") || (schema.isEmpty() && column.isEmpty());
        else if (table.compare(clienttables::ScopeTable(), Qt::CaseInsensitive) == 0)
            allowed = schema == QLatin1String("temp") && fromScope;
        if (allowed && columnKnown)
            return SQLITE_OK;
        return refuse(QStringLiteral("La consulta lee \"%1\", que no está a su alcance")
                          .arg(schema.isEmpty() || schema == QLatin1String("main") || schema == QLatin1String("temp")
                                   ? table
                                   : schema + QLatin1Char('.') + table));
    }

    // A nonzero result makes SQLite interrupt the running statement. A stop request is tested
    // first and leaves timedOut false, so the caller can tell it from an expired limit.
    int progress()
    {
        if (g_stop.load(std::memory_order_relaxed))
            return 1;
        if (limited && Clock::now() > deadline) {
            timedOut = true;
            return 1;
        }
        return 0;
    }
};

namespace {

int authorizer(void* p, int action, const char* a1, const char* a2, const char* db, const char* inner)
{
    return static_cast<TSqliteGuard::State*>(p)->authorize(action, a1, a2, db, inner);
}

int progressHandler(void* p)
{
    return static_cast<TSqliteGuard::State*>(p)->progress();
}

} // namespace

TSqliteGuard::TSqliteGuard(const QSqlDatabase& db) : d(std::make_unique<State>())
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    // The type name is compared before the cast because the variant's raw data is read as a
    // sqlite3 pointer; the wrong type there would be undefined behaviour.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0 || !*static_cast<sqlite3* const*>(v.constData()))
        throw EDatabaseError(QStringLiteral("La conexión no es de SQLite"));
    d->handle = *static_cast<sqlite3* const*>(v.constData());
    sqlite3_set_authorizer(d->handle, authorizer, d.get());
    // Every thousand virtual-machine steps: cheap next to the rows they make.
    sqlite3_progress_handler(d->handle, 1000, progressHandler, d.get());
}

TSqliteGuard::~TSqliteGuard()
{
    // SQLite still holds the address of the state, so the hooks must go before it is freed. The
    // connection must therefore still be open when the guard is destroyed.
    sqlite3_set_authorizer(d->handle, nullptr, nullptr);
    sqlite3_progress_handler(d->handle, 0, nullptr, nullptr);
}

void TSqliteGuard::Begin(std::chrono::milliseconds limit, bool client)
{
    d->client = client;
    d->limited = limit.count() > 0;
    // The deadline is fixed once, here: with a limit of 2000 ms, it is two seconds after Begin,
    // however many statements run before End.
    d->deadline = Clock::now() + limit;
    d->timedOut = false;
    d->refusal.clear();
}

void TSqliteGuard::End()
{
    // Why a query stopped belongs to that query: the server's next own statement starts clean.
    d->client = false;
    d->limited = false;
    d->timedOut = false;
    d->refusal.clear();
}

QString TSqliteGuard::Refusal() const { return d->refusal; }
bool TSqliteGuard::TimedOut() const { return d->timedOut; }
bool TSqliteGuard::FileMoved() const
{
    int moved = 0;
    // A failed file control counts as not moved, so only a definite answer from SQLite reports a
    // lost file.
    return sqlite3_file_control(d->handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved;
}

bool TSqliteGuard::StopRequested() { return g_stop.load(); }
void TSqliteGuard::RequestStop() { g_stop.store(true); }
void TSqliteGuard::ClearStop() { g_stop.store(false); }
