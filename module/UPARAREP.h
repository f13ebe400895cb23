#pragma once
// The base report-parameter window TfrmFormaReporte and the session values of the module
// (process-wide, set by the load call, the session start and the login answer; read directly
// by the module's windows and data modules).
#include "package/TFrmCliAncestro.h"
#include "rtl/TStringList.h"
#include "rtl/Types.h"
#include "vcl/Graphics.h"

#include <QString>

#include <memory>
#include <vector>

// --- load arguments
extern QString gStProtocolo;       // "DCOM" selects the DCOM server; anything else the alternative one
extern QString gStDatoSesion;      // the host's opaque session datum; login request element 0
extern QString gStServidor;        // computer of the application server
extern QString gStUsuarioParam;    // fifth load argument as received
extern QString gStUsuarioAuxParam; // sixth load argument as received
extern QString gStPermisos;        // company, user type and flags; the server's string after login
extern QString gStFiltro;          // the first AND word of the eighth argument
extern std::unique_ptr<TStringList> gLsParametros; // the other words of the eighth argument
extern QString gStVersion;         // module version (ninth argument, before ";")
extern QString gStFecha;           // module date-time (after ";"), later in the session date format

// --- server identities (constants copied by the load)
extern QString gStServerGUID;
extern QString gStServerName;
extern QString gStServerGUIDNet;
extern QString gStServerNameNet;
extern QString gStPublicToken;

// --- derived by the session start and the login answer
extern QString gStPrograma;        // program code, set by the derived window before the login
extern QString gStUsuario;
extern QString gStUsuarioWindows;
extern QString gStUsuarioAux;
extern QString gStEmpresa;         // current company code as decimal text
extern QString gStEmpresaInicial;
extern QString gStTipoUsuario;     // C, D or A
extern qint16 gSmPosTipo;          // position (from 1) of the type letter in gStPermisos
extern bool gBoTipoA;
extern QString gStDireccionIP;
extern QString gStMotor;
extern qint32 gInSesionDato;
extern QString gStServidorBD;
extern QString gStBaseDatos;
extern bool gBoColoresCambiados;
extern quintptr gHAdmonTareas;     // the suite's task-manager window; stays empty here

class TDataModule;
class TVsCmbCodigo;
class TVNotas;
class TVSDBQbe;
class TVelmorDBgrid;
class TGridPanel;
class TPanel;
class TImage;
class TScrollBox;
class TLabel;
class TEdit;
class TBitBtn;
class TDBText;
class TDataSource;
class TMainMenu;
class TMenuItem;
class TColorDialog;
class TPopupMenu;
class TSaveDialog;
class SClientDataSet;
class SDCOMConnection;
class TApplicationEvents;
class Variant;
class TDataSet;
class TField;

// The base report-parameter window. Its resource (TfrmFormaReporte.dfm) declares the layout and
// binds the handlers below by name; a derived window's resource inherits it and may replace a
// handler by registering its own of the same name (FormCreate, cmbEmpresaChange). The print
// and preview buttons carry no click in the base resource: a derived window binds its own
// process handler to them.
class TfrmFormaReporte : public TFrmCliAncestro {
    VELMOR_CLASS(TfrmFormaReporte, TFrmCliAncestro)
    explicit TfrmFormaReporte(TComponent* owner);
    ~TfrmFormaReporte() override;

    // The resize exports' targets: maximum height Alto - 18, maximum width Ancho - 2.
    void CambiarAltura(qint32 Alto);
    void CambiarTamano(qint32 Alto, qint32 Ancho);

    // --- creation, destruction, keys
    void GnParaRepFormCreate(TComponent* Sender);
    void FormDestroy(TComponent* Sender);
    void FormKeyPress(TComponent* Sender, QChar& Key);

