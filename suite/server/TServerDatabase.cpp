#include "suite/server/TServerDatabase.h"

#include "rtl/DateTime.h"
#include "rtl/Exception.h"
#include "suite/server/ClientTables.h"
#include "suite/server/ServerErrors.h"
#include "suite/server/SqlText.h"
#include "suite/server/TSqliteGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QHostInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <atomic>
#include <chrono>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>

namespace {

std::atomic<int> g_connections{0};
std::mutex g_schemaMutex;
std::set<QString> g_schemaDone;   // databases whose schema this process has created

QString schemaKey(const TServerConfig& c)
{
    return c.IsPostgres() ? QStringLiteral("PG|%1|%2|%3|%4").arg(c.Host).arg(c.Port).arg(c.Database, c.Schema)
                          : QStringLiteral("SQLITE|") + QFileInfo(c.Database).absoluteFilePath();
}

const TColumnDef* findColumn(const QStringList& tables, const QString& name)
{
    for (const QString& t : tables)
        if (const TTableDef* def = serverschema::FindTable(t))
            if (const TColumnDef* c = def->FindColumn(name))
                return c;
    return nullptr;
}

const TProviderParam* findValue(const std::vector<TProviderParam>& values, const QString& name)
{
    for (const TProviderParam& p : values)
        if (p.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

TColumnKind kindOfMetaType(int type)
{
    switch (type) {
    case QMetaType::Short:
    case QMetaType::UShort: return TColumnKind::SmallInt;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long: return TColumnKind::Integer;
    case QMetaType::Double:
    case QMetaType::Float: return TColumnKind::Float;
    case QMetaType::QDateTime:
    case QMetaType::QDate: return TColumnKind::DateTime;
    case QMetaType::QByteArray: return TColumnKind::Blob;
    default: return TColumnKind::Text;
    }
}

// "yyyy-MM-dd", optionally followed by " HH:mm[:ss[.zzz]]" or "THH:mm...": read digit by digit,
// since QDateTime's reader looks up time zones and costs more than the rest of a row.
bool parseDateText(const QString& text, TDateTime& value)
{
    const QStringView s = QStringView(text).trimmed();
    int pos = 0;
    auto digits = [&](int n, int& out) {
        out = 0;
        for (int i = 0; i < n; ++i, ++pos) {
            if (pos >= s.size() || !s[pos].isDigit())
                return false;
            out = out * 10 + s[pos].digitValue();
        }
        return true;
    };
    auto sep = [&](char c) {
        if (pos < s.size() && s[pos] == QLatin1Char(c)) {
            ++pos;
            return true;
        }
        return false;
    };
    int y, mo, d, h = 0, mi = 0, sec = 0, ms = 0;
    if (!digits(4, y) || !sep('-') || !digits(2, mo) || !sep('-') || !digits(2, d))
        return false;
    if (pos < s.size()) {
        if (!sep(' ') && !sep('T'))
            return false;
        if (!digits(2, h) || !sep(':') || !digits(2, mi))
            return false;
        if (sep(':') && !digits(2, sec))
            return false;
        if (sep('.')) {
            int n = 0, frac = 0, scale = 100;
            while (pos < s.size() && s[pos].isDigit()) {
                if (n++ < 3) {
                    frac += s[pos].digitValue() * scale;
                    scale /= 10;
                }
                ++pos;
            }
            ms = frac;
        }
        if (pos != s.size())
            return false;
    }
    TDateTime date = 0, time = 0;
    if (!TryEncodeDate(y, mo, d, date) || !TryEncodeTime(h, mi, sec, ms, time))
        return false;
    value = ComposeDateTime(date, time);
    return true;
}

} // namespace

// A look-up runs the same statement for every line: its text is read, its tables found and
// the database's plan made once per connection, not on every call.
struct TServerDatabase::Statements {
    struct Entry {
        sqltext::TPositional positional;
        QStringList tables;
        QSqlQuery query;
        bool prepared = false;
    };
    std::unordered_map<QString, Entry> bySql;   // by the text as given; bounded all the same

    // `sql` as the caller gives it (its tables name the answer's columns), `run` as it runs.
    Entry& of(const QString& sql, const QString& run)
    {
        auto it = bySql.find(sql);
        if (it != bySql.end())
            return it->second;
        Entry e;
        e.positional = sqltext::ToPositional(run);
        e.tables = sqltext::TablesOf(sql);
        if (bySql.size() >= 64)
            bySql.clear();
        return bySql.emplace(sql, std::move(e)).first->second;
    }
};

TServerDatabase::TServerDatabase(const TServerConfig& config)
    : m_config(config), m_name(QStringLiteral("vnmzalpo-server-%1").arg(++g_connections))
{
    if (!IsPostgres() && m_config.Database.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("No se ha configurado el archivo de la base de datos del servidor"));
    QSqlDatabase db = QSqlDatabase::addDatabase(IsPostgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), m_name);
    if (IsPostgres()) {
        db.setDatabaseName(m_config.Database);
        if (!m_config.Host.isEmpty())
            db.setHostName(m_config.Host);
        if (m_config.Port > 0)
            db.setPort(m_config.Port);
        db.setUserName(m_config.User);
        db.setPassword(m_config.Password);
    } else {
        QDir().mkpath(QFileInfo(m_config.Database).absolutePath());
        db.setDatabaseName(m_config.Database);
        // The daemon and in-process servers may share the file: wait for a writer, not fail,
        // but not for ever.
        const qint64 wait = m_config.LockSeconds > 0 ? qint64(m_config.LockSeconds) * 1000 : std::numeric_limits<int>::max();
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(wait));
    }
    db = QSqlDatabase();
    try {
        open();
        ensureSchema();
    } catch (...) {
        close();
        QSqlDatabase::removeDatabase(m_name);
        throw;
    }
}

