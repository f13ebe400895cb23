/*
 * Writes rows posted to or deleted from a query result back to one database table, either at once
 * or through a change log. InternalPost and InternalDelete are the entry points: uncached, they go
 * through writeNow; cached, they add to or merge into m_changes, which ApplyUpdates later sends in
 * order. Both paths end in write, which builds, prepares and runs one statement, and both are
 * bracketed by beginWork and commitWork or rollbackWork. The log refers to rows by their index in
 * Records(), so opening and closing clear it. Applied changes stay in it until CommitUpdates.
 */
#include "data/TADQuery.h"

#include "data/SDatabase.h"
#include "data/SqlCommand_p.h"
#include "data/SqlDialect.h"
#include "data/SqlSupport_p.h"
#include "data/TField.h"
#include "rtl/Exception.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <limits>

namespace {

const QString kApplySavepoint = QStringLiteral("velmor_apply");
const QString kChangeSavepoint = QStringLiteral("velmor_change");

bool comparable(TFieldType t)
{
    switch (t) {
    case ftBlob: case ftMemo: case ftWideMemo: case ftFmtMemo: case ftGraphic: case ftBytes:
    case ftVarBytes:
        return false;
    default:
        return true;
    }
}

} // namespace

TADQuery::TADQuery(TComponent* owner) : TDataSet(owner),
      m_command(std::make_unique<SqlCommand>()),
      m_paramsCollection(std::make_unique<TParamsCollection>(m_command->params()))
{
}

TADQuery::~TADQuery() = default;

SDatabase* TADQuery::Connection() const
{
    return m_command->database();
}

void TADQuery::SetConnection(SDatabase* connection)
{
    if (connection == m_command->database())
        return;
    Close();
    m_command->setDatabase(connection);
}

TStringList& TADQuery::SQL()
{
    return m_command->sql();
}

TParams& TADQuery::Params()
{
    return m_command->params();
}

void TADQuery::ExecSQL()
{
    m_command->exec(ErrorPrefix());
}

int TADQuery::RowsAffected() const
{
    return m_command->rowsAffected();
}

void TADQuery::SetCachedUpdates(bool cached)
{
    // Applied changes also count as pending here until CommitUpdates empties the log, so after a
    // successful ApplyUpdates that call is still needed before caching can be switched off.
    if (!cached && UpdatesPending())
        DatabaseError(QStringLiteral("Cannot switch CachedUpdates off with %1 changes pending").arg(ChangeCount()));
    m_cachedUpdates = cached;
}

QString TADQuery::AutoIncField() const
{
    if (!m_autoIncField.isEmpty())
        return m_autoIncField;
    for (TField* f : Fields())
        if (f->DataType() == ftAutoInc && f->FieldKind() == fkData)
            return f->FieldName();
    return QString();
}

void TADQuery::SetAutoIncField(const QString& fieldName)
{
    m_autoIncField = fieldName;
    if (TField* f = FindField(fieldName))
        f->SetReadOnly(m_serverAutoInc);
}

void TADQuery::SetServerAutoInc(bool serverNumbers)
{
    m_serverAutoInc = serverNumbers;
    if (TField* f = FindField(AutoIncField()))
        f->SetReadOnly(serverNumbers);
}

int TADQuery::autoIncColumn() const
{
    const QString name = AutoIncField();
    return name.isEmpty() ? -1 : FieldDefs().IndexOf(name);
}

void TADQuery::InternalOpen(TFieldDefs& defs, RecordStore& rows)
{
    m_changes.clear();
    m_updateErrors.clear();
    m_command->open(defs, rows, ErrorPrefix());
    const QString autoInc = AutoIncField();
    if (autoInc.isEmpty())
        return;
    const int col = defs.IndexOf(autoInc);
    if (col < 0)
        return;   // the dataset's own check names a persistent field the rows lack
    TFieldDef& def = defs.Items(col);
    if (m_serverAutoInc) {
        def.DataType = ftAutoInc;
        def.Required = false;
    }
    if (TField* f = FindField(autoInc)) {
        f->SetReadOnly(m_serverAutoInc);
        // The server fills it after the post, so the post cannot require it.
        if (m_serverAutoInc)
            f->SetRequired(false);
    }
}

void TADQuery::InternalClose()
{
    m_changes.clear();
}

TADQuery::Change* TADQuery::changeFor(int row)
{
    // Searched from the newest entry, since a row can have several: once its insert is applied, a
    // later edit adds a Modify entry, and that one decides. The pointer goes stale when m_changes
    // grows or shrinks.
    for (auto it = m_changes.rbegin(); it != m_changes.rend(); ++it)
        if (it->row == row)
            return &*it;
    return nullptr;
}

