// A logged-in client reaches only what is its own: its client texts read only the tables and
// functions clients may, whatever way they spell a name; every answer holds only rows of the
// user's companies; per-user look-ups and the log deletions are the session user's.
#include "ServerTestSupport.h"

#include "data/TField.h"
#include "remote/SClientDataSet.h"
#include "suite/server/ServerErrors.h"

using namespace servertest;

namespace {

// The tests act as DEMO, whose rights SetUp cuts to company 1, and compare what the server answers
// with counts read straight from the database. dataset() prepares a client request and refusal()
// opens it and returns the error text. Client texts meet two barriers, a check of their words and
// then SQLite's authorizer, and one test goes directly to TServerDatabase to reach the second
// alone. The last two tests cover company rights and values that name another user.
class ServerIsolationTest : public ServerPathTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, because the statement below needs m_config. The rights
        // are cut before the login, so the session starts with company 1 alone.
        ServerPathTest::SetUp();
        // DEMO keeps company 1 only; company 2 is CONTADOR's and the demo's other user's.
        exec(m_config, QStringLiteral("DELETE FROM GN_UEMPR WHERE COD_USUA = 'DEMO' AND COD_EMPR <> 1"));
        m_conn = &connect();
        login(m_conn->AppServer(), 1);
    }

    // An empty text leaves the provider to run its own statement; otherwise the text is sent as
    // the client's. The dataset borrows m_conn and must not outlive it.
    std::unique_ptr<SClientDataSet> dataset(const char* provider, const QString& text = QString())
    {
        auto ds = std::make_unique<SClientDataSet>(nullptr);
        ds->SetRemoteServer(m_conn);
        ds->SetProviderName(QString::fromLatin1(provider));
        ds->SetCommandText(text);
        return ds;
    }

    // If the open succeeds, the returned text gives the row count and equals no expected message,
    // so the failed comparison shows how much was read. A refused dataset must also stay closed.
    QString refusal(SClientDataSet& ds)
    {
        try {
            ds.Open();
        } catch (const EDatabaseError& e) {
            EXPECT_FALSE(ds.Active());
            return e.Message();
        }
        return QStringLiteral("(opened with %1 rows)").arg(ds.RecordCount());
    }

    // Borrowed from the fixture. It must stay valid when a later test calls connect() again for a
    // second user.
    SDCOMConnection* m_conn = nullptr;
};