TServerDatabase::~TServerDatabase()
{
    close();
    QSqlDatabase::removeDatabase(m_name);
}

void TServerDatabase::open()
{
    QSqlDatabase db = Connection();
    // A file this process has used before and that is gone now is not created afresh: an
    // empty database in its place would refuse every login and take every write.
    if (!IsPostgres() && !QFileInfo::exists(m_config.Database)) {
        std::lock_guard lock(g_schemaMutex);
        if (g_schemaDone.count(schemaKey(m_config)))
            throw EDatabaseError(QStringLiteral("No se encuentra el archivo de la base de datos del servidor \"%1\"")
                                     .arg(m_config.Database));
    }
    if (!db.open())
        throw EDatabaseError(QStringLiteral("No se pudo abrir la base de datos del servidor \"%1\": %2")
                                 .arg(m_config.Database, db.lastError().text()));
    if (IsPostgres()) {
        Exec(QStringLiteral("SET client_min_messages TO warning"));
        // The server's own statements wait no longer for a lock than the configured time.
        if (m_config.LockSeconds > 0)
            Exec(QStringLiteral("SET lock_timeout = %1").arg(qint64(m_config.LockSeconds) * 1000));
        if (!m_config.Schema.isEmpty()) {
            if (!QRegularExpression(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$")).match(m_config.Schema).hasMatch())
                throw EDatabaseError(QStringLiteral("Nombre de esquema no válido: \"%1\"").arg(m_config.Schema));
            Exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(m_config.Schema));
            Exec(QStringLiteral("SET search_path TO %1").arg(m_config.Schema));
        }
    } else {
        m_guard = std::make_unique<TSqliteGuard>(db);
        Exec(QStringLiteral("PRAGMA journal_mode=WAL")).next();
        Exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    }
}

void TServerDatabase::close()
{
    m_statements.reset();   // prepared queries go before their connection
    m_guard.reset();
    QSqlDatabase db = Connection();
    if (db.isValid())
        db.close();
}

// A connection the database dropped (its server restarted, an administrator ended the
// session, the SQLite file was removed) is given up when that shows and opened afresh at the
// next statement, with the session's scope as it was. The file is looked at (a stat) before
// every statement but the kept look-ups, which read only and run for every line of a report.
void TServerDatabase::reopenIfLost(bool checkFile)
{
    if (!m_lost && !(checkFile && m_guard && m_guard->FileMoved()))
        return;
    if (!m_lost) {
        m_lost = true;
        throw EDatabaseError(QStringLiteral("El archivo de la base de datos del servidor \"%1\" se quitó o se reemplazó "
                                            "mientras estaba abierto")
                                 .arg(m_config.Database));
    }
    close();
    m_lost = false;
    try {
        open();
        if (!IsPostgres() && !m_scopeUser.isEmpty())
            scopeViews();
    } catch (...) {
        close();
        m_lost = true;
        throw;
    }
}

// Any fixed number: the key of the advisory lock that schema set-up holds on PostgreSQL.
constexpr qint64 kSchemaSetupLock = 0x56656c6d6f72;   // "Velmor"

void TServerDatabase::ensureSchema()
{
    const QString key = schemaKey(m_config);
    std::lock_guard lock(g_schemaMutex);
    if (g_schemaDone.count(key))
        return;
    Begin();
    try {
        // Servers starting together on one cluster share the client role and its grants; one
        // at a time sets them up, or their catalog updates deadlock one another.
        if (IsPostgres())
            Exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kSchemaSetupLock));
        for (const TTableDef& t : serverschema::Tables())
            for (const QString& sql : serverschema::CreateStatements(t, IsPostgres()))
                Exec(sql);
        if (IsPostgres())
            ensureClientRole();
        Commit();
    } catch (...) {
        Rollback();
        throw;
    }
    g_schemaDone.insert(key);
}

