// The engine dialects and the statement monitor: texts that differ per engine, checked on a
// connection that records instead of executing; a monitor that watches a real connection; and
// a server number beyond 32 bits, which must not land cut in the row.
#include "SqlTestSupport.h"

#include "data/SQuery.h"
#include "data/SqlDialect.h"
#include "data/TADQuery.h"
#include "data/TField.h"
#include "data/TSQLMonitor.h"

using sqltest::SqlDriverTest;

namespace {

// The message of the E that fn raises ("" when it raises none).
template <class E, class F> QString messageOf(F&& fn)
{
    // Only E is caught; an exception of another type passes through and fails the calling test.
    try {
        fn();
    } catch (const E& e) {
        return e.Message();
    }
    // Callers compare with a non-empty text, so a missing exception shows up as a mismatch.
    return QString();
}

struct DialectRow {
    const char* driverId;
    const char* savepoint;
    const char* rollbackTo;
    // Empty for an engine that has no statement for releasing a savepoint.
    const char* release;
    const char* insert;
    bool numbersIdentity;
    QStringList session;
    const char* appendLine;
};

class SqlDialectTexts : public ::testing::TestWithParam<DialectRow> {};

TEST_P(SqlDialectTexts, SpellsEachEnginesStatements)
{
    const DialectRow& row = GetParam();
    // The lookup is given the name in lower case, while DriverId() must return the usual spelling:
    // "mssql" finds the dialect that calls itself "MSSQL".
    const SqlDialect* d = SqlDialect::Find(QString::fromLatin1(row.driverId).toLower());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DriverId(), QLatin1String(row.driverId));
    EXPECT_EQ(d->SavepointSql(QStringLiteral("sp")), QLatin1String(row.savepoint));
    EXPECT_EQ(d->RollbackToSql(QStringLiteral("sp")), QLatin1String(row.rollbackTo));
    EXPECT_EQ(d->ReleaseSql(QStringLiteral("sp")), QLatin1String(row.release));
    // The last argument is the column the server numbers. PG returns it through a clause at the
    // end and MSSQL through one before VALUES; for SQLite and ORA the text is the same as without
    // it.
    EXPECT_EQ(d->InsertSql(QStringLiteral("T"), {QStringLiteral("A"), QStringLiteral("B")},
                           {QStringLiteral("?"), QStringLiteral("?")}, QStringLiteral("ID")),
              QLatin1String(row.insert));
    EXPECT_EQ(d->NumbersIdentity(), row.numbersIdentity);
    EXPECT_EQ(d->SessionSql(), row.session);
    EXPECT_EQ(d->AppendLineSql(QStringLiteral("TXT"), QStringLiteral(":P")), QLatin1String(row.appendLine));
}

// Each row gives the expected texts for the same inputs: savepoint sp, table T with columns A and
// B, identity ID, and text column TXT with parameter :P. In the MSSQL append the cast to
// NVARCHAR(MAX) keeps the + operator from cutting a long text at 8000 bytes.
INSTANTIATE_TEST_SUITE_P(
    Engines, SqlDialectTexts,
    ::testing::Values(
        DialectRow{"SQLite", "SAVEPOINT sp", "ROLLBACK TO SAVEPOINT sp", "RELEASE SAVEPOINT sp",
                   "INSERT INTO T (A, B) VALUES (?, ?)", true, {}, "TXT || CHR(13)||CHR(10) || :P"},
        DialectRow{"PG", "SAVEPOINT sp", "ROLLBACK TO SAVEPOINT sp", "RELEASE SAVEPOINT sp",
                   "INSERT INTO T (A, B) VALUES (?, ?) RETURNING ID", true, {}, "TXT || CHR(13)||CHR(10) || :P"},
        DialectRow{"MSSQL", "SAVE TRANSACTION sp", "ROLLBACK TRANSACTION sp", "",
                   "INSERT INTO T (A, B) OUTPUT INSERTED.ID VALUES (?, ?)", true,
                   {QStringLiteral("SET NOCOUNT OFF"), QStringLiteral("SET DATEFORMAT dmy")},
                   "CAST(TXT AS NVARCHAR(MAX)) + CHAR(13) + CHAR(10) + :P"},
        DialectRow{"ORA", "SAVEPOINT sp", "ROLLBACK TO sp", "", "INSERT INTO T (A, B) VALUES (?, ?)", false,
                   {QStringLiteral("ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY'")},
                   "TXT || CHR(13)||CHR(10) || :P"}),
    [](const ::testing::TestParamInfo<DialectRow>& info) { return std::string(info.param.driverId); });

