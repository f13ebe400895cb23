// The session start of the base window: the show handler and its steps (session values from
// the load arguments, login with the application server, handoff, access and program right).
#include "module/UPARAREP.h"

#include "package/TVNotas.h"
#include "package/TVSDBQbe.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "rtl/SystemInfo.h"
#include "rtl/Variant.h"
#include "vcl/Dialogs.h"
#include "vcl/TApplication.h"
#include "vcl/TPanel.h"

#include <vector>

namespace {

// Any protocol other than this one sends CargarSesion and FormCreate down the Net path, with its
// own server identifiers and the extra Set_Appserver call.
const QString kDcom = QStringLiteral("DCOM");
// Sent as the request's address when the computer's name gives no IPv4 address: the login
// still says where it comes from, this computer.
const QString kDireccionLocal = QStringLiteral("127.0.0.1");
const QChar kRetorno(13);

} // namespace

const Variant& TfrmFormaReporte::elemento(const Variant& answer, int index)
{
    return answer[index];
}

// Runs the start in a fixed order: the local address and the session values first, since both go
// into the login request, then the connection, the login and the handoff check. An exception at
// one step leaves the later ones undone, so procesarRespuesta is reached here only after an
// accepted login.
void TfrmFormaReporte::FormCreate(TComponent* /*Sender*/)
{
    Application()->SetTitle(NotasVelmor->TituloForma());
    {
        const std::unique_ptr<TStringList> direcciones = DireccionesIP();
        gStDireccionIP = direcciones->Count() > 0 ? direcciones->Strings(0) : kDireccionLocal;
    }
    DBQbe1->SetFlat(false);
    DecorarComponentes();
    CargarSesion();
    AsignarEventosAplicacion();
    // CargarSesion has to come before this line: it gives the connection the computer, GUID and
    // server name it is opened with.
    DCOMCnction->SetConnected(true);
    if (gStProtocolo != kDcom) {
        Variant protocolo(gStProtocolo), servidor(gStServidor);
        DCOMCnction->AppServer().Invoke(QStringLiteral("Set_Appserver"), protocolo, servidor);
    }

    // Bounds are inclusive, so 0 to 7 gives the eight places filled below; one more value needs a
    // higher upper bound too.
    Variant request = Variant::CreateArray(0, 7);
    request[0] = Variant(gStDatoSesion);
    request[1] = Variant(gStUsuario);
    request[2] = Variant(gStUsuarioAux);
    request[3] = Variant(gStTipoUsuario);
    request[4] = Variant(qint32(StrToInt(gStEmpresa)));
    request[5] = Variant(gStPrograma);
    request[6] = Variant(gStDireccionIP);
    request[7] = Variant(gStProtocolo);
    // An upper bound below the lower one makes an empty array; the login call fills it, and error,
    // in place.
    Variant answer = Variant::CreateArray(0, -1);
    Variant error{QString()};
    // Result 1 is a refusal, with its reason in error. Result 2 goes on only if one of the two
    // handoff texts read below is not empty. Other results need no handoff.
    const int r = DCOMCnction->AppServer().Invoke(QStringLiteral("ProgramLogin"), request, answer, error);
    if (r == 1)
        throw Exception(QStringLiteral("Error al iniciar sesión: ") + error.ToString());

    NombreMaquina();
    // Both handoff values are consumed at every start, whether the login needs them or not.
    const QString t1 = leerTraspasoLibreria();
    const QString t2 = leerTraspasoRegistro();
    if (t1.isEmpty() && t2.isEmpty() && r == 2)
        throw Exception(QStringLiteral("No ha ejecutado el programa a través del Menú VELMOR HCM o el tiempo de sesión ha sido superado."));

    procesarRespuesta(answer);
}