// The role client texts run under: SELECT on the tables clients may read and nothing else, and
// on the company tables only the rows of the companies of the user the session names. The
// server's own user owns the tables, so the policies do not bind its own statements.
void TServerDatabase::ensureClientRole()
{
    const QString role = m_config.ClientRole;
    if (role.isEmpty())
        return;
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!ident.match(role).hasMatch())
        throw EDatabaseError(QStringLiteral("Nombre de rol no válido: \"%1\"").arg(role));
    const QString schema = m_config.Schema.isEmpty() ? QStringLiteral("public") : m_config.Schema;
    Exec(QStringLiteral("DO $$ BEGIN CREATE ROLE %1 NOLOGIN; EXCEPTION WHEN duplicate_object OR unique_violation THEN "
                        "NULL; END $$").arg(role));
    Exec(QStringLiteral("GRANT %1 TO CURRENT_USER").arg(role));
    Exec(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(schema, role));
    Exec(QStringLiteral("CREATE OR REPLACE FUNCTION %1.velmor_empresas_usuario() RETURNS SETOF SMALLINT "
                        "LANGUAGE sql STABLE SECURITY DEFINER SET search_path = %1 AS "
                        "'SELECT COD_EMPR FROM %2 WHERE UPPER(COD_USUA) = "
                        "UPPER(current_setting(''velmor.usuario'', true))'")
             .arg(schema, clienttables::RightsTable()));
    Exec(QStringLiteral("REVOKE ALL ON FUNCTION %1.velmor_empresas_usuario() FROM PUBLIC").arg(schema));
    Exec(QStringLiteral("GRANT EXECUTE ON FUNCTION %1.velmor_empresas_usuario() TO %2").arg(schema, role));
    for (const TTableDef& t : serverschema::Tables())
        Exec(QStringLiteral("REVOKE ALL ON %1.%2 FROM %3").arg(schema, t.Name, role));
    for (const QString& t : clienttables::OpenTables())
        Exec(QStringLiteral("GRANT SELECT ON %1.%2 TO %3").arg(schema, t, role));
    for (const QString& t : clienttables::CompanyTables()) {
        Exec(QStringLiteral("GRANT SELECT ON %1.%2 TO %3").arg(schema, t, role));
        Exec(QStringLiteral("ALTER TABLE %1.%2 ENABLE ROW LEVEL SECURITY").arg(schema, t));
        Exec(QStringLiteral("DROP POLICY IF EXISTS velmor_empresas ON %1.%2").arg(schema, t));
        Exec(QStringLiteral("CREATE POLICY velmor_empresas ON %1.%2 FOR SELECT TO %3 "
                            "USING (COD_EMPR IN (SELECT %1.velmor_empresas_usuario()))")
                 .arg(schema, t, role));
    }
}

QString TServerDatabase::EngineCode() const
{
    return IsPostgres() ? QStringLiteral("PG") : QStringLiteral("SQLITE");
}

QString TServerDatabase::DatabaseName() const
{
    return IsPostgres() ? m_config.Database : QFileInfo(m_config.Database).fileName();
}

