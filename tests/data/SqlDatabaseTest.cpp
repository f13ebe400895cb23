// SDatabase: first-use connection and its after-connect event, driver errors, direct
// execution with parameters, and the map rules that decide what type a value arrives as.
#include "SqlTestSupport.h"

#include "data/SQuery.h"
#include "data/TField.h"
#include "data/TParams.h"
#include "rtl/DateTime.h"

#include <QFileInfo>

using sqltest::SqlDriverTest;

namespace {

// Adds nothing to the shared fixture. Its own name keeps these tests in a separate suite, which
// SQL_DRIVERS names further down; a TEST_P body runs just for the parameters that a suite
// instantiation supplies.
class SqlDatabaseTest : public SqlDriverTest {};

TEST_P(SqlDatabaseTest, ConnectsOnFirstUseThenRunsAfterConnect)
{
    auto db = newDatabase();
    // The assignment below replaces whatever handler newDatabase() installed, so it is kept here
    // and called first from the new one. Without that the fixture's own session setup would be
    // lost. It may be empty, hence the test before the call.
    const TNotifyEvent session = db->AfterConnect;
    int connects = 0;
    bool connectedInside = false;
    db->AfterConnect = [&](TComponent* sender) {
        if (session)
            session(sender);
        ++connects;
        // Taken inside the event, because after the outer ExecSQL returns Connected() is true
        // either way and would not show that the event saw an open connection.
        connectedInside = db->Connected();
        // Session statements run directly on the connection from inside the event.
        db->ExecSQL(QStringLiteral("CREATE TEMPORARY TABLE session_marker (n INTEGER)"));
    };
    // Neither "not" nor "yet" exists under m_dir, so the file check further down also shows that
    // connecting creates the missing folders.
    if (!isPg())
        db->Params().SetValues(QStringLiteral("DATABASE"), m_dir + QStringLiteral("/not/yet/there.db"));

    // Setting the handler and the parameters must not connect; the first statement does.
    EXPECT_FALSE(db->Connected());
    EXPECT_EQ(connects, 0);
    db->ExecSQL(QStringLiteral("CREATE TABLE t (n INTEGER)"));
    EXPECT_TRUE(db->Connected());
    EXPECT_TRUE(connectedInside);
    // A temporary table belongs to the session that created it. This insert therefore works only
    // if the connection that ran the event is still the one in use.
    db->ExecSQL(QStringLiteral("INSERT INTO session_marker VALUES (1)"));
    db->ExecSQL(QStringLiteral("INSERT INTO t VALUES (1)"));
    // Three statements have run from outside the event and one from inside it, yet the event fired
    // once.
    EXPECT_EQ(connects, 1);
    if (!isPg()) {
        EXPECT_TRUE(QFileInfo::exists(m_dir + QStringLiteral("/not/yet/there.db")));
    }

    // Ending the session drops session_marker, so the event can create it again on the next
    // connect without a name clash. Table t is an ordinary table and survives for the query below.
    db->Close();
    EXPECT_FALSE(db->Connected());
    SQuery q;
    q.SetDatabase(db.get());
    q.SQL().SetText(QStringLiteral("SELECT n FROM t"));
    q.Open();   // a dataset's first use connects too
    EXPECT_EQ(connects, 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("n"))->AsInteger(), 1);
}

TEST_P(SqlDatabaseTest, FailingAfterConnectLeavesTheConnectionClosed)
{
    auto db = newDatabase();
    const TNotifyEvent session = db->AfterConnect;
    // Captured by reference, so clearing it later changes what the installed handler does without
    // assigning a new one.
    bool refuse = true;
    db->AfterConnect = [&](TComponent* sender) {
        if (session)
            session(sender);
        if (refuse)
            db->ExecSQL(QStringLiteral("SET NOCOUNT OFF"));   // not understood by these engines
    };
    // The statement itself is valid on these engines, so the exception can come only from the
    // event, passing out through the ExecSQL that triggered the connect.
    EXPECT_THROW(db->ExecSQL(QStringLiteral("SELECT 1")), EDatabaseError);
    // A connection left open here would let the next statement run on a session whose setup had
    // not finished, since the event fires on connecting and not per statement.
    EXPECT_FALSE(db->Connected());
    refuse = false;
    // The failure is not remembered: the next use connects afresh and runs the event again, which
    // now succeeds.
    EXPECT_NO_THROW(db->ExecSQL(QStringLiteral("SELECT 1")));
}