// Steps 12 to 17 of the start: access, rights, companies and the status texts.
void TfrmFormaReporte::procesarRespuesta(const Variant& answer)
{
    (void)elemento(answer, 5).ToBool();
    // Access is decided before the answer changes a session value: on a refusal gStMotor and
    // gStPermisos still hold what they had.
    const bool bloqueado = elemento(answer, 4).ToBool();
    const QString mensaje = elemento(answer, 3).ToString();
    if (!ValidarAcceso(mensaje, bloqueado)) {
        Application()->Terminate();
        return;
    }
    gStMotor = elemento(answer, 0).ToString();
    // The server's text replaces the one from the load arguments, but gSmPosTipo still comes from
    // the earlier text. ValidarPermisoPrograma combines the two, so both must carry the type
    // letter at the same position.
    gStPermisos = elemento(answer, 11).ToString();
    ValidarPermisoPrograma();
    AsignarServidor();

    // A user without companies gets the message and nothing more: the company list, menus and
    // status texts below are not set up.
    if (!elemento(answer, 6).ToBool()) {
        Application()->MessageBox(QStringLiteral("El Usuario \"") + gStUsuario
                                      + QStringLiteral("\" no tiene permisos para la(s) empresa(s) del sistema."),
                                  Application()->Title(), MB_OK | MB_ICONERROR);
        return;
    }
    TStringList codigos, nombres;
    codigos.SetCommaText(elemento(answer, 7).ToString());
    nombres.SetCommaText(elemento(answer, 8).ToString());
    LlenarEmpresas(codigos, nombres);
    SeleccionarEmpresa();
    AsignarFormatoFecha(elemento(answer, 13).ToString());
    InicializarQbe();
    ConfigurarMenus();
    ActualizarIconoNotas();
    gStSvrVersion = elemento(answer, 9).ToString();
    gStSvrDate = elemento(answer, 10).ToString();
    gInSesionDato = elemento(answer, 12).ToInt();
    // Entries 14 and 15 are optional and read only when the array reaches that far; otherwise the
    // globals keep their values.
    if (answer.HighBound() >= 14)
        gSmCantHilos = qint16(elemento(answer, 14).AsType(varSmallint).ToInt());
    // Covers both a server that sends 0 and a global that was never set: the count is at least 1
    // unless a negative one was sent.
    if (gSmCantHilos == 0)
        gSmCantHilos = 1;
    if (answer.HighBound() >= 15)
        gBoTraza = elemento(answer, 15).ToBool();
    MostrarMotor(elemento(answer, 0).ToString(), elemento(answer, 1).ToString(), elemento(answer, 2).ToString());
}

// Turns the load arguments into session values and describes the server to the connection. It
// opens nothing itself; FormCreate connects afterwards.
void TfrmFormaReporte::CargarSesion()
{
    {
        std::vector<char16_t> nombre(255);
        std::uint32_t size = std::uint32_t(nombre.size());
        gStUsuarioWindows = GetUserNameW(nombre.data(), &size) ? QString::fromUtf16(nombre.data()) : QString();
    }
    // Emptied first so that a missing argument leaves an empty value instead of one from an
    // earlier start. An empty user is refused later by ValidarAcceso.
    gStUsuario.clear();
    gStUsuarioAux.clear();
    gStEmpresa.clear();
    if (!gStUsuarioParam.isEmpty()) {
        gStUsuario = gStUsuarioParam;
        pnlUsuario->SetCaption(gStUsuarioWindows + QLatin1Char(':') + gStUsuario);
        NotasVelmor->SetUsuario(gStUsuario);
    }
    if (!gStUsuarioAuxParam.isEmpty())
        gStUsuarioAux = gStUsuarioAuxParam;
    if (!gStPermisos.isEmpty()) {
        // The letters are looked for in this order over the whole text, not by which comes first.
        qsizetype pos = -1;
        for (const QChar letra : {QLatin1Char('C'), QLatin1Char('D'), QLatin1Char('A')}) {
            pos = gStPermisos.indexOf(letra);
            if (pos >= 0)
                break;
        }
        if (pos < 0)
            throw Exception(QStringLiteral("Tipo de Usuario Invalido"));
        // Kept counting from 1, as ValidarPermisoPrograma expects. For "25D" pos is 2, so
        // gSmPosTipo becomes 3, the company is "25" and the user type is "D".
        gSmPosTipo = qint16(pos + 1);
        gStEmpresa = gStPermisos.left(pos);
        gStEmpresaInicial = gStEmpresa;
        gStTipoUsuario = gStPermisos.mid(pos, 1);
    }

    DCOMCnction->SetComputerName(gStServidor);
    DCOMCnction->SetServerGUID(gStServerGUID);
    DCOMCnction->SetServerName(gStServerName);
    DCOMCnction->SetServerGUIDNet(QString());
    DCOMCnction->SetServerNameNet(QString());
    DCOMCnction->SetPublicKeyToken(QString());
    // Overrides the values just set: the computer name is emptied, because on this path the server
    // is named later through Set_Appserver.
    if (gStProtocolo != kDcom) {
        DCOMCnction->SetComputerName(QString());
        DCOMCnction->SetServerGUID(gStServerGUIDNet);
        DCOMCnction->SetServerGUIDNet(gStServerGUIDNet);
        DCOMCnction->SetServerName(gStServerNameNet);
        DCOMCnction->SetServerNameNet(gStServerNameNet);
        DCOMCnction->SetPublicKeyToken(gStPublicToken);
    }
}