QString TServerDatabase::ServerName() const
{
    if (IsPostgres())
        return m_config.Host.isEmpty() || m_config.Host.startsWith(QLatin1Char('/')) ? QHostInfo::localHostName()
                                                                                   : m_config.Host;
    return QHostInfo::localHostName();
}

QSqlDatabase TServerDatabase::Connection() const
{
    return QSqlDatabase::database(m_name, false);
}

void TServerDatabase::fail(const QSqlQuery& q, const QString& sql)
{
    Q_UNUSED(sql);
    raise(q.lastError());
}

namespace {

QString secondsText(int seconds)
{
    return seconds == 1 ? QStringLiteral("1 segundo") : QStringLiteral("%1 segundos").arg(seconds);
}

} // namespace

void TServerDatabase::raise(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    // SQLite's busy and locked (and their extended codes), PostgreSQL's lock_not_available.
    const bool locked = IsPostgres() ? code == QLatin1String("55P03") : (code.toInt() & 0xff) == 5 || (code.toInt() & 0xff) == 6;
    if (locked)
        throw EDatabaseError(QStringLiteral("La base de datos del servidor sigue bloqueada por otro programa tras esperar %1; "
                                            "vuelva a intentarlo más tarde")
                                 .arg(secondsText(m_config.LockSeconds)));
    // PostgreSQL: the driver closes a connection it finds broken; the server ended the
    // session (57P01..57P03) or the connection failed (class 08).
    if (IsPostgres() && (!Connection().isOpen() || error.type() == QSqlError::ConnectionError || code.startsWith(QLatin1String("08")) ||
                         code == QLatin1String("57P01") || code == QLatin1String("57P02") || code == QLatin1String("57P03"))) {
        m_lost = true;
        throw EDatabaseError(QStringLiteral("Se perdió la conexión con la base de datos del servidor; vuelva a intentarlo"));
    }
    if (m_guard) {
        // The guard knows why SQLite stopped the statement better than its error text does.
        if (!m_guard->Refusal().isEmpty())
            throw EServerRefusal(m_guard->Refusal());
        if (m_guard->TimedOut())
            throw EServerRefusal(QStringLiteral("La consulta excedió el tiempo límite de %1 segundos").arg(m_config.QuerySeconds));
        if (TSqliteGuard::StopRequested())
            throw EServerRefusal(QStringLiteral("El servidor de aplicaciones se está deteniendo"));
    }
    if (IsPostgres() && code == QLatin1String("57014"))
        throw EServerRefusal(QStringLiteral("La consulta excedió el tiempo límite de %1 segundos").arg(m_config.QuerySeconds));
    if (IsPostgres() && code == QLatin1String("42501"))
        throw EServerRefusal(QStringLiteral("La consulta lee algo que no está a su alcance: %1").arg(error.databaseText().trimmed()));
    QString why = error.databaseText();
    if (why.isEmpty())
        why = error.text();
    throw EDatabaseError(why.trimmed());
}

QSqlQuery TServerDatabase::Exec(const QString& sql, const std::vector<TProviderParam>& values)
{
    reopenIfLost();
    const sqltext::TPositional p = sqltext::ToPositional(sql);
    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    if (p.Names.isEmpty()) {
        if (!q.exec(p.Sql))
            fail(q, sql);
        return q;
    }
    if (!q.prepare(p.Sql))
        fail(q, sql);
    for (const QString& name : p.Names) {
        const TProviderParam* v = findValue(values, name);
        if (!v)
            throw EDatabaseError(QStringLiteral("Falta el valor del parámetro \"%1\"").arg(name));
        q.addBindValue(ToSql(v->Value, v->Type));
    }
    if (!q.exec())
        fail(q, sql);
    return q;
}