void TADQuery::checkAutoInc(const std::vector<Variant>& values, const std::vector<Variant>* original) const
{
    const int col = m_serverAutoInc ? autoIncColumn() : -1;
    if (col < 0)
        return;
    // A new row may only leave the column empty or null, while an edited row must still hold its
    // original number: changing 7 to 8 raises, posting 7 again does not.
    const Variant& v = values[size_t(col)];
    const bool changed = original ? !(v == (*original)[size_t(col)]) : !v.IsEmptyOrNull();
    if (changed)
        DatabaseError(QStringLiteral("Field '%1' cannot be modified: the server numbers it")
                          .arg(FieldDefs()[col].Name));
}

void TADQuery::InternalPost(std::vector<Variant>& values, int row)
{
    std::vector<Variant> before;
    if (row >= 0) {
        // Records() still holds the old values at this point; they are copied because the WHERE
        // clause and the comparison with the new values need them. A negative row means a new
        // record, with nothing to copy.
        const Variant* r = Records().Row(row);
        before.assign(r, r + Records().ColumnCount());
    }
    checkAutoInc(values, row >= 0 ? &before : nullptr);

    if (!m_cachedUpdates) {
        const Variant generated = writeNow(row < 0 ? ChangeKind::Insert : ChangeKind::Modify, values, before);
        // The number goes into the caller's record, so the posted row carries it. The result is
        // empty for a modification and for an insert whose number is not known.
        if (!generated.IsEmpty())
            values[size_t(autoIncColumn())] = generated;
        return;
    }

    if (row < 0) {
        // The dataset appends the posted record as the next row.
        m_changes.push_back({ChangeKind::Insert, Records().RowCount(), {}});
        return;
    }
    // Only a change still waiting can absorb this edit; it stores no new values, because
    // ApplyUpdates reads them from Records() when it runs. After an apply the database holds the
    // newer values, so a fresh entry with fresh originals is needed.
    Change* c = changeFor(row);
    if (c && !c->applied)
        return;   // still an insert or a modification from its first original values
    m_changes.push_back({ChangeKind::Modify, row, std::move(before)});
}

void TADQuery::InternalDelete(int row)
{
    const Variant* r = Records().Row(row);
    std::vector<Variant> values(r, r + Records().ColumnCount());
    if (!m_cachedUpdates) {
        writeNow(ChangeKind::Delete, {}, values);
        return;
    }
    // A waiting change is rewritten instead of followed by a second one. If NAME went from a to b
    // unapplied, the delete must search for a, which is what the database was last known to hold.
    Change* c = changeFor(row);
    if (c && !c->applied) {
        if (c->kind == ChangeKind::Insert) {
            m_changes.erase(m_changes.begin() + (c - m_changes.data()));   // never written
        } else {
            c->kind = ChangeKind::Delete;   // keeps the original values
        }
        return;
    }
    m_changes.push_back({ChangeKind::Delete, row, std::move(values)});
}

Variant TADQuery::writeNow(ChangeKind kind, const std::vector<Variant>& values, const std::vector<Variant>& original)
{
    const bool own = beginWork(kChangeSavepoint);
    Statements statements;
    Variant generated;
    try {
        generated = write(statements, kind, values, original);
    } catch (...) {
        rollbackWork(own, kChangeSavepoint);
        throw;
    }
    commitWork(own, kChangeSavepoint);
    return generated;
}

bool TADQuery::beginWork(const QString& savepoint)
{
    SDatabase* db = Connection();
    if (!db)
        DatabaseError(QStringLiteral("Connection is not set"));
    // A transaction opened by the caller is not committed or rolled back here; a savepoint limits
    // the work to this unit inside it.
    const bool own = !db->InTransaction();
    if (own)
        db->StartTransaction();
    else
        runPlain(db->Dialect().SavepointSql(savepoint));
    return own;
}

void TADQuery::commitWork(bool own, const QString& savepoint)
{
    SDatabase* db = Connection();
    if (own)
        db->Commit();
    else if (const QString rel = db->Dialect().ReleaseSql(savepoint); !rel.isEmpty())
        runPlain(rel);
}

// A savepoint rolled back to stays open until it is released, so it is released too.
void TADQuery::rollbackWork(bool own, const QString& savepoint)
{
    SDatabase* db = Connection();
    if (own) {
        db->Rollback();
        return;
    }
    runPlain(db->Dialect().RollbackToSql(savepoint));
    commitWork(own, savepoint);
}

