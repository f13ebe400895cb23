// The host menu's login and ProgramLogin, on both paths.
#include "ServerTestSupport.h"

#include "rtl/TStringList.h"

using namespace servertest;

namespace {

// Drives the two-step login on the path the fixture's parameter selects: MenuLogin checks a
// password and issues a session datum, and ProgramLogin takes that datum with a user, company and
// program and fills a sixteen-element answer. The ProgramLogin tests judge the result code, the
// answer and the error text. Several then call AsignaEmpresa on the same connection, because its
// success or exception shows whether a session was left behind. Tests change the database directly
// through exec between the two steps, so the order of those calls decides which step meets the
// change.
class ServerLoginTest : public ServerPathTest {};

TEST_P(ServerLoginTest, AnswersTheSixteenElementsOfAGoodLogin)
{
    TAppServer& server = connect().AppServer();
    const QString datum = menuLogin(server);
    EXPECT_EQ(datum.size(), 64);
    // The request spells the user "demo" in lower case and must still match the datum, so that
    // comparison cannot become case-sensitive. The answer goes in as an empty array (bounds 0 to
    // -1) and is filled by the call.
    Variant request = loginRequest(datum, QStringLiteral("demo"), 2), answer = Variant::CreateArray(0, -1), error{QString()};
    ASSERT_EQ(server.Invoke(QStringLiteral("ProgramLogin"), request, answer, error), 0) << error.ToString().toStdString();

    ASSERT_TRUE(answer.IsArray());
    // Fatal checks, because everything below indexes elements 0 to 15.
    ASSERT_EQ(answer.LowBound(), 0);
    ASSERT_EQ(answer.HighBound(), 15);
    EXPECT_EQ(answer[0].ToString(), QStringLiteral("SQLITE"));
    EXPECT_EQ(answer[1].ToString(), QStringLiteral("server.db"));
    EXPECT_FALSE(answer[2].ToString().isEmpty());
    EXPECT_FALSE(answer[4].ToBool());
    EXPECT_FALSE(answer[5].ToBool());
    EXPECT_TRUE(answer[6].ToBool());
    TStringList codes, names;
    // Elements 7 and 8 are parallel lists, code and name at the same position, each packed as
    // comma text.
    codes.SetCommaText(answer[7].ToString());
    names.SetCommaText(answer[8].ToString());
    ASSERT_EQ(codes.Count(), 2);
    EXPECT_EQ(codes[0], QStringLiteral("1"));
    EXPECT_EQ(codes[1], QStringLiteral("2"));
    // Names with blanks survive the comma text.
    EXPECT_EQ(names[0], QStringLiteral("Industrias Andinas S.A."));
    EXPECT_EQ(names[1], QStringLiteral("Comercializadora del Valle Ltda."));
    EXPECT_EQ(answer[9].ToString(), QString::fromLatin1(TVNmZalpoServer::Version));
    // Company, the user's type letter, then the program flags (the fifth grants the program).
    EXPECT_EQ(answer[11].ToString(), QStringLiteral("2ANNNNS"));
    EXPECT_GT(answer[12].ToInt(), 0);
    // The stored type is checked apart from the value, since ToInt reads varInteger and
    // varSmallint alike and would hide a change of type.
    EXPECT_EQ(answer[12].BaseType(), varInteger);
    EXPECT_EQ(answer[13].ToString(), QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(answer[14].BaseType(), varSmallint);
    EXPECT_EQ(answer[14].ToInt(), 1);
    EXPECT_FALSE(answer[15].ToBool());
}

// One refused request. The claimed user and the datum's owner are separate fields so that a row
// can set them against each other, as "CONTADOR" with a datum issued to "DEMO".
struct RefusalRow {
    const char* name;
    const char* user;         // the request's user
    const char* datumFor;     // whose datum the menu issued; nullptr: a datum never issued
    bool expired;
    const char* program;
    const char* error;
};

class ServerLoginRefusalTest : public ServerPathTest {};

TEST_P(ServerLoginRefusalTest, RefusesWithResultOneAndAReason)
{
    // An unknown user gets the same wording as a known user with someone else's datum, so the
    // reply does not tell which users exist.
    const RefusalRow rows[] = {
        {"unknown user", "NADIE", "DEMO", false, "VNmZalpo", "El dato de sesión no fue emitido por el menú para el usuario \"NADIE\""},
        {"empty user", "", "DEMO", false, "VNmZalpo", "El dato de sesión no fue emitido por el menú para el usuario \"\""},
        {"datum never issued", "DEMO", nullptr, false, "VNmZalpo",
         "El dato de sesión no fue emitido por el menú para el usuario \"DEMO\""},
        {"datum of another user", "CONTADOR", "DEMO", false, "VNmZalpo",
         "El dato de sesión no fue emitido por el menú para el usuario \"CONTADOR\""},
        {"expired datum", "DEMO", "DEMO", true, "VNmZalpo", "La sesión del menú ha expirado; ingrese de nuevo por el menú"},
        {"unknown program", "DEMO", "DEMO", false, "VNmNada", "El programa \"VNmNada\" no está registrado"},
        {"no program right", "DEMO", "DEMO", false, "VNmLiqui", "El usuario \"DEMO\" no tiene permiso para el programa \"VNmLiqui\""},
    };
    for (const RefusalRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row connects for itself, so the AsignaEmpresa check at the end speaks for this
        // row's refusal alone.
        TAppServer& server = connect().AppServer();
        const QString datum = row.datumFor ? menuLogin(server, QString::fromLatin1(row.datumFor))
                                           : serversecurity::NewSessionDatum();
        // Must stand between issuing the datum and using it. It expires every row of GN_SESIO,
        // which later cases survive because they obtain a datum of their own.
        if (row.expired)
            exec(m_config, QStringLiteral("UPDATE GN_SESIO SET FEC_VENC = '2001-01-01 00:00:00'"));
        Variant request = loginRequest(datum, QString::fromLatin1(row.user), 1, QString::fromLatin1(row.program));
        Variant answer = Variant::CreateArray(0, -1), error{QString()};
        EXPECT_EQ(server.Invoke(QStringLiteral("ProgramLogin"), request, answer, error), 1);
        EXPECT_EQ(error.ToString(), QString::fromUtf8(row.error));
        // Refused: the connection is still outside.
        Variant company = Variant::ArrayOf({Variant(1)});
        EXPECT_THROW(server.Invoke(QStringLiteral("AsignaEmpresa"), company), Exception);
    }
}

TEST_P(ServerLoginRefusalTest, MenuLoginTellsNoUnknownUserFromAWrongPassword)
{
    TAppServer& server = connect().AppServer();
    for (const char* user : {"DEMO", "NADIE", "CONTADOR" /* has no password at all */}) {
        Variant u(QString::fromLatin1(user)), p(QStringLiteral("otra clave")), datum, error;
        EXPECT_EQ(server.Invoke(QStringLiteral("MenuLogin"), u, p, datum, error), 1) << user;
        EXPECT_EQ(error.ToString(), QStringLiteral("Usuario o contraseña incorrectos"));
        EXPECT_TRUE(datum.ToString().isEmpty());
    }
    // A refused menu login must not record a session; zero holds because nothing in this test logs
    // in successfully.
    EXPECT_EQ(count(m_config, QStringLiteral("SELECT COUNT(*) FROM GN_SESIO")), 0);
}

TEST_P(ServerLoginTest, BlockedUserGetsTheMessageButNoAccess)
{
    TAppServer& server = connect().AppServer();
    {
        // CONTADOR starts without a password, so menuLogin needs one set first. The inner scope
        // destroys this database object before the server is used.
        TServerDatabase db(m_config);
        serversecurity::SetUserPassword(db, QStringLiteral("CONTADOR"), kPassword);
    }
    const QString datum = menuLogin(server, QStringLiteral("CONTADOR"));
    // Blocking after the datum is issued makes ProgramLogin the step that meets the block.
    exec(m_config, QStringLiteral("UPDATE GN_USUAR SET IND_BLOQ = 'S', MEN_BLOQ = 'Cierre contable en curso' WHERE COD_USUA = 'CONTADOR'"));
    Variant request = loginRequest(datum, QStringLiteral("CONTADOR")), answer = Variant::CreateArray(0, -1), error{QString()};
    // Code 0 alone does not mean access: the caller must also read element 4, with the reason in
    // element 3.
    EXPECT_EQ(server.Invoke(QStringLiteral("ProgramLogin"), request, answer, error), 0);
    EXPECT_TRUE(answer[4].ToBool());
    EXPECT_EQ(answer[3].ToString(), QStringLiteral("Cierre contable en curso"));
    // A type-C user whose fifth flag is N: the module refuses the program itself.
    EXPECT_EQ(answer[11].ToString(), QStringLiteral("1CNNNNN"));
    Variant company = Variant::ArrayOf({Variant(1)});
    EXPECT_THROW(server.Invoke(QStringLiteral("AsignaEmpresa"), company), Exception);
}

TEST_P(ServerLoginTest, HandoffConfigurationAnswersTwoWithAFullAnswer)
{
    TServerConfig config = m_config;
    config.RequireHandoff = true;
    config.Trace = true;
    config.Workers = 4;
    // Has to precede connect(), since a server takes the configuration current when it is made.
    // Workers and Trace come back below as elements 14 and 15.
    TServerConfig::SetCurrent(config);
    TAppServer& server = connect().AppServer();
    Variant request = loginRequest(menuLogin(server), QStringLiteral("DEMO")), answer = Variant::CreateArray(0, -1),
            error{QString()};
    // Code 2 is not a refusal: unlike 1, it comes with a usable session.
    EXPECT_EQ(server.Invoke(QStringLiteral("ProgramLogin"), request, answer, error), 2);
    EXPECT_EQ(answer.HighBound(), 15);
    EXPECT_EQ(answer[14].ToInt(), 4);
    EXPECT_TRUE(answer[15].ToBool());
    // The session stands; the module decides on the handoff.
    Variant company = Variant::ArrayOf({Variant(2)});
    EXPECT_EQ(server.Invoke(QStringLiteral("AsignaEmpresa"), company), 0);
}

TEST_P(ServerLoginTest, BothIdentitiesServeTheSameServer)
{
    TAppServer& server = connect(QString::fromLatin1(TVNmZalpoServer::ProgIdNet)).AppServer();
    const Variant answer = login(server);
    EXPECT_EQ(answer[11].ToString(), QStringLiteral("1ANNNNS"));
}

// A TEST_P suite runs only once it is instantiated, so each fixture class needs its own line.
SERVER_PATHS(ServerLoginTest);
SERVER_PATHS(ServerLoginRefusalTest);

} // namespace
