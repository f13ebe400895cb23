// The session's calls: refusals before login, company assignment, the log deletions, political
// division, remote functions, notes and exits; and a dropped daemon connection.
#include "ServerTestSupport.h"

#include "remote/RemoteErrors.h"

using namespace servertest;

namespace {

// Each test drives the application server through Invoke, Call or Provide, then checks the result,
// the error text and, where a call writes, the rows left in the database behind m_config. Failures
// arrive in two forms, which the tests keep apart: a thrown exception, or result 1 with a text in
// the last argument. Arguments are named variables because the server writes its answers back into
// them. Tests that need a session begin with loggedIn(), and the daemon test builds its own host
// so that it can cut the connection.
class ServerCallsTest : public ServerPathTest {
protected:
    // The connection is opened first and the login made on it, so the returned server already has
    // a session, on company 1 as the assignment test confirms.
    TAppServer& loggedIn()
    {
        TAppServer& server = connect().AppServer();
        login(server);
        return server;
    }
};

TEST_P(ServerCallsTest, EveryCallButTheLoginsIsRefusedBeforeLogin)
{
    TAppServer& server = connect().AppServer();
    Variant protocol(QStringLiteral("TCP")), host(QStringLiteral("localhost"));
    // Result 0 shows that the connection itself answers, so the refusals below come from the
    // missing login and not from a broken link.
    EXPECT_EQ(server.Invoke(QStringLiteral("Set_Appserver"), protocol, host), 0);

    // Reaching ADD_FAILURE means the call returned normally. SCOPED_TRACE adds the method name to
    // a failure, since the calls share these checks.
    auto refused = [&](const char* method, std::vector<Variant> args) {
        SCOPED_TRACE(method);
        try {
            server.Call(QString::fromLatin1(method), args);
            ADD_FAILURE() << "not refused";
        } catch (const EAppServerError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("El servidor de aplicaciones rechaza \"%1\": la conexión no ha iniciado sesión")
                                       .arg(QLatin1String(method)));
        }
    };
    refused("AsignaEmpresa", {Variant::ArrayOf({Variant(1)})});
    refused("ActualizarSalidas", {Variant(kProgram)});
    // The text "x" is no statement the server would run, yet the expected message is still the one
    // about the login: the session is checked before the arguments are judged.
    refused("EjecutarSQL", {Variant::ArrayOf({Variant(QStringLiteral("x"))}), Variant(), Variant(QString())});
    refused("DiviPol", {Variant::ArrayOf({Variant(169)}), Variant(), Variant(QString())});
    refused("ExecRemoteFunction", {Variant(QStringLiteral("FechaServidor")), Variant(), Variant(), Variant(QString())});
    refused("ExistenNotas", {Variant(QStringLiteral("FrmNmZALPO")), Variant()});
    refused("AgregarNota", {Variant(QStringLiteral("FrmNmZALPO")), Variant(QStringLiteral("hola")), Variant()});

    // A provider request goes through Provide and has its own refusal text, so it cannot share the
    // helper above.
    TProviderRequest request{QStringLiteral("DtsGnEmpre"), QString(), {{QStringLiteral("PSM_COD_EMPR"), ftSmallint, Variant(qint16(1))}}};
    try {
        server.Provide(request);
        ADD_FAILURE() << "provider not refused";
    } catch (const EAppServerError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("El servidor de aplicaciones rechaza el proveedor \"DtsGnEmpre\": la conexión no "
                                              "ha iniciado sesión"));
    }
    // AgregarNota and ActualizarSalidas would each add a row once logged in. Empty tables show
    // that they were refused before writing and not after.
    EXPECT_EQ(count(m_config, QStringLiteral("SELECT COUNT(*) FROM GN_NOTAS")), 0);
    EXPECT_EQ(count(m_config, QStringLiteral("SELECT COUNT(*) FROM GN_SALID")), 0);
}