// Each with a password that must never reach the message.
struct DriverErrorCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    const char* driverId;
    const char* server;
    const char* database;
    // A fragment looked for anywhere in the message, not the whole text.
    const char* expected;
};

// Built on the plain GoogleTest base and not on SqlDriverTest, because these cases are meant to
// fail and need no working database.
class SqlDriverErrorTest : public ::testing::TestWithParam<DriverErrorCase> {};

TEST_P(SqlDriverErrorTest, FailsClearlyWithoutThePassword)
{
    const DriverErrorCase& c = GetParam();
    const QString password = QStringLiteral("Pw-s3cret-42");
    SDatabase db;
    db.SetName(QStringLiteral("DBGnLibre"));
    // The three-argument arg() fills all markers in one pass, so a percent sign inside a value is
    // not expanded again. An empty server or database still leaves its line in the list, with
    // nothing after the equals sign.
    db.Params().SetText(QStringLiteral("SERVER=%1\nDATABASE=%2\nUSER_NAME=VELMOR\nPASSWORD=%3\n")
                            .arg(QLatin1String(c.server), QLatin1String(c.database), password));
    db.SetDriverName(QLatin1String(c.driverId));
    try {
        db.ExecSQL(QStringLiteral("SELECT 1"));
        // FAIL() returns from the test at once, so the checks after the try block run only when
        // the expected error was raised. An exception of another type is not caught and fails the
        // test as well.
        FAIL() << "connected";
    } catch (const EDatabaseError& e) {
        // The prefix is the component name set above, which tells a reader of the message which
        // connection failed.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("DBGnLibre: "))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QLatin1String(c.expected))) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(password)) << e.Message().toStdString();
    }
    EXPECT_FALSE(db.Connected());
}