TEST_P(ServerIsolationTest, ClientTextsReadOnlyWhatClientsMay)
{
    struct Row {
        const char* text;
        const char* error;
    };
    const QString prefix = QStringLiteral("El proveedor \"DtsPTemporal\" ");
    // SQLite accepts a name in single quotes where a table is expected, so these spellings reach
    // real tables although they look like string values. The main. prefix is refused even for
    // NM_SAPMC, which clients may read by its plain name.
    const Row rows[] = {
        {"SELECT COD_USUA, PAS_HASH FROM 'GN_USUAR'", "La consulta lee \"GN_USUAR\", que no está a su alcance"},
        {"SELECT * FROM 'GN_SESIO'", "La consulta lee \"GN_SESIO\", que no está a su alcance"},
        {"SELECT * FROM main.'gn_usuar'", "La consulta lee \"GN_USUAR\", que no está a su alcance"},
        {"SELECT * FROM 'sqlite_master'", "La consulta lee \"sqlite_master\", que no está a su alcance"},
        // A pragma function touches the schema before it runs its pragma: refused there.
        {"SELECT * FROM pragma_table_info('GN_USUAR')", "La consulta solo puede leer: no puede tocar \"sqlite_master\""},
        {"SELECT * FROM pragma_database_list", "La consulta solo puede leer: no puede tocar \"sqlite_master\""},
        {"SELECT * FROM 'GN_UEMPR'", "La consulta lee \"GN_UEMPR\", que no está a su alcance"},
        {"SELECT * FROM main.NM_SAPMC", "La consulta lee \"NM_SAPMC\", que no está a su alcance"},
        {"SELECT COD_USUA FROM 'GN_NOTAS'", "La consulta lee \"GN_NOTAS\", que no está a su alcance"},
        {"SELECT hex(randomblob(8)) FROM GN_PAISE", "La consulta usa la función \"hex\", que no está a su alcance"},
        {"SELECT printf('%s', NOM_EMPR) FROM GN_EMPRE", "La consulta usa la función \"printf\", que no está a su alcance"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        auto ds = dataset("DtsPTemporal", QString::fromLatin1(row.text));
        // Either barrier may answer, so two outcomes are accepted: the exact text of the row, or
        // the provider's own refusal, recognised by its opening words.
        const QString why = refusal(*ds);
        // The word check answers first where it can; SQLite's authorizer decides the rest.
        EXPECT_TRUE(why == QString::fromUtf8(row.error) || why.startsWith(prefix + QStringLiteral("rechaza la consulta")))
            << why.toStdString();
    }
    // What the module sends still opens: the lookups through DtsPTemporal, a QBE selection.
    auto divipol = dataset("DtsPTemporal", QStringLiteral("select   cod_pais,cod_dpto,cod_mpio,nom_mpio from gn_divip where   "
                                                          "cod_mpio  >  0 and cod_loca = 0"));
    divipol->Open();
    EXPECT_GT(divipol->RecordCount(), 0);
    auto terce = dataset("DtsPTemporal", QStringLiteral(" SELECT COD_TERC, NOM_TERC, APE_TERC  FROM GN_TERCE  WHERE COD_EMPR = 1"));
    terce->Open();
    // DEMO's rights and the text's condition both come down to company 1, so the count has to
    // match exactly: fewer rows would mean the scope hides too much.
    EXPECT_EQ(terce->RecordCount(), count(m_config, QStringLiteral("SELECT COUNT(*) FROM GN_TERCE WHERE COD_EMPR = 1")));
    auto qbe = dataset("DtsPNmMovto", QStringLiteral("SELECT COD_EMPR, OBS_ERVA FROM NM_SAPMC WHERE COD_EMPR = 1 AND "
                                                     "UPPER(OBS_ERVA) LIKE '%!%%' ESCAPE '!' OR RTRIM(COD_CUEN) = ''"));
    // AND binds tighter than OR, so the company condition covers only the LIKE part. The pattern
    // looks for a literal percent sign, escaped by the exclamation mark. Only the opening is
    // checked: a selection of this shape must not be refused.
    EXPECT_NO_THROW(qbe->Open());
}

TEST_P(ServerIsolationTest, TheAuthorizerItselfRefusesWhatTheWordCheckLetsThrough)
{
    // Straight to the database, past the friendly word check: SQLite itself says no.
    TServerDatabase db(m_config);
    // The scope puts the connection in the state it has for a logged-in user, so the refusals
    // below are not due to a missing scope.
    db.ScopeToUser(QStringLiteral("DEMO"));
    // The list covers forbidden tables, the schema, functions, writes, and statements that would
    // change the connection itself, such as turning query_only off.
    const char* const texts[] = {"SELECT COD_USUA, PAS_HASH FROM GN_USUAR", "SELECT * FROM sqlite_master",
                                 "SELECT * FROM pragma_database_list", "SELECT sqlite_version()",
                                 "SELECT load_extension('x')", "SELECT COUNT(*) FROM main.NM_SAPMC",
                                 "DELETE FROM GN_NOTAS", "UPDATE GN_PAISE SET NOM_PAIS = 'x'",
                                 "INSERT INTO GN_NOTAS (NOM_FORM, COD_USUA, FEC_NOTA, TXT_NOTA) VALUES ('a', 'b', '2026-01-01', 'c')",
                                 "ATTACH DATABASE ':memory:' AS otra", "PRAGMA query_only = 0"};
    const int lines = count(m_config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC"));
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // The last argument, true, marks the text as a client's. The same connection runs the
        // server's own statements with false, as the end of this test does.
        EXPECT_THROW(db.Select(QString::fromLatin1(text), {}, true), EServerRefusal);
    }
    EXPECT_EQ(count(m_config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC")), lines);
    // The INSERT in the list uses the form name 'a', so a row that slipped through would be found
    // here.
    EXPECT_EQ(count(m_config, QStringLiteral("SELECT COUNT(*) FROM GN_NOTAS WHERE NOM_FORM = 'a'")), 0);
    // The same connection still serves the server's own statements, and a later failure of
    // one is told as itself, not as the last refusal.
    try {
        // C++ takes the first handler that fits, so the one for EServerRefusal stands first: a
        // refusal left over from the loop would otherwise pass for an ordinary database error.
        db.Exec(QStringLiteral("SELECT * FROM NO_HAY_TABLA"));
        ADD_FAILURE() << "no error";
    } catch (const EServerRefusal& e) {
        ADD_FAILURE() << e.Message().toStdString();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("no_hay_tabla"), Qt::CaseInsensitive)) << e.Message().toStdString();
    }
    // GN_USUAR was refused above as a client's text. Reading its three users here shows that the
    // restriction ends with the client's query.
    EXPECT_EQ(db.Select(QStringLiteral("SELECT COUNT(*) FROM GN_USUAR"), {}, false).Rows[0][0].ToInt(), 3);
}

TEST_P(ServerIsolationTest, NoAnswerHoldsRowsOfAnotherCompany)
{
    // Naming company 2 in a provider request is refused with a message.
    auto company = dataset("DtsGnEmpre");
    // The company can be named in several ways, and each has to be checked: the parameter
    // PSM_COD_EMPR here, SetCompany on the next dataset, and the parameter P_COD_EMPR on the
    // third.
    company->Params().CreateParam(ftSmallint, QStringLiteral("PSM_COD_EMPR"), ptInput).SetAsSmallInt(2);
    EXPECT_EQ(refusal(*company), QStringLiteral("El usuario \"DEMO\" no tiene permisos para la empresa 2"));
    auto movement = dataset("DtsPNmMovto");
    movement->SetCompany(2);
    movement->SetCommandText(QStringLiteral("SELECT COD_EMPR FROM NM_SAPMC WHERE COD_EMPR = 2"));
    EXPECT_EQ(refusal(*movement), QStringLiteral("El usuario \"DEMO\" no tiene permisos para la empresa 2"));
    auto account = dataset("DtsPNmCtaCo2");
    account->Params().CreateParam(ftSmallint, QStringLiteral("P_COD_EMPR"), ptInput).SetAsSmallInt(2);
    account->Params().CreateParam(ftString, QStringLiteral("P_COD_CUEN"), ptInput).SetAsString(QStringLiteral("5105"));
    EXPECT_EQ(refusal(*account), QStringLiteral("El usuario \"DEMO\" no tiene permisos para la empresa 2"));

    // A text with no company condition still opens, with the user's companies only.
    const int own = count(m_config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC WHERE COD_EMPR = 1"));
    // Without lines of other companies in the table the comparisons below would prove nothing, so
    // the test stops if there are none.
    ASSERT_LT(own, count(m_config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC")));
    auto design = dataset("DtsPNmMovto", QStringLiteral("SELECT COD_EMPR, FEC_PROC, COD_CONC FROM NM_SAPMC"));
    design->Open();
    EXPECT_EQ(design->RecordCount(), own);
    auto other = dataset("DtsPTemporal", QStringLiteral("SELECT COD_EMPR, NOM_EMPR FROM GN_EMPRE WHERE COD_EMPR = 2"));
    other->Open();
    // A company named inside the text is filtered and not refused: the query opens and finds no
    // row, unlike the requests above that name it in a parameter.
    EXPECT_EQ(other->RecordCount(), 0);
    auto every = dataset("DtsPTemporal", QStringLiteral("SELECT E.COD_EMPR FROM GN_EMPRE E JOIN NM_SAPMC M ON M.COD_EMPR = E.COD_EMPR"));
    every->Open();
    // Each posting line joins the one GN_EMPRE row of its company, so the join has as many rows as
    // company 1 has lines.
    EXPECT_EQ(every->RecordCount(), own);
    for (every->First(); !every->Eof(); every->Next())
        ASSERT_EQ(every->FieldByName(QStringLiteral("COD_EMPR"))->AsInteger(), 1);

    // A company outside the rights has no name either.
    Variant name(QStringLiteral("NombreEmpresa")), in(2), out, error{QString()};
    // A company that exists but lies outside the rights gets the same text as an unknown code, so
    // the caller cannot tell the two apart.
    EXPECT_EQ(m_conn->AppServer().Invoke(QStringLiteral("ExecRemoteFunction"), name, in, out, error), 1);
    EXPECT_EQ(error.ToString(), QStringLiteral("La empresa 2 no existe"));

    // The other user, on a connection of its own, still reads its company 2.
    {
        TServerDatabase db(m_config);
        // menuLogin signs in with kPassword, so CONTADOR needs that password first. The block
        // closes this database connection before the login begins.
        serversecurity::SetUserPassword(db, QStringLiteral("CONTADOR"), kPassword);
    }
    SDCOMConnection& second = connect();
    // The login has two steps: the menu login comes first, and its result goes into the
    // ProgramLogin request, here for company 2.
    Variant request = loginRequest(menuLogin(second.AppServer(), QStringLiteral("CONTADOR")), QStringLiteral("CONTADOR"), 2),
            answer = Variant::CreateArray(0, -1), err{QString()};
    ASSERT_EQ(second.AppServer().Invoke(QStringLiteral("ProgramLogin"), request, answer, err), 0) << err.ToString().toStdString();
    SClientDataSet theirs(nullptr);
    theirs.SetRemoteServer(&second);
    theirs.SetProviderName(QStringLiteral("DtsGnEmpre"));
    theirs.Params().CreateParam(ftSmallint, QStringLiteral("PSM_COD_EMPR"), ptInput).SetAsSmallInt(2);
    theirs.Open();
    // This is the same request that was refused to DEMO at the start, so the refusal depends on
    // the user and not on the company.
    EXPECT_EQ(theirs.RecordCount(), 1);
}

TEST_P(ServerIsolationTest, PerUserLookUpsAndLogDeletionsAreTheSessionUsers)
{
    auto companies = dataset("DtsPGnUempr");
    // The parameter names CONTADOR, but the rows that come back are DEMO's: the server puts the
    // session's user in its place and reports no error.
    companies->Params().CreateParam(ftString, QStringLiteral("P_COD_USUA"), ptInput).SetAsString(QStringLiteral("CONTADOR"));
    companies->Open();
    ASSERT_EQ(companies->RecordCount(), 1);
    EXPECT_EQ(companies->FieldByName(QStringLiteral("COD_USUA"))->AsString().trimmed(), QStringLiteral("DEMO"));
    EXPECT_EQ(companies->FieldByName(QStringLiteral("COD_EMPR"))->AsInteger(), 1);

    // This line matches DEMO's in company, log number and program, so the user is the only
    // condition that can separate them in the deletion below.
    exec(m_config, QStringLiteral("INSERT INTO GN_DLOGE (ACT_USUA, ACT_HORA, ACT_ESTA, COD_EMPR, RMT_LOGP, COD_USUA, COD_PROG, "
                                  "FEC_PROC, RMT_THRD, TXT_ERRO) VALUES ('CONTADOR', '2026-01-01 00:00:00', 'A', 1, 1, "
                                  "'CONTADOR', 'VNMZALPO', '2026-01-01 00:00:00', 1, 'de otro usuario')"));
    const int demoLines = count(m_config, QStringLiteral("SELECT COUNT(*) FROM GN_DLOGE WHERE COD_USUA = 'DEMO' AND "
                                                         "UPPER(COD_PROG) = 'VNMZALPO' AND RMT_LOGP = 1 AND COD_EMPR = 1"));
    // Exactly one line of DEMO's must exist beforehand, or the zero count at the end would show
    // nothing.
    ASSERT_EQ(demoLines, 1);
    const QString deletion = QStringLiteral(
        " DELETE FROM GN_DLOGE  WHERE (COD_EMPR = :PSM_COD_EMPR)    AND (RMT_LOGP = :PIN_RMT_LOGP)    AND "
        "(UPPER(RTRIM(COD_USUA)) = UPPER(RTRIM(:PST_COD_USUA)))    AND (UPPER(RTRIM(COD_PROG)) = UPPER(RTRIM(:PST_COD_PROG))) ");
    Variant in = Variant::ArrayOf({Variant(deletion), Variant(qint16(1)), Variant(1), Variant(QStringLiteral("CONTADOR")),
                                   Variant(QStringLiteral("VNMZALPO"))}),
            out, error{QString()};
    EXPECT_EQ(m_conn->AppServer().Invoke(QStringLiteral("EjecutarSQL"), in, out, error), 0) << error.ToString().toStdString();
    // The request named CONTADOR, yet that line stays and DEMO's goes: the deletion also runs for
    // the session's user, whatever user was sent.
    EXPECT_EQ(count(m_config, QStringLiteral("SELECT COUNT(*) FROM GN_DLOGE WHERE COD_USUA = 'CONTADOR'")), 1);
    EXPECT_EQ(count(m_config, QStringLiteral("SELECT COUNT(*) FROM GN_DLOGE WHERE COD_USUA = 'DEMO' AND "
                                             "UPPER(COD_PROG) = 'VNMZALPO'")),
              0);
}

SERVER_PATHS(ServerIsolationTest);

} // namespace