TEST_P(ServerCallsTest, CompanyAssignmentMovesTheSessionAndRefusesForeignCompanies)
{
    TAppServer& server = loggedIn();
    // With no text and no parameters the provider runs its own statement on the session's company.
    // The set reduces the rows to their distinct company codes, read from column 0, so {1} fails
    // both when another company appears and when no row comes back.
    auto companiesOfOwnStatement = [&] {
        const TProviderResult r = server.Provide({QStringLiteral("DtsPNmMovto"), QString(), {}});
        std::set<int> seen;
        for (const auto& row : r.Rows)
            seen.insert(row[0].ToInt());
        return seen;
    };
    EXPECT_EQ(companiesOfOwnStatement(), std::set<int>{1});
    Variant two = Variant::ArrayOf({Variant(2)});
    EXPECT_EQ(server.Invoke(QStringLiteral("AsignaEmpresa"), two), 0);
    EXPECT_EQ(companiesOfOwnStatement(), std::set<int>{2});

    Variant foreign = Variant::ArrayOf({Variant(99)});
    // Here a company outside the user's rights is thrown as an exception, so the result of Invoke
    // is not looked at.
    try {
        server.Invoke(QStringLiteral("AsignaEmpresa"), foreign);
        ADD_FAILURE() << "company 99 assigned";
    } catch (const EAppServerError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("El usuario \"DEMO\" no tiene permisos para la empresa 99"));
    }
    // The failed assignment must leave the session where it was: on company 2, neither on 99 nor
    // back on 1.
    EXPECT_EQ(companiesOfOwnStatement(), std::set<int>{2});
}

// The call's array holds this text first and then the values in the order of the placeholders:
// company, log number, user, program. The uneven blanks belong to the text, and the last part of
// the test shows that they do not count in the comparison.
const QString kDeleteLog = QStringLiteral(
    " DELETE FROM GN_DLOGE  WHERE (COD_EMPR = :PSM_COD_EMPR)    AND (RMT_LOGP = :PIN_RMT_LOGP)    AND "
    "(UPPER(RTRIM(COD_USUA)) = UPPER(RTRIM(:PST_COD_USUA)))    AND (UPPER(RTRIM(COD_PROG)) = UPPER(RTRIM(:PST_COD_PROG))) ");

TEST_P(ServerCallsTest, EjecutarSQLRunsOnlyTheKnownDeletionsWithTheirValues)
{
    TAppServer& server = loggedIn();
    const int before = count(m_config, QStringLiteral("SELECT COUNT(*) FROM GN_DLOGE"));
    ASSERT_EQ(before, 2);

    struct Row {
        const char* name;
        QString statement;
        int result;
        const char* error;
    };
    // Each text is close to something permitted. The third turns the log condition into RMT_LOGP =
    // RMT_LOGP, which holds for any row with a log number, so it would delete lines of other logs
    // too.
    const Row refused[] = {
        {"another statement", QStringLiteral("DELETE FROM GN_DLOGE"), 1,
         "El servidor solo ejecuta las depuraciones del log de errores y del registro de procesos"},
        {"a second statement appended", kDeleteLog + QStringLiteral("; DELETE FROM NM_SAPMC"), 1,
         "El servidor solo ejecuta las depuraciones del log de errores y del registro de procesos"},
        {"a changed condition", QString(kDeleteLog).replace(QStringLiteral(":PIN_RMT_LOGP"), QStringLiteral("RMT_LOGP")), 1,
         "El servidor solo ejecuta las depuraciones del log de errores y del registro de procesos"},
    };
    for (const Row& row : refused) {
        SCOPED_TRACE(row.name);
        // The full set of valid values goes with each text, so the statement alone can be the
        // reason for the refusal.
        Variant in = Variant::ArrayOf({Variant(row.statement), Variant(qint16(1)), Variant(1), Variant(QStringLiteral("DEMO")),
                                       Variant(kProgram)}),
                out, error{QString()};
        EXPECT_EQ(server.Invoke(QStringLiteral("EjecutarSQL"), in, out, error), row.result);
        EXPECT_EQ(error.ToString(), QString::fromLatin1(row.error));
    }
    EXPECT_EQ(count(m_config, QStringLiteral("SELECT COUNT(*) FROM GN_DLOGE")), before);

    // The known text, with its own blanks and letter case changed, and the values the log sends
    // (user and program trimmed and upper-cased).
    Variant in = Variant::ArrayOf({Variant(kDeleteLog.simplified().toLower().replace(QStringLiteral("gn_dloge"), QStringLiteral("GN_DLOGE"))),
                                   Variant(qint16(1)), Variant(1), Variant(QStringLiteral("DEMO")), Variant(QStringLiteral("VNMZALPO"))}),
            out, error{QString()};
    EXPECT_EQ(server.Invoke(QStringLiteral("EjecutarSQL"), in, out, error), 0) << error.ToString().toStdString();
    // The first output element is the number of rows deleted: one of the two lines goes, and the
    // counts below find the other, which belongs to VNmLiqui.
    EXPECT_EQ(out[0].ToInt(), 1);
    // Only that session's line of that program went.
    EXPECT_EQ(count(m_config, QStringLiteral("SELECT COUNT(*) FROM GN_DLOGE WHERE COD_PROG = 'VNmLiqui'")), 1);
    EXPECT_EQ(count(m_config, QStringLiteral("SELECT COUNT(*) FROM GN_DLOGE")), 1);

    // A company the user may not use is refused.
    in[1] = Variant(qint16(77));
    // The statement is still the accepted one, so only the company can fail. The refusal comes
    // back as result 1 with a text, where AsignaEmpresa throws it.
    EXPECT_EQ(server.Invoke(QStringLiteral("EjecutarSQL"), in, out, error), 1);
    EXPECT_EQ(error.ToString(), QStringLiteral("El usuario \"DEMO\" no tiene permisos para la empresa 77"));
}