void TServerDatabase::beginClientQuery(bool client)
{
    const std::chrono::milliseconds limit(qint64(qMax(0, m_config.QuerySeconds)) * 1000);
    if (IsPostgres()) {
        if (!client)
            return;
        Begin();
        Exec(QStringLiteral("SET TRANSACTION READ ONLY"));
        // A client's query may not hold the server for ever.
        if (limit.count() > 0)
            Exec(QStringLiteral("SET LOCAL statement_timeout = %1").arg(limit.count()));
        if (!m_config.ClientRole.isEmpty()) {
            Exec(QStringLiteral("SELECT set_config('velmor.usuario', :PST_USUA, true)"),
                 {{QStringLiteral("PST_USUA"), ftString, Variant(m_scopeUser)}}).next();
            Exec(QStringLiteral("SET LOCAL ROLE %1").arg(m_config.ClientRole));
        }
        return;
    }
    // No PRAGMA query_only: in client mode the authorizer refuses every write itself.
    m_guard->Begin(limit, client);
}

const QString& TServerDatabase::qualified(const QString& sql)
{
    auto it = m_qualified.find(sql);
    if (it == m_qualified.end())
        it = m_qualified.insert(sql, sqltext::QualifyTables(sql, QStringLiteral("main"), clienttables::IsCompanyTable));
    return *it;
}

void TServerDatabase::endClientQuery(bool client, bool ok)
{
    if (IsPostgres()) {
        if (!client)
            return;
        if (ok)
            Commit();
        else
            Rollback();
        return;
    }
    m_guard->End();
}

namespace {

// What a value holds in an answer, near enough to bound it.
qint64 sizeOf(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::QString: return 16 + 2 * qint64(static_cast<const QString*>(v.constData())->size());
    case QMetaType::QByteArray: return 16 + qint64(static_cast<const QByteArray*>(v.constData())->size());
    default: return 16;
    }
}

} // namespace

TProviderResult TServerDatabase::Select(const QString& sql, const std::vector<TProviderParam>& values, bool readOnly)
{
    if (IsPostgres() && readOnly && !m_config.ClientRole.isEmpty() && m_scopeUser.isEmpty())
        throw EServerRefusal(QStringLiteral("La consulta del cliente necesita una sesión con usuario"));
    reopenIfLost(false);   // the file: by Exec, below, unless a kept look-up runs
    beginClientQuery(readOnly);
    const qint64 maxRows = m_config.MaxRows > 0 ? m_config.MaxRows : std::numeric_limits<qint64>::max();
    const qint64 maxBytes = m_config.MaxAnswerMB > 0 ? qint64(m_config.MaxAnswerMB) * 1024 * 1024
                                                     : std::numeric_limits<qint64>::max();
    TProviderResult result;
    try {
        // The server's own statements read the company tables themselves, not the session's
        // views: their company is checked before they run, and a view costs every statement.
        // They are few and run for every line of a report, so each is prepared once and kept;
        // a client's text goes through Exec each time, under the client's guard.
        std::optional<QSqlQuery> fresh;
        Statements::Entry* statement = nullptr;
        if (!readOnly) {
            if (!m_statements)
                m_statements = std::make_unique<Statements>();
            statement = &m_statements->of(sql, IsPostgres() ? sql : qualified(sql));
        }
        // The kept query, unless a caller still reads it.
        const bool keep = statement && !statement->positional.Names.isEmpty() && !statement->query.isActive();
        if (!keep) {
            fresh.emplace(Exec(!readOnly && !IsPostgres() ? qualified(sql) : sql, values));
        } else {
            const sqltext::TPositional& p = statement->positional;
            if (!statement->prepared) {
                statement->query = QSqlQuery(Connection());
                statement->query.setForwardOnly(true);
                if (!statement->query.prepare(p.Sql))
                    fail(statement->query, sql);
                statement->prepared = true;
            }
            for (int i = 0; i < p.Names.size(); ++i) {
                const TProviderParam* v = findValue(values, p.Names[i]);
                if (!v)
                    throw EDatabaseError(QStringLiteral("Falta el valor del parámetro \"%1\"").arg(p.Names[i]));
                statement->query.bindValue(i, ToSql(v->Value, v->Type));
            }
            if (!statement->query.exec())
                fail(statement->query, sql);
        }
        QSqlQuery& q = keep ? statement->query : *fresh;
        // Done with the rows (or failed): the statement lets its read go.
        struct Finish {
            QSqlQuery& q;
            ~Finish() { q.finish(); }
        } finish{q};
        const QSqlRecord rec = q.record();
        const QStringList tables = statement ? statement->tables : sqltext::TablesOf(sql);
        struct Col {
            TColumnKind kind;
            bool known;
        };
        std::vector<Col> cols;
        for (int i = 0; i < rec.count(); ++i) {
            const QSqlField f = rec.field(i);
            const TColumnDef* def = findColumn(tables, f.name());
            if (!def)
                for (const TTableDef& t : serverschema::Tables())
                    if ((def = t.FindColumn(f.name())))
                        break;
            TProviderColumn c;
            if (def) {
                c.Name = def->Name;
                c.Type = serverschema::FieldType(def->Kind);
                c.Size = def->Kind == TColumnKind::Text ? def->Size : 0;
                cols.push_back({def->Kind, true});
            } else {
                // An expression: PostgreSQL tells its type, SQLite only its values (below).
                c.Name = f.name().toUpper();
                const TColumnKind k = IsPostgres() ? kindOfMetaType(f.metaType().id()) : TColumnKind::Text;
                c.Type = serverschema::FieldType(k);
                cols.push_back({k, IsPostgres()});
            }
            result.Columns.push_back(c);
        }
        qint64 bytes = 0;
        while (q.next()) {
            // Counted as they come, so an answer too large never gets built.
            if (qint64(result.Rows.size()) >= maxRows)
                throw EServerRefusal(QStringLiteral("La respuesta excede el límite de %1 filas").arg(maxRows));
            std::vector<Variant> row;
            row.reserve(cols.size());
            for (int i = 0; i < int(cols.size()); ++i) {
                const QVariant v = q.value(i);
                bytes += sizeOf(v);
                Col& c = cols[size_t(i)];
                if (!c.known && !v.isNull()) {
                    c.kind = kindOfMetaType(v.metaType().id());
                    c.known = true;
                    result.Columns[size_t(i)].Type = serverschema::FieldType(c.kind);
                }
                row.push_back(FromSql(v, c.kind));
            }
            if (bytes > maxBytes)
                throw EServerRefusal(QStringLiteral("La respuesta excede el límite de %1 MB").arg(m_config.MaxAnswerMB));
            result.Rows.push_back(std::move(row));
        }
        // A statement that stops part way (interrupted, refused, failed) is a failure, not a
        // shorter answer.
        if (q.lastError().isValid())
            fail(q, sql);
        // Text of unknown width: as wide as its longest value.
        for (size_t i = 0; i < cols.size(); ++i) {
            TProviderColumn& c = result.Columns[i];
            if (c.Type == ftString && c.Size == 0) {
                int width = 1;
                for (const auto& r : result.Rows)
                    if (!r[i].IsNull())
                        width = std::max(width, int(r[i].ToString().size()));
                c.Size = width;
            }
        }
    } catch (...) {
        endClientQuery(readOnly, false);
        throw;
    }
    endClientQuery(readOnly, true);
    return result;
}