// The cases stop at different stages: an unknown driver, a missing setting, a server text that
// cannot be split into host and port, and a connect that fails. PgNoServer uses a path, which
// libpq takes as a socket directory, so no network is needed. The MSSQL case expects only the
// driver's name in the message because two different failures are acceptable.
INSTANTIATE_TEST_SUITE_P(
    Drivers, SqlDriverErrorTest,
    ::testing::Values(
        DriverErrorCase{"Unknown", "FOO", "", "x", "Unknown DriverID 'FOO'"},
        DriverErrorCase{"SqliteWithoutFile", "SQLite", "", "", "needs DATABASE"},
        DriverErrorCase{"PgNoServer", "PG", "/nonexistent/velmor-no-pg:5999", "velmor", "Cannot connect with DriverID 'PG'"},
        DriverErrorCase{"PgBadPort", "PG", "localhost:http", "velmor", "no valid port"},
        DriverErrorCase{"PgUnclosedBracket", "PG", "[::1:5432", "velmor", "is not host[:port]"},
        // No SQL Server here: either the ODBC driver or the server is missing.
        DriverErrorCase{"MssqlOverOdbc", "MSSQL", "127.0.0.1,1", "VELMOR", "DriverID 'MSSQL'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(SqlDatabaseTest, ExecutesWithParametersByNameAndByPosition)
{
    db().ExecSQL(QStringLiteral("CREATE TABLE gn_cormt (cod_empr INTEGER, nom_tabl VARCHAR(30), rmt_maxi INTEGER)"));
    // The list holds name, company, limit while the statement uses company, name, limit. Binding
    // by list position would put the text 'gn_dlogf' into the integer cod_empr.
    TParams p;
    p.Add(QStringLiteral("P_NOM_TABL")).SetAsString(QStringLiteral("gn_dlogf"));
    p.Add(QStringLiteral("P_COD_EMPR")).SetAsInteger(7);
    p.Add(QStringLiteral("P_RMT_MAXI")).SetAsInteger(10);
    // Names bind whatever the order of the list; the same name may appear twice.
    EXPECT_EQ(db().ExecSQL(QStringLiteral(" INSERT INTO gn_cormt  VALUES (:P_COD_EMPR, UPPER (:P_NOM_TABL), :P_RMT_MAXI) "), p), 1);
    // Positional values go to the distinct names in order of first appearance, so two values serve
    // three markers: :a is 8 in both places and :b is the text, giving the row (8, x':y, 8). The
    // quote and colon inside the value must arrive untouched.
    EXPECT_EQ(db().ExecSQL(QStringLiteral("INSERT INTO gn_cormt VALUES (:a, :b, :a)"),
                           std::vector<Variant>{Variant(8), Variant("x':y")}), 1);
    // A colon inside a quoted literal is not a parameter, so the statement needs no values.
    // Neither row has that name, so both change: the limits go from 10 to 11 and from 8 to 9.
    EXPECT_EQ(db().ExecSQL(QStringLiteral("UPDATE gn_cormt SET rmt_maxi = rmt_maxi + 1 WHERE nom_tabl <> ':not_a_param'")), 2);

    SQuery q;
    q.SetDatabase(&db());
    q.SQL().SetText(QStringLiteral("SELECT cod_empr, nom_tabl, rmt_maxi FROM gn_cormt ORDER BY cod_empr"));
    q.Open();
    // Upper-case names find columns that were selected in lower case. The value is upper case
    // because the statement passed it through UPPER.
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOM_TABL"))->AsString(), QStringLiteral("GN_DLOGF"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("RMT_MAXI"))->AsInteger(), 11);
    q.Next();
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOM_TABL"))->AsString(), QStringLiteral("x':y"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("RMT_MAXI"))->AsInteger(), 9);

    // One value for three names must raise an error and not leave :b and :c to be filled with
    // nulls.
    EXPECT_THROW(db().ExecSQL(QStringLiteral("INSERT INTO gn_cormt VALUES (:a, :b, :c)"),
                              std::vector<Variant>{Variant(1)}), EDatabaseError);
    // An error reported by the engine surfaces as the same exception type as one found while
    // matching values to names.
    EXPECT_THROW(db().ExecSQL(QStringLiteral("INSERT INTO no_such_table VALUES (1)")), EDatabaseError);
}

TEST_P(SqlDatabaseTest, MapRulesDecideTheTypesValuesArriveAs)
{
    db().ExecSQL(QStringLiteral(
        "CREATE TABLE typed (imp DECIMAL(14,2), hora TIMESTAMP, fecha DATE, nombre VARCHAR(20),"
        " esta CHAR(3), nota TEXT, peq SMALLINT, num INTEGER, big BIGINT)"));
    // A TDateTime counts days, with the time of day as the fraction; 13:45:30.250 is about 0.5733.
    // The 250 milliseconds are there to show that sub-second precision survives the round trip.
    const TDateTime stamp = EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 30, 250);
    TParams p;
    p.Add(QStringLiteral("imp")).SetAsFloat(1234.5);
    p.Add(QStringLiteral("hora")).SetAsDateTime(stamp);
    p.Add(QStringLiteral("fecha")).SetAsDate(EncodeDate(1999, 12, 31));
    p.Add(QStringLiteral("nombre")).SetAsString(QStringLiteral("Ñandú €"));
    p.Add(QStringLiteral("esta")).SetAsString(QStringLiteral("A"));
    p.Add(QStringLiteral("nota")).SetAsString(QStringLiteral("línea 1\r\nlínea 2"));
    // The literals need the width of their columns: 70000 is above the 16-bit limit of 32767 and
    // 5000000000 is above the 32-bit limit of 2147483647, so a narrower type on the way would
    // show.
    db().ExecSQL(QStringLiteral("INSERT INTO typed VALUES (:imp, :hora, :fecha, :nombre, :esta, :nota, -3, 70000, 5000000000)"), p);

    // varEmpty: the field's own text type decides.
    struct Expect { const char* field; TFieldType type; int size; quint16 varType; };
    // A size of 0 means the size is not checked. It is given only for nombre and esta, where the
    // declared length must carry over to the field definition.
    const Expect withRules[] = {
        {"imp", ftFloat, 0, varDouble},     {"hora", ftDateTime, 0, varDate},
        {"fecha", ftDate, 0, varDate},      {"nombre", ftString, 20, varEmpty},
        {"esta", ftFixedChar, 3, varEmpty}, {"nota", ftMemo, 0, varEmpty},
        {"peq", ftSmallint, 0, varSmallint}, {"num", ftInteger, 0, varInteger},
        {"big", ftLargeint, 0, varInt64},
    };
    SQuery q;
    q.SetDatabase(&db());
    q.SQL().SetText(QStringLiteral("SELECT * FROM typed"));
    q.Open();
    for (const Expect& e : withRules) {
        SCOPED_TRACE(e.field);
        const TFieldDef* def = q.FieldDefs().Find(QLatin1String(e.field));
        // Stops the test on a missing column, since def is dereferenced on the next line.
        ASSERT_NE(def, nullptr);
        // Names are compared instead of enum values so that a mismatch prints readable types.
        EXPECT_EQ(FieldTypeName(def->DataType), FieldTypeName(e.type));
        if (e.size) {
            EXPECT_EQ(def->Size, e.size);
        }
        if (e.varType != varEmpty) {
            EXPECT_EQ(q.FieldByName(QLatin1String(e.field))->Value().VarType(), e.varType);
        }
    }
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("imp"))->AsFloat(), 1234.5);
    // The tolerance is in days: 1e-9 is about 0.09 milliseconds, while one millisecond is about
    // 1.16e-8. Losing even a single millisecond would fail.
    EXPECT_NEAR(q.FieldByName(QStringLiteral("hora"))->AsDateTime(), stamp, 1e-9);
    // A pure date has no fraction, so the stored day number can be compared as an exact double.
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("fecha"))->AsDateTime(), EncodeDate(1999, 12, 31));
    // 8-bit by type, whole by content.
    EXPECT_EQ(q.FieldByName(QStringLiteral("nombre"))->AsString(), QStringLiteral("Ñandú €"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("nota"))->AsString(), QStringLiteral("línea 1\r\nlínea 2"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("peq"))->AsInteger(), -3);
    EXPECT_EQ(q.FieldByName(QStringLiteral("big"))->AsLargeInt(), 5000000000LL);
    q.Close();

    // Without the rules the driver's own types show.
    db().MapRules().clear();
    // Field types are settled on opening, so the same query must be closed and opened again before
    // the cleared rules show.
    q.Open();
    EXPECT_EQ(FieldTypeName(q.FieldDefs().Find(QStringLiteral("imp"))->DataType), FieldTypeName(ftFMTBcd));
    EXPECT_EQ(FieldTypeName(q.FieldDefs().Find(QStringLiteral("hora"))->DataType), FieldTypeName(ftTimeStamp));
    EXPECT_EQ(FieldTypeName(q.FieldDefs().Find(QStringLiteral("nombre"))->DataType), FieldTypeName(ftWideString));
    EXPECT_EQ(FieldTypeName(q.FieldDefs().Find(QStringLiteral("esta"))->DataType), FieldTypeName(ftFixedWideChar));
}