QString TADQuery::tableName()
{
    if (!m_updateTable.isEmpty())
        return sqlsupport::checkedIdentifier(m_updateTable);
    // Takes the first plain name after FROM, with an optional schema: SELECT * FROM GN_DLOGE WHERE
    // 1 = 0 gives GN_DLOGE. The pattern itself limits the name to letters, digits, underscores and
    // one dot.
    static const QRegularExpression from(
        QStringLiteral("\\bFROM\\s+([A-Za-z_][A-Za-z0-9_]*(?:\\.[A-Za-z_][A-Za-z0-9_]*)?)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = from.match(SQL().Text());
    if (!m.hasMatch())
        DatabaseError(QStringLiteral("No table to write the changes to: set UpdateTableName"));
    return m.captured(1);
}

void TADQuery::runPlain(const QString& sql)
{
    SDatabase* db = Connection();
    db->Sent(sql);
    if (db->Recording())
        return;
    QSqlQuery q(db->Connection());
    if (!q.exec(sql))
        DatabaseError(sqlsupport::errorText(q, db->Secret()));
}

Variant TADQuery::write(Statements& statements, ChangeKind kind, const std::vector<Variant>& values,
                     const std::vector<Variant>& original)
{
    SDatabase* db = Connection();
    if (!db)
        DatabaseError(QStringLiteral("Connection is not set"));
    const TFieldDefs& defs = FieldDefs();
    const QString table = tableName();
    const int autoInc = m_serverAutoInc ? autoIncColumn() : -1;
    std::vector<Variant> binds;
    std::vector<TFieldType> types;
    QStringList names;

    // Builds the search condition and appends its values to binds, so it must be called after the
    // SET values are added: the placeholders are bound by position. It uses the original values,
    // because the new ones are not in the database yet.
    auto whereClause = [&]() {
        std::vector<int> keys;
        if (!m_keyFields.trimmed().isEmpty()) {
            for (const QString& k : m_keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const int c = defs.IndexOf(k.trimmed());
                if (c < 0)
                    DatabaseError(QStringLiteral("Key field '%1' not found").arg(k.trimmed()));
                keys.push_back(c);
            }
        } else {
            for (int c = 0; c < defs.Count(); ++c)
                if (comparable(defs[c].DataType))
                    keys.push_back(c);
        }
        QStringList terms;
        for (int c : keys) {
            const QString col = sqlsupport::checkedIdentifier(defs[c].Name);
            // In SQL a comparison with = NULL is never true, so an empty original needs IS NULL
            // and takes no bound value.
            if (original[size_t(c)].IsEmptyOrNull()) {
                terms << col + QStringLiteral(" IS NULL");
            } else {
                terms << col + QStringLiteral(" = ?");
                binds.push_back(original[size_t(c)]);
                types.push_back(defs[c].DataType);
            }
        }
        return terms.join(QStringLiteral(" AND "));
    };

    QString sql;
    switch (kind) {
    case ChangeKind::Insert: {
        QStringList marks;
        for (int c = 0; c < defs.Count(); ++c) {
            if (c == autoInc)
                continue;
            names << sqlsupport::checkedIdentifier(defs[c].Name);
            marks << QStringLiteral("?");
            binds.push_back(values[size_t(c)]);
            types.push_back(defs[c].DataType);
        }
        sql = db->Dialect().InsertSql(table, names, marks,
                                      autoInc >= 0 ? sqlsupport::checkedIdentifier(defs[autoInc].Name) : QString());
        break;
    }
    case ChangeKind::Modify: {
        QStringList sets;
        for (int c = 0; c < defs.Count(); ++c) {
            // Only changed columns are sent. For ID 7 with KeyFields ID and NAME changed from a to
            // b this yields UPDATE T SET NAME = ? WHERE ID = ?, bound to b and 7.
            if (values[size_t(c)] == original[size_t(c)])
                continue;
            sets << sqlsupport::checkedIdentifier(defs[c].Name) + QStringLiteral(" = ?");
            binds.push_back(values[size_t(c)]);
            types.push_back(defs[c].DataType);
        }
        // An edit that ended at its original values has nothing to send; it returns without error
        // and so counts as written.
        if (sets.isEmpty())
            return Variant();
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), whereClause());
        break;
    }
    case ChangeKind::Delete:
        sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, whereClause());
        break;
    }

    db->Sent(sql);
    if (db->Recording())
        return Variant();
    const SqlDialect& dialect = db->Dialect();
    // Changes with the same text share one prepared statement and differ only in bound values. A
    // slot is filled only after prepare succeeds, so a failed one is prepared again next time.
    std::unique_ptr<QSqlQuery>& slot = statements[sql];
    if (!slot) {
        auto fresh = std::make_unique<QSqlQuery>(db->Connection());
        if (!fresh->prepare(sql))
            DatabaseError(sqlsupport::errorText(*fresh, db->Secret()));
        slot = std::move(fresh);
    }
    QSqlQuery& q = *slot;
    for (size_t i = 0; i < binds.size(); ++i)
        q.bindValue(int(i), sqlsupport::toSqlValue(binds[i], types[i], dialect));
    if (!q.exec())
        DatabaseError(sqlsupport::errorText(q, db->Secret()));
    if (kind != ChangeKind::Insert) {
        // The statement has already run by now, so for more than one row it is the exception that
        // makes the caller roll the change back. A driver that cannot tell the count returns -1,
        // which passes both tests.
        const int n = q.numRowsAffected();
        if (n == 0)
            DatabaseError(QStringLiteral("Record not found or changed by another user"));
        if (n > 1)
            DatabaseError(QStringLiteral("The change would affect %1 rows instead of one: set KeyFields").arg(n));
        return Variant();
    }
    if (autoInc < 0)
        return Variant();
    const Variant id = dialect.InsertedIdentity(q);
    if (id.IsEmpty())
        return id;
    // The field holds 32 bits: a larger number would land as another row's number.
    const qint64 n = id.ToInt64();
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        DatabaseError(QStringLiteral("The server numbered the new row %1, beyond the 32-bit range of field '%2'")
                          .arg(n).arg(defs[autoInc].Name));
    return Variant(int(n));
}

