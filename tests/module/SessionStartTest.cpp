// The session start of the base window against the suite's application server: the values it
// completes, the login, access and program right, and every row of its failure table.
#include "BaseWindowFixture.h"

#include "package/TVNotas.h"
#include "package/TVsCmbCodigo.h"
#include "remote/RemoteErrors.h"
#include "remote/SDCOMConnection.h"
#include "remote/TRemoteServerHost.h"
#include "remote/TServerRegistry.h"
#include "rtl/SystemInfo.h"
#include "rtl/TRegistry.h"
#include "vcl/TMenuItem.h"
#include "vcl/TPanel.h"

namespace {

const QString kTitulo = QStringLiteral("Reporte imputación contable SAP");
const QString kProgramaNegado = QStringLiteral("El usuario No Tiene Permisos Para Acceder Al programa");

// Class and message are joined into one text, so a single comparison checks both. Only exceptions
// derived from Exception are turned into text; others go on to the test framework.
QString mensajeDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.ClassName() + QStringLiteral(": ") + e.Message();
    }
    return QStringLiteral("no error");
}

bool loginEnviado()
{
    // The recorded calls are texts, and the blank before the name keeps a longer method name with
    // the same ending from matching.
    for (const QString& c : modulotest::Servidor::Llamadas())
        if (c.endsWith(QLatin1String(" ProgramLogin")))
            return true;
    return false;
}

} // namespace

using SessionStart = BaseWindowTest;