TEST_P(SqlDatabaseTest, TransactionsCommitAndRollBack)
{
    db().ExecSQL(QStringLiteral("CREATE TABLE t (n INTEGER)"));
    db().StartTransaction();
    db().ExecSQL(QStringLiteral("INSERT INTO t VALUES (1)"));
    // A second start is refused, but the first transaction stays open, which is why the Rollback
    // below still removes row 1.
    EXPECT_THROW(db().StartTransaction(), EDatabaseError);
    db().Rollback();
    EXPECT_EQ(count(QStringLiteral("t")), 0);
    db().StartTransaction();
    db().ExecSQL(QStringLiteral("INSERT INTO t VALUES (2)"));
    db().Commit();
    EXPECT_FALSE(db().InTransaction());
    // A second connection has to find row 2 for its DELETE to match anything. Had the commit not
    // published the row, it would survive the delete and the final count would not be 0.
    auto other = newDatabase();
    other->ExecSQL(QStringLiteral("DELETE FROM t WHERE n = 2"));
    EXPECT_EQ(count(QStringLiteral("t")), 0);
}

TEST_P(SqlDatabaseTest, LogStatementsRunAsWrittenForEveryDriver)
{
    // The error log appends a line with CHR(13)||CHR(10); SQLite gets CHR from the connection.
    db().ExecSQL(QStringLiteral("CREATE TABLE gn_dloge (cod_usua CHAR(8), txt_erro TEXT)"));
    // PostgreSQL pads CHAR(8) with blanks and SQLite stores the text as given. RTRIM in the
    // statement evens that out, and UPPER on both sides lets 'ana' match the parameter 'ANA'.
    db().ExecSQL(QStringLiteral("INSERT INTO gn_dloge VALUES ('ana', 'uno')"));
    TParams p;
    p.Add(QStringLiteral("PST_TXT_ERRO")).SetAsString(QStringLiteral("dos"));
    p.Add(QStringLiteral("PST_COD_USUA")).SetAsString(QStringLiteral("ANA"));
    EXPECT_EQ(db().ExecSQL(QStringLiteral(" UPDATE GN_DLOGE SET  TXT_ERRO = TXT_ERRO || CHR(13)||CHR(10) || :PST_TXT_ERRO "
                                          "   WHERE UPPER(RTRIM(COD_USUA)) = UPPER(:PST_COD_USUA) "), p), 1);
    SQuery q;
    q.SetDatabase(&db());
    // Code 241 lies beyond ASCII and must give the Unicode character with that number. CHR of null
    // must be null, not an empty text or an error.
    q.SQL().SetText(QStringLiteral("SELECT txt_erro, CHR(241) AS enie, CHR(NULL) AS nada FROM gn_dloge"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("txt_erro"))->AsString(), QStringLiteral("uno\r\ndos"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("enie"))->AsString(), QStringLiteral("ñ"));
    EXPECT_TRUE(q.FieldByName(QStringLiteral("nada"))->IsNull());
}