    // --- session start (the show handler) and its steps
    void FormCreate(TComponent* Sender);
    void CargarSesion();
    void AsignarEventosAplicacion();
    bool ValidarAcceso(const QString& pStMensaje, bool pBoBloqueado);
    void ValidarPermisoPrograma();
    // The computer's IPv4 addresses, dotted decimal, in the resolver's order; the caller owns it.
    std::unique_ptr<TStringList> DireccionesIP();
    void NombreMaquina();

    // --- company choice and status bar
    void LlenarEmpresas(TStringList& pLsCodigos, TStringList& pLsNombres);
    void SeleccionarEmpresa();
    void InicializarQbe();
    void cmbEmpresaChange(TComponent* Sender);
    void ColorPaneles(TColor Color);
    void MostrarMotor(const QString& pStMotor, const QString& pStBase, const QString& pStServidor);
    void AsignarFormatoFecha(const QString& pStFormato);

    // --- hint line, menus, notes, dressing, server binding
    void MostrarAyuda(TComponent* Sender);
    void ObjectMouseEnter(TComponent* Sender);
    void ObjectMouseLeave(TComponent* Sender);
    void MostrarHintControl(TComponent* Sender);
    void RestaurarHint();
    void ConfigurarMenus();
    void ActualizarIconoNotas();
    void NotasVelmorClick(TComponent* Sender);
    void ActivarQBE(TComponent* Sender);
    void QBE1Click(TComponent* Sender);
    void DecorarComponentes();
    void AsignarServidor();

    // --- about box, report previews, modal state, cancel, task manager
    void ImgVelmoRClick(TComponent* Sender);
    // Hooks the preview event of every report template the data modules own.
    void HxAsignarRptPreview(const std::vector<TDataModule*>& pLsModulos);
    void HxRptPreview(TComponent* Sender);
    void ApplicationEventsModalBegin(TComponent* Sender);
    void ApplicationEventsModalEnd(TComponent* Sender);
    void BitBtnCancelarClick(TComponent* Sender);
    void MostrarAdmonTareas(TComponent* Sender);

    bool TrazaActiva() const { return gBoTraza; }
    const QString& SvrVersion() const { return gStSvrVersion; }
    const QString& SvrDate() const { return gStSvrDate; }
    // The default text of the hint line, the resource's caption of PnlHint.
    const QString& HintInicial() const { return m_hintInicial; }

    // --- components of the resource (the window owns them; bound once loading ends)
    TGridPanel* GridPanel1 = nullptr;
    TPanel* PnlMenu = nullptr;
    TVsCmbCodigo* cmbEmpresa = nullptr;
    TVNotas* NotasVelmor = nullptr;
    TPanel* PnlVelmoR = nullptr;
    TImage* ImgVelmor = nullptr;
    TPanel* PnlFrmPrncpal = nullptr;
    TPanel* Panel2 = nullptr;
    TScrollBox* ScBFrm = nullptr;
    TLabel* Label1 = nullptr;
    TEdit* EdtTitulo = nullptr;
    TVelmorDBgrid* DBGFrm = nullptr;
    TPanel* PnlOkCancel = nullptr;
    TVSDBQbe* DBQbe1 = nullptr;
    TBitBtn* BitBtnPrelimin = nullptr;
    TBitBtn* BitBtnImprimir = nullptr;
    TBitBtn* BitBtnAyuda = nullptr;
    TBitBtn* BitBtnCancelar = nullptr;
    TPanel* PnlStatus = nullptr;
    TPanel* PnlHint = nullptr;
    TPanel* pnlEmpresa = nullptr;
    TDBText* dbtEmpresa = nullptr;
    TPanel* pnlUsuario = nullptr;
    TPanel* pnlPrograma = nullptr;
    TPanel* pnlMotor = nullptr;
    TDataSource* DtsFrm = nullptr;
    TMainMenu* MnPrincipal = nullptr;
    TMenuItem* Archivo1 = nullptr;
    TMenuItem* PresentacinPreliminar1 = nullptr;
    TMenuItem* PrepararPgina1 = nullptr;
    TMenuItem* Imprimir1 = nullptr;
    TMenuItem* Exportar1 = nullptr;
    TMenuItem* Texto1 = nullptr;
    TMenuItem* Dbase1 = nullptr;
    TMenuItem* Paradox1 = nullptr;
    TMenuItem* Vacio01 = nullptr;
    TMenuItem* InfoBde = nullptr;
    TColorDialog* ColorGrilla = nullptr;
    TPopupMenu* PpMGrilla = nullptr;
    TMenuItem* ColorFoco1 = nullptr;
    TMenuItem* DesactivarColores1 = nullptr;
    TMenuItem* ColoresDefault1 = nullptr;
    TMenuItem* ColorFilaA1 = nullptr;
    TMenuItem* ColorFilaB1 = nullptr;
    TSaveDialog* Exportar = nullptr;
    SClientDataSet* QryGnUempr = nullptr;
    SDCOMConnection* DCOMCnction = nullptr;
    TApplicationEvents* ApplicationEvents = nullptr;
    TDataSource* DtsGnEmpre = nullptr;
    SClientDataSet* CdsGnEmpre = nullptr;