TEST_P(ServerCallsTest, DiviPolAnswersOneNamePerCode)
{
    TAppServer& server = loggedIn();
    struct Row {
        std::vector<Variant> codes;
        QStringList names;
    };
    // Codes run from the country downwards, and each is looked up under the ones before it: in the
    // first row the third code, 1, is Medellín because it follows 169 and 5. An unknown code
    // answers NO EXISTE, and so do the codes below an unknown country, while 0 answers an empty
    // name. An empty list gives an empty list.
    const Row rows[] = {
        {{Variant(169), Variant(5), Variant(1), Variant(1)}, {"Colombia", "Antioquia", "Medellín", "Centro"}},
        {{Variant(169), Variant(76), Variant(520)}, {"Colombia", "Valle del Cauca", "Palmira"}},
        // The module sends a null code as 0: no name below the country.
        {{Variant(169), Variant(quint8(0))}, {"Colombia", ""}},
        {{Variant(1), Variant(5), Variant(999), Variant(1)}, {"NO EXISTE", "NO EXISTE", "NO EXISTE", "NO EXISTE"}},
        {{}, {}},
    };
    for (const Row& row : rows) {
        Variant in = Variant::ArrayOf(row.codes), out = Variant::CreateArray(0, -1), error{QString()};
        ASSERT_EQ(server.Invoke(QStringLiteral("DiviPol"), in, out, error), 0) << error.ToString().toStdString();
        // This has to stop the test on a mismatch, because the loop below indexes out by the
        // expected length.
        ASSERT_EQ(out.Count(), row.names.size());
        for (int i = 0; i < row.names.size(); ++i)
            EXPECT_EQ(out[i].ToString(), row.names[i]);
    }
    Variant in = Variant::ArrayOf({Variant(QStringLiteral("Colombia"))}), out, error{QString()};
    EXPECT_EQ(server.Invoke(QStringLiteral("DiviPol"), in, out, error), 1);
    // The position in the message counts from 1, so the first element is code 1.
    EXPECT_EQ(error.ToString(), QStringLiteral("El código 1 de la división política no es un número: \"Colombia\""));
}