TEST(SqlDialect, UnknownDriverIdIsRefusedByName)
{
    EXPECT_EQ(SqlDialect::Find(QStringLiteral("DB2")), nullptr);
    SDatabase db;
    // Setting an unknown name raises nothing here. The error comes when the dialect is asked for,
    // and it lists the accepted names.
    db.SetDriverName(QStringLiteral("DB2"));
    EXPECT_EQ(messageOf<EDatabaseError>([&] { db.Dialect(); }),
              QStringLiteral("Unknown DriverID 'DB2' (known: SQLite, PG, MSSQL, ORA)"));
}

TEST(SqlMonitor, RecordingConnectionSendsNothingAndKeepsEveryText)
{
    // With false, statements are recorded in place of being executed; the default used further
    // down watches a connection that does execute. The monitor is declared before the database,
    // which keeps a pointer to it, so it is destroyed after it.
    TSQLMonitor monitor(false);
    SDatabase db;
    db.SetDriverName(QStringLiteral("MSSQL"));
    // An address reserved for documentation, where no server answers. If anything tried to
    // connect, the test would fail.
    db.Params().SetValues(QStringLiteral("SERVER"), QStringLiteral("192.0.2.1"));
    db.SetMonitor(&monitor);
    // The event fires in recording mode too, so the session statements are the first texts kept.
    // The cast relies on the sender being the database itself.
    db.AfterConnect = [](TComponent* sender) {
        auto* self = static_cast<SDatabase*>(sender);
        for (const QString& s : self->Dialect().SessionSql())
            self->ExecSQL(s);
    };

    SQuery q;
    q.SetDatabase(&db);
    q.SQL().SetText(QStringLiteral("SELECT COUNT(*) AS CONTEO FROM GN_DLOGE WHERE COD_EMPR = :PSM_COD_EMPR"));
    q.ParamByName(QStringLiteral("PSM_COD_EMPR")).SetAsSmallInt(3);
    q.Open();
    // No server describes the result, so the dataset opens with neither rows nor fields, even for
    // a COUNT that would return one row on a real connection.
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_EQ(q.FieldCount(), 0);
    q.Close();
    q.SQL().SetText(QStringLiteral("DELETE FROM GN_DLOGE"));
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 0);

    // A dataset with cached updates shares the connection and must be recorded in the same list.
    TADQuery cache;
    cache.SetConnection(&db);
    cache.SetCachedUpdates(true);
    cache.SQL().SetText(QStringLiteral("SELECT A FROM T WHERE 1 = 0"));
    cache.Open();

    EXPECT_TRUE(db.Connected());
    // The order is that of execution, with the session texts once, at first use. Parameters stay
    // as names: the value 3 set above appears nowhere.
    EXPECT_EQ(monitor.Texts(),
              (QStringList{"SET NOCOUNT OFF", "SET DATEFORMAT dmy",
                           "SELECT COUNT(*) AS CONTEO FROM GN_DLOGE WHERE COD_EMPR = :PSM_COD_EMPR",
                           "DELETE FROM GN_DLOGE", "SELECT A FROM T WHERE 1 = 0"}));
    // There is no driver connection to hand out in this mode, so asking for it is an error and not
    // a null result.
    EXPECT_EQ(messageOf<EDatabaseError>([&] { db.Connection(); }),
              QStringLiteral("The connection only records its statements"));
}

class SqlMonitorTest : public SqlDriverTest {};