    // --- public fields of the window
    quint32 gWrTamano = 0;            // the computer-name buffer's capacity, then the name's length
    char16_t* gStMachine = nullptr;   // the computer-name buffer, only while NombreMaquina runs
    QString gStMaquina;               // the computer name
    qint16 gSmCantHilos = 0;          // worker count of the login answer (0 becomes 1)

    // error display, grid colours, export and help
    // The application's exception handler (installed by the session start): the exception goes
    // to the error-display library "VQuError.dll" with its kind (module/TipoError.h).
    void AppException(TComponent* Sender, Exception* E);
    // Grid colours (pop-up menu PpMGrilla, attached to no control here) and their saving in
    // section GRILLA of "c:\Velmor\Version\textos.ini".
    void ColorFoco1Click(TComponent* Sender);
    void ColorFilaA1Click(TComponent* Sender);
    void ColorFilaB1Click(TComponent* Sender);
    void CustomColor(TComponent* Sender);
    void ColoresDefault1Click(TComponent* Sender);
    void DesactivarColores1Click(TComponent* Sender);
    void GuardarColores();
    // Offers to save changed colours, then tells the server ActualizarSalidas (its failures
    // are dropped); Action is left as it came.
    void FormClose(TComponent* Sender, TCloseAction& Action);
    // Export of DtsFrm's dataset: mode 1 tab-separated text, 2 the client dataset's XML data
    // packet, any other nothing. The target is replaced whole or not at all.
    void Texto1Click(TComponent* Sender);
    void ExportarDatos(qint16 pSmModo, const QString& pStArchivo);
    bool CampoExportable(const TField* Campo) const;
    // The ancestor's remote-function call on DCOMCnction (0 done, 1 failed with pStError).
    int ExecRemoteFunction(const QString& FunctionName, const Variant& pDataIn, Variant& pDataOut, QString& pStError);
    // The module's help file from section AYUDAS of "c:\Velmor\Version\help.ini".
    void BitBtnAyudaClick(TComponent* Sender);

protected:
    void Loaded() override;

private:
    template <class T> T* componente(const char* name) const;
    // The login answer's element, read-only (a missing one raises the array-bounds error).
    static const Variant& elemento(const Variant& answer, int index);
    // The session handoff: read and cleared from the parameter library and the registry.
    QString leerTraspasoLibreria();
    QString leerTraspasoRegistro();
    void procesarRespuesta(const Variant& answer);

    bool gBoTraza = false;
    QString gStSvrVersion;
    QString gStSvrDate;
    quintptr gHVQuGnFunci = 0;   // declared by the suite's windows; unused here
    quintptr gHVQuError = 0;     // the error-display library, once loaded
    QString m_hintInicial;
};