TEST_P(ServerCallsTest, RemoteFunctionsNotesAndExits)
{
    TAppServer& server = loggedIn();
    // Company 2 is asked for while the session is on company 1: the name depends on the user's
    // rights and not on the assigned company.
    Variant name(QStringLiteral("NombreEmpresa")), in(2), out, error{QString()};
    EXPECT_EQ(server.Invoke(QStringLiteral("ExecRemoteFunction"), name, in, out, error), 0);
    EXPECT_EQ(out.ToString(), QStringLiteral("Comercializadora del Valle Ltda."));
    in = Variant(42);
    EXPECT_EQ(server.Invoke(QStringLiteral("ExecRemoteFunction"), name, in, out, error), 1);
    EXPECT_EQ(error.ToString(), QStringLiteral("La empresa 42 no existe"));
    name = Variant(QStringLiteral("BorrarTodo"));
    EXPECT_EQ(server.Invoke(QStringLiteral("ExecRemoteFunction"), name, in, out, error), 1);
    EXPECT_EQ(error.ToString(), QStringLiteral("El servidor no tiene la función remota \"BorrarTodo\""));

    Variant form(QStringLiteral("FrmNmZALPO")), exists, text(QStringLiteral("Revisar la cuenta 2505050000")), id, list;
    EXPECT_EQ(server.Invoke(QStringLiteral("ExistenNotas"), form, exists), 0);
    EXPECT_FALSE(exists.ToBool());
    EXPECT_EQ(server.Invoke(QStringLiteral("AgregarNota"), form, text, id), 0);
    EXPECT_GT(id.ToInt(), 0);
    // Form names are matched without regard to letter case, so a note saved under FrmNmZALPO is
    // found under this spelling.
    Variant otherCase(QStringLiteral("frmnmzalpo"));
    EXPECT_EQ(server.Invoke(QStringLiteral("ExistenNotas"), otherCase, exists), 0);
    EXPECT_TRUE(exists.ToBool());
    EXPECT_EQ(server.Invoke(QStringLiteral("ListarNotas"), form, list), 0);
    ASSERT_EQ(list.Count(), 1);
    // An entry holds the note's number, user, date and text in that order. The call that added the
    // note passed no user, so DEMO can only come from the session.
    EXPECT_EQ(list[0][0].ToInt(), id.ToInt());
    EXPECT_EQ(list[0][1].ToString(), QStringLiteral("DEMO"));
    EXPECT_EQ(list[0][2].BaseType(), varDate);
    EXPECT_EQ(list[0][3].ToString(), text.ToString());
    Variant blank(QStringLiteral("   "));
    // A text of blanks alone counts as empty and is refused by an exception.
    EXPECT_THROW(server.Invoke(QStringLiteral("AgregarNota"), form, blank, id), EAppServerError);

    Variant program(kProgram);
    EXPECT_EQ(server.Invoke(QStringLiteral("ActualizarSalidas"), program), 0);
    // The call sends just the program, and the user and company in the row are the session's. The
    // company is still 1, so asking for the name of company 2 did not move the session.
    EXPECT_EQ(count(m_config, QStringLiteral("SELECT COUNT(*) FROM GN_SALID WHERE COD_USUA = 'DEMO' AND COD_PROG = 'VNmZalpo' "
                                             "AND COD_EMPR = 1")),
              1);
}

// Value-parameterised tests run only for a suite that is instantiated, so the TEST_P bodies above
// depend on this line.
SERVER_PATHS(ServerCallsTest);

// A daemon that drops its connections: the next call fails, the next connect is a new session.
TEST(ServerDaemonTest, DroppedConnectionFailsTheCallAndReconnectsToANewSession)
{
    TVNmZalpoServer::EnsureRegistered();
    freshServer();
    TRemoteServerHost host;
    // Port 0 lets the system choose a free port. The real number is known only after Start, which
    // is why the computer name is built from host.Port() afterwards.
    host.Start(QHostAddress(QHostAddress::LocalHost), 0);
    SDCOMConnection conn(nullptr);
    conn.SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
    conn.SetComputerName(QStringLiteral("127.0.0.1:%1").arg(host.Port()));
    conn.Open();
    login(conn.AppServer());
    host.DropConnections();
    Variant company = Variant::ArrayOf({Variant(1)});
    // The client learns of the drop when it next uses the connection, and that failed call also
    // marks it as closed.
    EXPECT_THROW(conn.AppServer().Invoke(QStringLiteral("AsignaEmpresa"), company), ERemoteConnectionError);
    EXPECT_FALSE(conn.Connected());
    conn.SetConnected(true);
    // The exception type is the point here: the link works again, but the new session has no
    // login, so the server itself refuses. The same call succeeds after login() below.
    EXPECT_THROW(conn.AppServer().Invoke(QStringLiteral("AsignaEmpresa"), company), EAppServerError);
    login(conn.AppServer());
    EXPECT_EQ(conn.AppServer().Invoke(QStringLiteral("AsignaEmpresa"), company), 0);
}

} // namespace