TEST_P(SqlMonitorTest, WatchesEveryStatementOfARealConnection)
{
    TSQLMonitor monitor;
    db().SetMonitor(&monitor);
    db().ExecSQL(QStringLiteral("CREATE TABLE t_mon (a INTEGER)"));
    SQuery q;
    q.SetDatabase(&db());
    q.SQL().SetText(QStringLiteral("INSERT INTO t_mon (a) VALUES (:PIN_A)"));
    // The text stays the same for both runs, yet it must be listed twice: the monitor notes
    // executions, not preparations.
    for (int i = 1; i <= 2; ++i) {
        q.ParamByName(QStringLiteral("PIN_A")).SetAsInteger(i);
        q.ExecSQL();
    }
    // This query is not among the last three texts checked below, although it runs before them, so
    // count() must work outside the monitored connection.
    EXPECT_EQ(count(QStringLiteral("t_mon")), 2);
    const QStringList& texts = monitor.Texts();
    // The search-path statement of the PG fixture comes first there.
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.mid(texts.size() - 3),
              (QStringList{"CREATE TABLE t_mon (a INTEGER)", "INSERT INTO t_mon (a) VALUES (:PIN_A)",
                           "INSERT INTO t_mon (a) VALUES (:PIN_A)"}));
    // The fixture's database outlives this local monitor, so its pointer is taken back before the
    // monitor is destroyed.
    db().SetMonitor(nullptr);
}

TEST_P(SqlMonitorTest, ServerNumberBeyond32BitsFailsTheRowInsteadOfCuttingIt)
{
    // Both engines are made to number the next row 4294967297, which is 2^32 + 1 and would become
    // 1 if cut to 32 bits. PG starts its identity there; SQLite continues from the highest id so
    // far, which the seed row sets to 2^32.
    db().ExecSQL(isPg() ? QStringLiteral("CREATE TABLE t_big (id BIGINT GENERATED BY DEFAULT AS IDENTITY "
                                         "(START WITH 4294967297) PRIMARY KEY, txt VARCHAR(10))")
                        : QStringLiteral("CREATE TABLE t_big (id INTEGER PRIMARY KEY AUTOINCREMENT, txt VARCHAR(10))"));
    if (!isPg())
        db().ExecSQL(QStringLiteral("INSERT INTO t_big (id, txt) VALUES (4294967296, 'seed')"));
    // 0 on PG and 1 on SQLite because of the seed row, so the later check compares with this and
    // not with a fixed number.
    const int before = count(QStringLiteral("t_big"));

    TADQuery q;
    q.SetConnection(&db());
    q.SetCachedUpdates(true);
    q.SetAutoIncField(QStringLiteral("id"));
    // The false condition brings the fields without any rows, which makes the appended record row
    // 1 in the error text.
    q.SQL().SetText(QStringLiteral("SELECT id, txt FROM t_big WHERE 1 = 0"));
    q.Open();
    q.Append();
    q.FieldByName(QStringLiteral("txt"))->SetAsString(QStringLiteral("nuevo"));
    q.Post();
    // With cached updates Post only stored the row; this call sends it and returns the number of
    // rows that failed. The server's number is known only after the INSERT has run, so refusing
    // the row also means undoing that insert.
    EXPECT_EQ(q.ApplyUpdates(-1), 1);
    ASSERT_EQ(q.UpdateErrors().size(), 1);
    EXPECT_TRUE(q.UpdateErrors()[0].startsWith(
        QStringLiteral("Insert of row 1: The server numbered the new row 4294967297, beyond the 32-bit range of field 'id'")))
        << q.UpdateErrors()[0].toStdString();
    // Nothing written, the row still pending.
    EXPECT_EQ(count(QStringLiteral("t_big")), before);
    // The change stays in the cache, so the user's input is not lost with the failure.
    EXPECT_EQ(q.ChangeCount(), 1);
}

TEST_P(SqlMonitorTest, EmptyTextParameterIsSentAsTextNotNull)
{
    // NOT NULL makes the insert itself fail if the empty text were sent as null.
    db().ExecSQL(QStringLiteral("CREATE TABLE t_txt (a VARCHAR(8) NOT NULL)"));
    SQuery q;
    q.SetDatabase(&db());
    q.SQL().SetText(QStringLiteral("INSERT INTO t_txt (a) VALUES (:PST_A)"));
    // QString() is Qt's null string, for which both isNull() and isEmpty() hold. It is the
    // likeliest value to be mistaken for a database null, which is why it is used instead of a
    // quoted empty literal.
    q.ParamByName(QStringLiteral("PST_A")).SetAsString(QString());
    q.ExecSQL();
    q.SQL().SetText(QStringLiteral("SELECT COUNT(*) AS N FROM t_txt WHERE a = '' AND a IS NOT NULL"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("N"))->AsInteger(), 1);
}

SQL_DRIVERS(SqlMonitorTest);

} // namespace