void TServerDatabase::ScopeToUser(const QString& user)
{
    m_scopeUser = user;
    if (IsPostgres())
        return;
    // The session's companies as they stand at login, kept for a connection opened again.
    m_scopeCompanies.clear();
    QSqlQuery q = Exec(QStringLiteral("SELECT DISTINCT COD_EMPR FROM main.%1 WHERE UPPER(COD_USUA) = UPPER(:PST_USUA)")
                           .arg(clienttables::RightsTable()),
                       {{QStringLiteral("PST_USUA"), ftString, Variant(user)}});
    while (q.next())
        m_scopeCompanies.push_back(q.value(0).toInt());
    q.finish();
    scopeViews();
}

// SQLite: the scope's companies, beside the tables under whose names the views show only
// their rows. "+COD_EMPR" keeps SQLite from reading a whole company's lines through the
// company index (a scan is faster there); a condition of the text on the column still uses it.
void TServerDatabase::scopeViews()
{
    Exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(clienttables::ScopeTable()));
    Exec(QStringLiteral("CREATE TEMP TABLE %1 (COD_EMPR INTEGER PRIMARY KEY)").arg(clienttables::ScopeTable()));
    for (const int company : m_scopeCompanies)
        Exec(QStringLiteral("INSERT INTO temp.%1 (COD_EMPR) VALUES (:PIN_EMPR)").arg(clienttables::ScopeTable()),
             {{QStringLiteral("PIN_EMPR"), ftInteger, Variant(company)}});
    for (const QString& t : clienttables::CompanyTables()) {
        Exec(QStringLiteral("DROP VIEW IF EXISTS temp.%1").arg(t));
        Exec(QStringLiteral("CREATE TEMP VIEW %1 AS SELECT * FROM main.%1 WHERE +COD_EMPR IN (SELECT COD_EMPR FROM temp.%2)")
                 .arg(t, clienttables::ScopeTable()));
    }
}