TEST_F(SessionStart, ALoadedSessionLogsInAndFillsTheWindow)
{
    crear();
    EXPECT_TRUE(errores.empty()) << (errores.empty() ? std::string() : errores.front().toStdString());
    EXPECT_FALSE(Application()->Terminated());
    EXPECT_EQ(Application()->Title(), kTitulo);
    EXPECT_EQ(gStUsuario, QStringLiteral("DEMO"));
    EXPECT_EQ(gStUsuarioWindows, OSUserName());
    EXPECT_EQ(form->pnlUsuario->Caption(), OSUserName() + QStringLiteral(":DEMO"));
    EXPECT_EQ(gStTipoUsuario, QStringLiteral("A"));
    // The position counts from one: in "1A" the letter is second, and the text before it, "1", is
    // the initial company.
    EXPECT_EQ(gSmPosTipo, 2);
    EXPECT_EQ(gStEmpresaInicial, QStringLiteral("1"));
    EXPECT_EQ(gStPermisos, QStringLiteral("1ANNNNS"));   // the server's string replaced the argument
    EXPECT_TRUE(gBoTipoA);
    EXPECT_EQ(form->cmbEmpresa->Codigos(), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(form->cmbEmpresa->ItemIndex(), 0);
    EXPECT_EQ(Application()->Tag(), 1);
    EXPECT_EQ(form->cambiosDerivados, 1);   // the derived window's change ran inside the start
    EXPECT_EQ(form->gSmCantHilos, 1);
    EXPECT_EQ(form->SvrVersion(), QString::fromLatin1(TVNmZalpoServer::Version));
    EXPECT_GT(gInSesionDato, 0);
    EXPECT_EQ(form->gStMaquina, ComputerName());
    EXPECT_EQ(form->gStMachine, nullptr);
    EXPECT_EQ(form->pnlPrograma->Caption(), QStringLiteral("VNmZalpo"));
    EXPECT_TRUE(form->InfoBde->Caption().startsWith(QStringLiteral("    Motor :")));
    EXPECT_TRUE(form->InfoBde->Caption().endsWith(QStringLiteral("     Protocolo: DCOM")));
    EXPECT_EQ(form->NotasVelmor->Usuario(), QStringLiteral("DEMO"));
    EXPECT_EQ(form->NotasVelmor->Hint(), QStringLiteral("Notas ") + kTitulo);
    EXPECT_EQ(form->NotasVelmor->Forma(), form->Name());
    // The login went to the DCOM identity, without Set_Appserver.
    EXPECT_EQ(form->DCOMCnction->ServedIdentity(), modulotest::ProgId);
    for (const QString& c : modulotest::Servidor::Llamadas())
        EXPECT_FALSE(c.contains(QLatin1String("Set_Appserver"))) << c.toStdString();
}

// Rows of the failure table that end in an exception of the start.
struct FalloFila {
    const char* nombre;
    const char* permisos;      // seventh load argument
    const char* usuario;       // fifth load argument
    bool loginEnviado;
    bool manejadores;          // the application's hint and exception handlers were installed
    const char* mensaje;       // class and message
};

// Each row stops the start at a different depth. The two flags tell how far it got: whether the
// application's handlers were already installed and whether the login was sent.
class SessionStartFailure : public BaseWindowTest, public ::testing::WithParamInterface<FalloFila> {};

TEST_P(SessionStartFailure, RaisesTheSpecifiedError)
{
    const FalloFila& f = GetParam();
    gStPermisos = QString::fromUtf8(f.permisos);
    gStUsuarioParam = QString::fromUtf8(f.usuario);
    // The window is made without being shown, so FormCreate can be called directly and its
    // exception reaches mensajeDe. With crear it would go to the application's handler and end up
    // in errores.
    crearOculto();
    EXPECT_EQ(mensajeDe([&] { form->FormCreate(form); }), QString::fromUtf8(f.mensaje));
    EXPECT_EQ(loginEnviado(), f.loginEnviado);
    EXPECT_EQ(bool(Application()->OnHint()), f.manejadores);   // they stay after a later failure
}

// "15X" has none of the letters C, D and A, so it fails before the handlers are installed. "C" has
// nothing before the letter and "1xC" has "1x", and neither text converts to a company number.
// Only the last row gets as far as the login, which refuses the user.
INSTANTIATE_TEST_SUITE_P(
    Rows, SessionStartFailure,
    ::testing::Values(
        FalloFila{"NoTypeLetter", "15X", "DEMO", false, false, "Exception: Tipo de Usuario Invalido"},
        FalloFila{"TypeLetterFirst", "C", "DEMO", false, true, "EConvertError: '' is not a valid integer value"},
        FalloFila{"CompanyNotANumber", "1xC", "DEMO", false, true, "EConvertError: '1x' is not a valid integer value"},
        FalloFila{"LoginRefused", "1A", "NADIE", true, true, "Exception: Error al iniciar sesión: El dato de sesión no fue emitido por el menú para el usuario \"NADIE\""}),
    [](const ::testing::TestParamInfo<FalloFila>& i) { return std::string(i.param.nombre); });

// Through the window's show, before the module's exception handler is installed.
TEST_F(SessionStart, AnInvalidUserTypeReachesTheApplicationsHandler)
{
    gStPermisos = QStringLiteral("15X");
    crear();
    // This must stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores.front(), QStringLiteral("Tipo de Usuario Invalido"));
    EXPECT_FALSE(loginEnviado());
}

TEST_F(SessionStart, TheTypeLetterIsSearchedCThenDThenA)
{
    // The search goes by letter, not by position: in "1DC" the D comes earlier, yet C at position
    // 3 wins and the company text is "1D". Such a text is no number, so only CargarSesion is
    // called here, not the whole start.
    for (const char* permisos : {"1DC", "1CD", "1AC"}) {
        gStPermisos = QString::fromLatin1(permisos);
        gStUsuarioParam = QStringLiteral("DEMO");
        crearOculto();
        form->CargarSesion();
        EXPECT_EQ(gStTipoUsuario, QStringLiteral("C")) << permisos;
        EXPECT_EQ(gSmPosTipo, gStPermisos.indexOf(QLatin1Char('C')) + 1) << permisos;
        EXPECT_EQ(gStEmpresa, gStPermisos.left(gSmPosTipo - 1)) << permisos;
        // The window is freed and the pointer cleared in each round, so the next permission string
        // is read by a new window and form never points at a freed one.
        form->Free();
        form = nullptr;
    }
}

TEST_F(SessionStart, AConnectionThatCannotOpenRaisesItsOwnError)
{
    // The name belongs to no server and the GUID is cleared, so the connection has no other
    // identity to open.
    gStServerName = QStringLiteral("VTstModulo.Ninguno");
    gStServerGUID.clear();
    crearOculto();
    EXPECT_THROW(form->FormCreate(form), ERemoteConnectionError);
    EXPECT_FALSE(loginEnviado());
}

TEST_F(SessionStart, AnEmptyUserGetsTheNoUserDialogAndATerminateRequest)
{
    // The real server refuses an empty user; it answers here as for DEMO.
    Variant respuesta;
    {
        // A normal DEMO login is made on a separate connection before the reshaping below is
        // installed, so the stored answer is the server's own.
        SDCOMConnection otra(nullptr);
        otra.SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
        otra.Open();
        respuesta = servertest::login(otra.AppServer());
    }
    // The reshaping function receives the call's arguments and its result: element 0 is the input,
    // 1 the answer and 2 the error text. Returning 0 turns the server's refusal into a success, so
    // the start goes on to its own check for an empty user.
    modulotest::Servidor::Remodelar([&](std::vector<Variant>& a, int) {
        EXPECT_EQ(a[0][1].ToString(), QString());   // the login was sent with the empty user
        a[1] = respuesta;
        a[2] = Variant(QString());
        return 0;
    });
    gStUsuarioParam.clear();
    // The reply is prepared before crear, because the dialog appears while the start is still
    // running.
    responder(caja(QStringLiteral("VelmoR\rNo Existe Usuario de Conexión a VelmoR!!")));
    crear();
    EXPECT_TRUE(errores.empty());
    EXPECT_TRUE(Application()->Terminated());
    EXPECT_EQ(form->pnlUsuario->Caption(), QString());
    EXPECT_EQ(form->cmbEmpresa->ItemCount(), 0);   // the start ended there
}

TEST_F(SessionStart, ABlockedAccessShowsTheServersMessageAndTerminationIsRequested)
{
    // The block is set in the program's own row, so the refusal and its text come from the
    // server's data and not from the window.
    sql(QStringLiteral("UPDATE GN_PROGR SET IND_BLOQ = 'S', MEN_BLOQ = 'Programa en mantenimiento' WHERE COD_PROG = 'VNmZalpo'"));
    QString caption;
    responder(caja(QStringLiteral("VelmoR\rPrograma en mantenimiento"), &caption));
    crear();
    EXPECT_TRUE(errores.empty());
    EXPECT_EQ(caption, kTitulo);
    EXPECT_TRUE(Application()->Terminated());
    EXPECT_EQ(form->cmbEmpresa->ItemCount(), 0);
}

TEST_F(SessionStart, ARefusedProgramRightShowsTheMessageRequestsTerminationAndGoesOn)
{
    conClave(QStringLiteral("CONTADOR"));
    gStDatoSesion = datoSesion(QStringLiteral("CONTADOR"));
    gStUsuarioParam = QStringLiteral("CONTADOR");
    gStPermisos = QStringLiteral("1C");
    responder(caja(kProgramaNegado));
    crear();
    EXPECT_TRUE(errores.empty());
    // The server's string replaced "1C". Its last flag is N, and a user of type C needs an S
    // there, so the program right is refused.
    EXPECT_EQ(gStPermisos, QStringLiteral("1CNNNNN"));
    EXPECT_TRUE(Application()->Terminated());
    EXPECT_FALSE(gBoTipoA);
    EXPECT_EQ(form->cmbEmpresa->ItemCount(), 2);   // the start went on
}

TEST_F(SessionStart, AUserWithoutCompaniesGetsTheMessageAndTheWindowStays)
{
    sql(QStringLiteral("DELETE FROM GN_UEMPR WHERE COD_USUA = 'DEMO'"));
    QString caption;
    responder(caja(QStringLiteral("El Usuario \"DEMO\" no tiene permisos para la(s) empresa(s) del sistema."), &caption));
    crear();
    EXPECT_TRUE(errores.empty());
    EXPECT_EQ(caption, kTitulo);
    // Unlike a blocked access or a refused program right, having no companies does not request
    // termination; the window stays visible with an empty list.
    EXPECT_FALSE(Application()->Terminated());
    EXPECT_EQ(form->cmbEmpresa->ItemCount(), 0);
    EXPECT_TRUE(form->Visible());
}

// The letter at the type position of the load's argument, in the server's string, decides.
struct PermisoFila {
    const char* nombre;
    const char* argumento;   // seventh load argument
    const char* servidor;    // answer element 11
    bool concedido;
    bool tipoA;
};

class ProgramRight : public BaseWindowTest, public ::testing::WithParamInterface<PermisoFila> {};

TEST_P(ProgramRight, FollowsTheTypeLetterAndItsFlag)
{
    const PermisoFila& f = GetParam();
    gStPermisos = QString::fromLatin1(f.argumento);
    const QString servidor = QString::fromLatin1(f.servidor);
    modulotest::Servidor::Remodelar([servidor](std::vector<Variant>& a, int r) {
        // Only element 11 of the real answer is replaced and the result is passed on unchanged, so
        // the login still succeeds and the rest of the start works with real data.
        a[1][11] = Variant(servidor);
        return r;
    });
    if (!f.concedido)
        responder(caja(kProgramaNegado));
    crear();
    EXPECT_TRUE(errores.empty());
    EXPECT_EQ(gStPermisos, servidor);
    EXPECT_EQ(Application()->Terminated(), !f.concedido);
    EXPECT_EQ(gBoTipoA, f.tipoA);
    // The companies are filled in every row, because a refused right requests termination but does
    // not cut the start short.
    EXPECT_EQ(form->cmbEmpresa->ItemCount(), 2);
}

// The argument gives the position, the server's string the letter. For "12C" that is position 3: C
// is granted with "12CNNNNS" and refused when the last flag is N or absent, while A and D need no
// flag. In the last row "1A" points at position 2, where the server has X, so the right is refused
// although the argument said A.
INSTANTIATE_TEST_SUITE_P(Rows, ProgramRight,
                         ::testing::Values(PermisoFila{"CWithS", "12C", "12CNNNNS", true, false},
                                           PermisoFila{"CWithN", "12C", "12CNNNNN", false, false},
                                           PermisoFila{"CWithoutFlag", "12C", "12C", false, false},
                                           PermisoFila{"A", "3A", "3A", true, true},
                                           PermisoFila{"D", "7D", "7D", true, false},
                                           PermisoFila{"ServerLetterDecides", "1A", "1X", false, false}),
                         [](const ::testing::TestParamInfo<PermisoFila>& i) { return std::string(i.param.nombre); });

// Answers with and without the optional elements 14 and 15, and one too short.
TEST_F(SessionStart, TheOptionalAnswerElements)
{
    struct Fila {
        int alto;          // the answer's upper bound
        Variant hilos;     // element 14 when present
        int hilosEsperados;
    };
    // Without element 14 the thread count is 1, a zero there is raised to 1, and 4 is taken as it
    // is.
    for (const Fila& f : {Fila{13, Variant(), 1}, Fila{14, Variant(qint16(0)), 1}, Fila{15, Variant(qint16(4)), 4}}) {
        modulotest::Servidor::Remodelar([f](std::vector<Variant>& a, int r) {
            // Element 15 is set in each round and then cut off by Redim unless the upper bound is
            // 15, so only the last row turns the trace on. The elements must be written before
            // Redim, while they still exist.
            a[1][15] = Variant(true);
            if (f.alto >= 14)
                a[1][14] = f.hilos;
            a[1].Redim(f.alto);
            return r;
        });
        crear();
        EXPECT_TRUE(errores.empty());
        EXPECT_EQ(form->gSmCantHilos, f.hilosEsperados) << f.alto;
        EXPECT_EQ(form->TrazaActiva(), f.alto >= 15) << f.alto;
        form->Free();
        form = nullptr;
    }
}

TEST_F(SessionStart, AnAnswerShorterThanFourteenRaisesTheArrayBoundsError)
{
    modulotest::Servidor::Remodelar([](std::vector<Variant>& a, int r) {
        // An upper bound of 12 leaves elements 0 to 12, so the start fails when it reaches for
        // element 13.
        a[1].Redim(12);
        return r;
    });
    crearOculto();
    EXPECT_EQ(mensajeDe([&] { form->FormCreate(form); }),
              QStringLiteral("EVariantBadIndexError: Variant or safe array index out of bounds"));
    EXPECT_EQ(form->cmbEmpresa->ItemCount(), 2);   // the steps before the missing element ran
}

TEST_F(SessionStart, AnotherProtocolUsesTheAlternativeIdentityOnThisComputer)
{
    // The protocol is compared with regard to case, so "dcom" is not "DCOM" and selects the
    // alternative identity.
    gStProtocolo = QStringLiteral("dcom");
    gStServidor = QStringLiteral("servidor-nomina");
    crear();
    EXPECT_TRUE(errores.empty());
    EXPECT_EQ(form->DCOMCnction->ComputerName(), QString());
    EXPECT_EQ(form->DCOMCnction->ServerName(), modulotest::ProgIdNet);
    EXPECT_EQ(form->DCOMCnction->ServerNameNet(), modulotest::ProgIdNet);
    EXPECT_EQ(form->DCOMCnction->ServerGUIDNet(), modulotest::ClassIdNet);
    EXPECT_EQ(form->DCOMCnction->PublicKeyToken(), gStPublicToken);
    // The server of the fourth argument is not used as the computer to connect to, which stays
    // empty; it is passed on in the Set_Appserver call together with the protocol.
    EXPECT_TRUE(modulotest::Servidor::Llamadas().contains(QStringLiteral("net Set_Appserver dcom servidor-nomina")));
    EXPECT_TRUE(form->InfoBde->Caption().endsWith(QStringLiteral("     Protocolo: dcom")));
}

TEST_F(SessionStart, DcomReachesTheComputerOfTheFourthArgument)
{
    TRemoteServerHost host;
    // Port 0 lets the system choose a free port, which is read back for the server argument, so
    // the test does not depend on a fixed port.
    host.Start(QHostAddress(QHostAddress::LocalHost), 0);
    gStServidor = QStringLiteral("127.0.0.1:%1").arg(host.Port());
    crear();
    EXPECT_TRUE(errores.empty());
    EXPECT_TRUE(form->DCOMCnction->IsRemote());
    EXPECT_EQ(form->DCOMCnction->ComputerName(), gStServidor);
    EXPECT_EQ(form->DCOMCnction->PublicKeyToken(), QString());
    EXPECT_EQ(form->cmbEmpresa->ItemCount(), 2);
    // The window is freed while the host still exists, so its connection goes before the server it
    // is connected to.
    form->Free();
    form = nullptr;
}