int TADQuery::ApplyUpdates(int maxErrors)
{
    m_updateErrors.clear();
    std::vector<Change*> todo;
    for (Change& c : m_changes)
        if (!c.applied)
            todo.push_back(&c);
    if (todo.empty())
        return 0;
    const bool own = beginWork(kApplySavepoint);
    const SqlDialect& dialect = Connection()->Dialect();

    int errors = 0;
    std::vector<Change*> written;
    std::vector<std::pair<int, Variant>> numbers;   // server numbers, shown once committed
    Statements statements;
    const QString release = dialect.ReleaseSql(kChangeSavepoint);
    try {
        for (Change* c : todo) {
            // Each change in a savepoint of its own: PostgreSQL refuses every statement of a
            // transaction after a failed one, and a failed change must leave nothing behind.
            runPlain(dialect.SavepointSql(kChangeSavepoint));
            try {
                std::vector<Variant> values;
                if (c->kind != ChangeKind::Delete) {
                    const Variant* r = Records().Row(c->row);
                    values.assign(r, r + Records().ColumnCount());
                }
                Variant generated = write(statements, c->kind, values, c->original);
                if (!generated.IsEmpty())
                    numbers.emplace_back(c->row, std::move(generated));
                if (!release.isEmpty())
                    runPlain(release);
                written.push_back(c);
            } catch (const EDatabaseError& e) {
                // An exception thrown by this rollback itself is caught by the outer handler,
                // which undoes the whole apply.
                runPlain(dialect.RollbackToSql(kChangeSavepoint));
                // Indexed by ChangeKind, so the order must match the enum.
                static const char* const kinds[] = {"Insert", "Update", "Delete"};
                m_updateErrors << QStringLiteral("%1 of row %2: %3")
                                      .arg(QLatin1String(kinds[int(c->kind)])).arg(c->row + 1).arg(e.Message());
                ++errors;
                // With maxErrors 0 the first failure stops the loop, with 2 the third does, and
                // with -1 none does.
                if (maxErrors >= 0 && errors > maxErrors)
                    break;
            }
        }
    } catch (...) {
        rollbackWork(own, kApplySavepoint);
        throw;
    }

    if (maxErrors >= 0 && errors > maxErrors) {
        rollbackWork(own, kApplySavepoint);
        return errors;
    }
    commitWork(own, kApplySavepoint);
    // Marked after the commit, so that changes undone by a rollback or a failed commit are sent
    // again next time.
    for (Change* c : written)
        c->applied = true;
    if (!numbers.empty()) {
        const int col = autoIncColumn();
        // Written straight into the store and not through a post, so the numbers do not enter the
        // change log as edits.
        for (auto& [row, number] : numbers)
            Records().Value(row, col) = std::move(number);
        Resync();
    }
    return errors;
}

void TADQuery::CommitUpdates()
{
    m_changes.clear();
    m_updateErrors.clear();
}

std::vector<std::vector<Variant>> TADQuery::PendingInserts() const
{
    std::vector<std::vector<Variant>> rows;
    for (const Change& c : m_changes)
        if (c.kind == ChangeKind::Insert && !c.applied) {
            // The values are read from Records() as they stand now, so later edits of a waiting
            // insert are included.
            const Variant* r = Records().Row(c.row);
            rows.emplace_back(r, r + Records().ColumnCount());
        }
    return rows;
}