void TfrmFormaReporte::AsignarEventosAplicacion()
{
    // Registered with this window as target: once it is freed the shared application object
    // stops calling into it.
    Application()->SetOnHint([this](TComponent* Sender) { MostrarAyuda(Sender); }, this);
    Application()->SetOnException([this](TComponent* Sender, Exception* E) { AppException(Sender, E); }, this);
}

bool TfrmFormaReporte::ValidarAcceso(const QString& pStMensaje, bool pBoBloqueado)
{
    if (gStUsuario.isEmpty()) {
        MessageDlg(QStringLiteral("VelmoR") + kRetorno + QStringLiteral("No Existe Usuario de Conexión a VelmoR!!"),
                   TMsgDlgType::mtError, mbOK);
        return false;
    }
    if (pBoBloqueado) {
        const QString titulo = NotasVelmor->TituloForma();
        int shown = 0;
        try {
            // If the box with the server's message throws or returns 0, it was not shown, and the
            // fixed text below takes its place so that the user still learns of the block.
            shown = Application()->MessageBox(QStringLiteral("VelmoR") + kRetorno + pStMensaje, titulo, MB_OK | MB_ICONERROR);
        } catch (const Exception&) {
            shown = 0;
        }
        if (shown == 0)
            Application()->MessageBox(QStringLiteral("VelmoR") + kRetorno
                                          + QStringLiteral("Verifique Permisos de Usuarios y Empresas. Bloqueado Acceso!"),
                                      titulo, MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void TfrmFormaReporte::ValidarPermisoPrograma()
{
    gBoTipoA = false;
    bool permitido = false;
    if (!gStUsuario.isEmpty()) {
        // Positions count from 1. One outside the text gives a null character, which matches no
        // letter, so a text that is too short denies access instead of reading past its end.
        const auto letraEn = [](int posicion) {
            return posicion >= 1 && posicion <= gStPermisos.size() ? gStPermisos.at(posicion - 1) : QChar();
        };
        const QChar tipo = letraEn(gSmPosTipo);
        // The flag stands five places after the type letter and counts only for type C: with
        // gSmPosTipo 3, "01C0000S" has C at 3 and S at 8 and is admitted.
        const QChar indicador = letraEn(gSmPosTipo + 5);
        if (tipo == QLatin1Char('C')) {
            permitido = indicador == QLatin1Char('S');
        } else if (tipo == QLatin1Char('A')) {
            permitido = true;
            gBoTipoA = true;
        } else if (tipo == QLatin1Char('D')) {
            permitido = true;
        }
    }
    if (!permitido) {
        ShowMessage(QStringLiteral("El usuario No Tiene Permisos Para Acceder Al programa"));
        Application()->Terminate();
    }
}

std::unique_ptr<TStringList> TfrmFormaReporte::DireccionesIP()
{
    auto lista = std::make_unique<TStringList>();
    for (const QString& direccion : HostIPv4Addresses())
        lista->Add(direccion);
    return lista;
}

void TfrmFormaReporte::NombreMaquina()
{
    // The size goes in as the buffer's capacity and comes back from GetComputerNameW as the name's
    // length, so gWrTamano ends up holding the latter.
    gWrTamano = 50;
    std::vector<char16_t> buffer(gWrTamano, u'\0');
    gStMachine = buffer.data();
    std::uint32_t size = gWrTamano;
    const bool leido = GetComputerNameW(gStMachine, &size);
    gWrTamano = size;
    gStMaquina = leido ? QString::fromUtf16(gStMachine) : QString();
    // The buffer dies with this method, so the shared pointer must not keep its address.
    gStMachine = nullptr;
}
