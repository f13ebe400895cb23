// SQuery: parameters found in the text, by name and position; Open, ExecSQL and RowsAffected;
// the prepared statement reused while the text stays; errors that name the query.
#include "SqlTestSupport.h"

#include "data/SQuery.h"
#include "data/TField.h"

using sqltest::SqlDriverTest;

namespace {

class SqlQueryTest : public SqlDriverTest {
protected:
    void SetUp() override
    {
        SqlDriverTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so this override has to
        // stop by itself before it uses the database.
        if (IsSkipped())
            return;
        db().ExecSQL(QStringLiteral("CREATE TABLE gn_dpto (cod_pais SMALLINT, cod_dpto SMALLINT, nom_dpto VARCHAR(20))"));
        // The expected numbers in the tests come from these rows: three with country 57 and one
        // with 58.
        db().ExecSQL(QStringLiteral("INSERT INTO gn_dpto VALUES (57, 5, 'Antioquia'), (57, 11, 'Bogota'),"
                                    " (57, 76, 'Valle'), (58, 1, 'Capital')"));
        q.SetName(QStringLiteral("QryGnDpto"));
        q.SetDatabase(&db());
    }

    // Members of the derived class are destroyed before the base, so the query goes before the
    // database that the fixture owns.
    SQuery q;
};

TEST_P(SqlQueryTest, ParametersComeFromTheTextByNameAndPosition)
{
    q.SQL().Add(QStringLiteral("SELECT cod_dpto, nom_dpto, ':NOT_ONE' AS lit"));
    q.SQL().Add(QStringLiteral("FROM gn_dpto"));
    q.SQL().Add(QStringLiteral("WHERE cod_pais = :PSM_COD_PAIS AND cod_dpto >= :PSM_DESDE"));
    q.SQL().Add(QStringLiteral("  AND nom_dpto <> :PST_NOMBRE ORDER BY cod_dpto"));
    // Three, because the quoted ':NOT_ONE' is a literal. The four added lines are read as one
    // text.
    ASSERT_EQ(q.ParamCount(), 3);
    EXPECT_EQ(q.Params()[0].Name(), QStringLiteral("PSM_COD_PAIS"));
    EXPECT_EQ(q.Params()[2].Name(), QStringLiteral("PST_NOMBRE"));

    q.Params()[0].SetAsSmallInt(57);
    // Lower case finds PSM_DESDE. With country 57 and codes from 6 up, 11 and 76 remain; excluding
    // 'Valle' leaves Bogota alone.
    q.ParamByName(QStringLiteral("psm_desde")).SetAsSmallInt(6);
    q.ParamByName(QStringLiteral("PST_NOMBRE")).SetAsString(QStringLiteral("Valle"));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOM_DPTO"))->AsString(), QStringLiteral("Bogota"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("lit"))->AsString(), QStringLiteral(":NOT_ONE"));
    // After Open this is the number of rows fetched.
    EXPECT_EQ(q.RowsAffected(), 1);
    q.Close();

    // A changed text keeps the values of the parameters whose names stay.
    q.SQL().SetText(QStringLiteral("SELECT COUNT(*) AS conteo FROM gn_dpto WHERE cod_pais = :PSM_COD_PAIS"));
    // Two names are gone from the text and so from the list. The one that stays still holds 57, so
    // the query opens without setting it again and counts three rows.
    ASSERT_EQ(q.ParamCount(), 1);
    EXPECT_EQ(q.Params()[0].AsInteger(), 57);
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("CONTEO"))->AsInteger(), 3);
    EXPECT_THROW(q.ParamByName(QStringLiteral("PSM_DESDE")), EDatabaseError);
}