SQL_DRIVERS(SqlDatabaseTest);

TEST(SqlLogin, LoginPromptAsksOnLoginForTheLogin)
{
    const QString dir = testsupport::freshDir(QStringLiteral("SqlLogin"));
    SDatabase db;
    db.SetName(QStringLiteral("DBGnLibre"));
    db.Params().SetText(QStringLiteral("DriverID=SQLite\nDATABASE=%1/configured.db\n").arg(dir));
    db.SetLoginPrompt(true);
    try {
        db.Open();
        // Records the failure without leaving the test, so the part with a handler still runs.
        ADD_FAILURE() << "connected without a login";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("DBGnLibre: LoginPrompt is on but no OnLogin handler supplies the login"));
    }
    int asked = 0;
    // The handler edits the list it is given and those values win for this connect. The file name
    // differs from the configured one, so the file found afterwards shows which setting was used.
    db.OnLogin = [&](SDatabase*, TStringList& login) {
        ++asked;
        login.SetValues(QStringLiteral("USER_NAME"), QStringLiteral("VELMOR"));
        login.SetValues(QStringLiteral("DATABASE"), dir + QStringLiteral("/answered.db"));
    };
    db.Open();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("/answered.db")));
    // The answer serves this connection only; the settings stay as they were.
    EXPECT_TRUE(db.Params().Values(QStringLiteral("USER_NAME")).isEmpty());
}

} // namespace

namespace {

// SQLite keeps date-times as whatever text was stored; the usual spellings read back.
TEST(SqlSqliteDates, StoredTextsReadAsDateTimes)
{
    struct Case { const char* stored; TDateTime expected; };
    // The fraction is a decimal part of a second, so .5 is 500 ms, and digits past the millisecond
    // are dropped: .123456 gives 123 ms. Day zero is 1899-12-30, so 06:00 on it is 0.25. For days
    // before it the fraction counts away from zero, so 06:00 on the day before is -1.25, not
    // -0.75.
    const Case cases[] = {
        {"2024-03-01", EncodeDate(2024, 3, 1)},
        {"2024-03-01 10:20:30", EncodeDate(2024, 3, 1) + EncodeTime(10, 20, 30, 0)},
        {"2024-03-01T10:20:30.5", EncodeDate(2024, 3, 1) + EncodeTime(10, 20, 30, 500)},
        {"2024-03-01 10:20:30.123456", EncodeDate(2024, 3, 1) + EncodeTime(10, 20, 30, 123)},
        {"1899-12-30 06:00", 0.25},
        {"1899-12-29 06:00", -1.25},
    };
    // No driver is named, so the test relies on SQLite being the one used when only DATABASE is
    // set.
    SDatabase db;
    db.Params().SetValues(QStringLiteral("DATABASE"),
                          testsupport::freshDir(QStringLiteral("SqlSqliteDates")) + QStringLiteral("/d.db"));
    db.ExecSQL(QStringLiteral("CREATE TABLE d (n INTEGER, hora TIMESTAMP)"));
    // Numbers the rows from 0 in array order. The SELECT sorts by it, which lets the second loop
    // pair each record with its case.
    int n = 0;
    for (const Case& c : cases)
        db.ExecSQL(QStringLiteral("INSERT INTO d VALUES (:n, :t)"), std::vector<Variant>{Variant(n++), Variant(c.stored)});
    SQuery q;
    q.SetDatabase(&db);
    q.SQL().SetText(QStringLiteral("SELECT hora FROM d ORDER BY n"));
    q.Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_NEAR(q.FieldByName(QStringLiteral("hora"))->AsDateTime(), c.expected, 1e-9);
        q.Next();
    }
    q.Close();
    // Sorted last by its 99, this row still has to stop Open itself, not a later read, so nobody
    // works through the good rows before hitting the bad one. The message must quote both the
    // column and the stored text.
    db.ExecSQL(QStringLiteral("INSERT INTO d VALUES (99, '31/12/2024')"));
    try {
        q.Open();
        ADD_FAILURE() << "opened";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Column 'hora': '31/12/2024' is not a valid date-time")))
            << e.Message().toStdString();
    }
}

} // namespace