void TServerDatabase::Begin()
{
    reopenIfLost();
    if (!Connection().transaction())
        raise(Connection().lastError());
}

void TServerDatabase::Commit()
{
    if (!Connection().commit())
        raise(Connection().lastError());
}

void TServerDatabase::Rollback()
{
    if (!m_lost && Connection().isOpen())
        Connection().rollback();
}

QVariant TServerDatabase::ToSql(const Variant& value, TFieldType type) const
{
    if (value.IsEmptyOrNull())
        return QVariant();
    const bool isDate = type == ftDateTime || type == ftDate || type == ftTime || type == ftTimeStamp ||
                        (type == ftUnknown && value.BaseType() == varDate);
    if (isDate) {
        // Text for PostgreSQL too: its driver sends a QDateTime as a UTC timestamp with time
        // zone, which a TIMESTAMP column would shift by the session's zone.
        return QVariant(SqliteDateText(FromDateTime(value.ToDate())));
    }
    if (value.IsArray())
        return QVariant(value.ToBytes());
    switch (type) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftShortint:
    case ftByte: return QVariant(value.ToInt());
    case ftLargeint: return QVariant(value.ToInt64());
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
    case ftSingle:
    case ftExtended: return QVariant(value.ToDouble());
    case ftBoolean: return QVariant(value.ToBool() ? 1 : 0);
    case ftUnknown: break;
    default: return QVariant(value.ToString());
    }
    switch (value.BaseType()) {
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord: return QVariant(value.ToInt());
    case varLongWord:
    case varInt64:
    case varUInt64: return QVariant(value.ToInt64());
    case varSingle:
    case varDouble:
    case varCurrency: return QVariant(value.ToDouble());
    case varBoolean: return QVariant(value.ToBool() ? 1 : 0);
    default: return QVariant(value.ToString());
    }
}

Variant TServerDatabase::FromSql(const QVariant& v, TColumnKind kind)
{
    if (v.isNull())
        return Variant::Null();
    switch (kind) {
    case TColumnKind::SmallInt: return Variant(qint16(v.toInt()));
    case TColumnKind::Integer:
    case TColumnKind::Identity: {
        const qint64 x = v.toLongLong();
        return x >= INT_MIN && x <= INT_MAX ? Variant(int(x)) : Variant(static_cast<long long>(x));
    }
    case TColumnKind::Float: return Variant(v.toDouble());
    case TColumnKind::Text:
    case TColumnKind::LongText: return Variant(v.toString());
    case TColumnKind::Blob: return Variant::FromBytes(v.toByteArray());
    case TColumnKind::DateTime: {
        if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate)
            return Variant::FromDate(ToDateTime(v.toDateTime()));
        if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Int ||
            v.metaType().id() == QMetaType::LongLong)
            return Variant::FromDate(v.toDouble());   // a TDateTime stored as a number
        const QString s = v.toString();
        TDateTime value = 0;
        if (!parseDateText(s, value))
            throw EDatabaseError(QStringLiteral("\"%1\" no es una fecha válida").arg(s));
        return Variant::FromDate(value);
    }
    }
    return Variant(v.toString());
}

TDateTime TServerDatabase::ToDateTime(const QDateTime& value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    return ComposeDateTime(EncodeDate(d.year(), d.month(), d.day()), EncodeTime(t.hour(), t.minute(), t.second(), t.msec()));
}

QDateTime TServerDatabase::FromDateTime(TDateTime value)
{
    int y, m, d, h, mi, s, ms;
    DecodeDateTime(value, y, m, d, h, mi, s, ms);
    return QDateTime(QDate(y, m, d), QTime(h, mi, s, ms));
}

QString TServerDatabase::SqliteDateText(const QDateTime& value)
{
    return value.time().msec() ? value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                               : value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