TEST_P(SqlQueryTest, ExecSqlReportsTheRowsItChanged)
{
    struct Case { const char* sql; int affected; };
    // The cases build on each other. The first renames the three rows of country 57 to 'x', the
    // second looks for country 157 and finds none, and the third deletes the renamed rows, leaving
    // one. It also names the parameters in the opposite order, which binding by name must not
    // mind.
    const Case cases[] = {
        {"UPDATE gn_dpto SET nom_dpto = :PST_NOM WHERE cod_pais = :PSM_PAIS", 3},
        {"UPDATE gn_dpto SET nom_dpto = :PST_NOM WHERE cod_pais = :PSM_PAIS + 100", 0},
        {"DELETE FROM gn_dpto WHERE cod_pais = :PSM_PAIS AND nom_dpto = :PST_NOM", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        q.SQL().SetText(QLatin1String(c.sql));
        q.ParamByName(QStringLiteral("PSM_PAIS")).SetAsSmallInt(57);
        q.ParamByName(QStringLiteral("PST_NOM")).SetAsString(QStringLiteral("x"));
        q.ExecSQL();
        EXPECT_EQ(q.RowsAffected(), c.affected);
    }
    EXPECT_EQ(count(QStringLiteral("gn_dpto")), 1);
}

TEST_P(SqlQueryTest, ReusesThePreparedStatementWhileTheTextStays)
{
    q.SQL().SetText(QStringLiteral("SELECT nom_dpto FROM gn_dpto WHERE cod_dpto = :PSM_DPTO"));
    // The view lists the prepared statements of the current session, so it has to be read over the
    // same connection as q. The second LIKE leaves out this query, whose own text contains gn_dpto
    // and would otherwise match.
    auto serverStatements = [&] {
        SQuery s;
        s.SetDatabase(&db());
        s.SQL().SetText(QStringLiteral("SELECT name, statement FROM pg_prepared_statements WHERE statement LIKE '%gn_dpto%'"
                                       " AND statement NOT LIKE '%pg_prepared%'"));
        s.Open();
        QStringList names;
        for (; !s.Eof(); s.Next())
            names << s.FieldByName(QStringLiteral("name"))->AsString();
        return names;
    };

    EXPECT_FALSE(q.Prepared());
    const char* expected[] = {"Antioquia", "Bogota", "Valle"};
    const int codes[] = {5, 11, 76};
    QStringList first;
    for (int i = 0; i < 3; ++i) {
        q.ParamByName(QStringLiteral("PSM_DPTO")).SetAsSmallInt(codes[i]);
        q.Open();
        EXPECT_TRUE(q.Prepared());
        EXPECT_EQ(q.FieldByName(QStringLiteral("nom_dpto"))->AsString(), QLatin1String(expected[i]));
        // Closing the dataset keeps the prepared statement, so the next round binds a new code to
        // it.
        q.Close();
        if (isPg()) {
            const QStringList now = serverStatements();
            EXPECT_EQ(now.size(), 1);   // the server holds one statement, prepared once
            if (i == 0)
                first = now;
            EXPECT_EQ(now, first);
        }
    }
    // A changed text has to be prepared anew on the next Open. The parameter still holds 76 from
    // the last round, so 'Valle' is found again. On the server one statement remains, under
    // another name, which shows that the old one was released.
    q.SQL().Add(QStringLiteral("ORDER BY nom_dpto"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("nom_dpto"))->AsString(), QStringLiteral("Valle"));
    if (isPg()) {
        const QStringList now = serverStatements();
        EXPECT_EQ(now.size(), 1);
        EXPECT_NE(now, first);
    }
    // Prepared statements end with their session, so the query must stop reporting one. The Open
    // below then reconnects and prepares again.
    db().Close();
    EXPECT_FALSE(q.Prepared());
    q.Close();
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
}

TEST_P(SqlQueryTest, FailuresNameTheQuery)
{
    struct Case { const char* sql; const char* message; };
    // Four different reasons: the engine rejects the text, a parameter was not assigned, there is
    // no text, and a valid statement yields no rows to open. The false condition in the UPDATE
    // keeps the data unchanged even if the engine runs it.
    const Case cases[] = {
        {"SELECT * FROM no_such_table", "no_such_table"},
        {"SELECT * FROM gn_dpto WHERE cod_dpto = :PSM_NUNCA", "Parameter 'PSM_NUNCA' has no value"},
        {"", "No SQL statement available"},
        {"UPDATE gn_dpto SET cod_dpto = 1 WHERE 1 = 0", "returns no result set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        q.SQL().SetText(QLatin1String(c.sql));
        try {
            q.Open();
            ADD_FAILURE() << "opened";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("QryGnDpto: "))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.message))) << e.Message().toStdString();
        }
        EXPECT_FALSE(q.Active());
    }
    // A null assigned on purpose binds as null.
    q.SQL().SetText(QStringLiteral("SELECT * FROM gn_dpto WHERE cod_dpto = :PSM_DPTO"));
    // An assigned null differs from a missing value and raises no error. A null carries no type of
    // its own, so the type is set separately. In SQL a comparison with null is not true for any
    // row, hence the empty result.
    q.ParamByName(QStringLiteral("PSM_DPTO")).SetValue(Variant::Null());
    q.ParamByName(QStringLiteral("PSM_DPTO")).SetDataType(ftSmallint);
    q.Open();
    EXPECT_TRUE(q.IsEmpty());

    // The rows are read-only.
    q.Close();
    q.SQL().SetText(QStringLiteral("SELECT * FROM gn_dpto"));
    q.Open();
    // Editing and assigning are allowed on the local record; the refusal comes at Post. Cancel
    // then ends the edit that the failed Post left open.
    q.Edit();
    q.FieldByName(QStringLiteral("nom_dpto"))->SetAsString(QStringLiteral("otro"));
    EXPECT_THROW(q.Post(), EDatabaseError);
    q.Cancel();

    SQuery noDb;
    noDb.SQL().SetText(QStringLiteral("SELECT 1"));
    EXPECT_THROW(noDb.Open(), EDatabaseError);
}

SQL_DRIVERS(SqlQueryTest);

} // namespace
