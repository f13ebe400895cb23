/*
 * Defines the session values shared by the whole process, the table that ties handler names to
 * methods, and the binding of the window's component pointers. The names are registered so that
 * the form resource can refer to handlers by text; once the resource is loaded, Loaded looks up
 * each component and fills its pointer, which is null until then. The company, colour, export and
 * error handlers use those pointers without testing them, so a failed lookup raises at loading
 * time rather than letting a null pointer reach a handler.
 */
#include "module/UPARAREP.h"

#include "data/TDBText.h"
#include "data/TDataSource.h"
#include "package/TVNotas.h"
#include "package/TVSDBQbe.h"
#include "package/TVelmorDBgrid.h"
#include "package/TVsCmbCodigo.h"
#include "remote/SClientDataSet.h"
#include "remote/SDCOMConnection.h"
#include "vcl/ClassRegistry.h"
#include "vcl/TApplication.h"
#include "vcl/TApplicationEvents.h"
#include "vcl/TBitBtn.h"
#include "vcl/TColorDialog.h"
#include "vcl/TEdit.h"
#include "vcl/TGridPanel.h"
#include "vcl/TImage.h"
#include "vcl/TLabel.h"
#include "vcl/TMainMenu.h"
#include "vcl/TMenuItem.h"
#include "vcl/TPanel.h"
#include "vcl/TPopupMenu.h"
#include "vcl/TSaveDialog.h"
#include "vcl/TScrollBox.h"
#include "vcl/TSizeConstraints.h"

QString gStProtocolo;
QString gStDatoSesion;
QString gStServidor;
QString gStUsuarioParam;
QString gStUsuarioAuxParam;
QString gStPermisos;
QString gStFiltro;
// Null until something assigns a list, unlike the strings around it, which start empty but usable.
std::unique_ptr<TStringList> gLsParametros;
QString gStVersion;
// Text whose meaning depends on the current short date format: AsignarFormatoFecha parses it under
// the old format before switching, then writes it again under the new one. Text that does not
// parse is left as it was.
QString gStFecha;
QString gStServerGUID;
QString gStServerName;
QString gStServerGUIDNet;
QString gStServerNameNet;
QString gStPublicToken;
QString gStPrograma;
QString gStUsuario;
QString gStUsuarioWindows;
QString gStUsuarioAux;
// Must hold a whole number, because cmbEmpresaChange passes it through StrToInt to set the
// application's tag.
QString gStEmpresa;
// Compared with gStEmpresa as text, not as a number, to choose the panel colour: "1" and "01"
// would count as different companies and give clInfoBk.
QString gStEmpresaInicial;
QString gStTipoUsuario;
// Positions count from 1, so the starting 0 points at no letter.
qint16 gSmPosTipo = 0;
bool gBoTipoA = false;
QString gStDireccionIP;
QString gStMotor;
qint32 gInSesionDato = 0;
// MostrarMotor stores this and gStBaseDatos as received, even for "ORA", where the displayed line
// puts the base name in the server's place.
QString gStServidorBD;
QString gStBaseDatos;
// Raised by the colour actions; FormClose offers to save only when it is true.
bool gBoColoresCambiados = false;
quintptr gHAdmonTareas = 0;

// Each string must match the handler name in the form resource exactly, so a method renamed here
// needs its string kept or the resource changed with it.
VELMOR_REGISTER_CLASS(TfrmFormaReporte, c)
{
    // creation, keys, session start, company choice
    c.Method("GnParaRepFormCreate", &TfrmFormaReporte::GnParaRepFormCreate);
    c.Method("FormDestroy", &TfrmFormaReporte::FormDestroy);
    c.Method("FormKeyPress", &TfrmFormaReporte::FormKeyPress);
    c.Method("FormCreate", &TfrmFormaReporte::FormCreate);
    // InicializarQbe also calls the combo's bound OnChange, so whatever is registered under this
    // name runs at that point too, not just when the user picks a company.
    c.Method("cmbEmpresaChange", &TfrmFormaReporte::cmbEmpresaChange);
    // hint line, notes, about box, query-by-example, modal state, cancel, task manager
    c.Method("MostrarAyuda", &TfrmFormaReporte::MostrarAyuda);
    c.Method("ObjectMouseEnter", &TfrmFormaReporte::ObjectMouseEnter);
    c.Method("ObjectMouseLeave", &TfrmFormaReporte::ObjectMouseLeave);
    c.Method("NotasVelmorClick", &TfrmFormaReporte::NotasVelmorClick);
    c.Method("ImgVelmoRClick", &TfrmFormaReporte::ImgVelmoRClick);
    c.Method("ActivarQBE", &TfrmFormaReporte::ActivarQBE);
    c.Method("QBE1Click", &TfrmFormaReporte::QBE1Click);
    c.Method("HxRptPreview", &TfrmFormaReporte::HxRptPreview);
    c.Method("ApplicationEventsModalBegin", &TfrmFormaReporte::ApplicationEventsModalBegin);
    c.Method("ApplicationEventsModalEnd", &TfrmFormaReporte::ApplicationEventsModalEnd);
    c.Method("BitBtnCancelarClick", &TfrmFormaReporte::BitBtnCancelarClick);
    c.Method("MostrarAdmonTareas", &TfrmFormaReporte::MostrarAdmonTareas);
    // error display, grid colours, export and help
    c.Method("AppException", &TfrmFormaReporte::AppException);
    // The three colour entries all end in CustomColor, which compares Sender with the menu item
    // pointers bound in Loaded to decide between "F", "A" and "B".
    c.Method("ColorFoco1Click", &TfrmFormaReporte::ColorFoco1Click);
    c.Method("ColorFilaA1Click", &TfrmFormaReporte::ColorFilaA1Click);
    c.Method("ColorFilaB1Click", &TfrmFormaReporte::ColorFilaB1Click);
    c.Method("ColoresDefault1Click", &TfrmFormaReporte::ColoresDefault1Click);
    c.Method("DesactivarColores1Click", &TfrmFormaReporte::DesactivarColores1Click);
    c.Method("FormClose", &TfrmFormaReporte::FormClose);
    c.Method("Texto1Click", &TfrmFormaReporte::Texto1Click);
    c.Method("BitBtnAyudaClick", &TfrmFormaReporte::BitBtnAyudaClick);
}

TfrmFormaReporte::TfrmFormaReporte(TComponent* owner) : TFrmCliAncestro(owner) {}

// Deletes none of the component pointers: they are borrowed from the window, which owns the
// components.
TfrmFormaReporte::~TfrmFormaReporte() = default;

// Looks up a component by name and returns it as T, never null: a missing component or one of an
// unrelated class raises EComponentError.
template <class T> T* TfrmFormaReporte::componente(const char* name) const
{
    TComponent* c = FindComponent(QString::fromLatin1(name));
    auto* typed = dynamic_cast<T*>(c);
    // Casting a null pointer also yields null, so one test covers both failures, and c tells them
    // apart in the message. A TPanel named DBGFrm would end in "DBGFrm: is a TPanel of another
    // kind".
    if (!typed)
        throw EComponentError(QStringLiteral("%1.%2: %3").arg(Name(), QString::fromLatin1(name),
                                                              c ? QStringLiteral("is a %1 of another kind").arg(c->ClassName())
                                                                : QStringLiteral("component not found")));
    return typed;
}

// Binds the components the resource declared, as the platform binds a form's fields.
void TfrmFormaReporte::Loaded()
{
    inherited::Loaded();
    // The first lookup that fails leaves the method, and the pointers after it stay null. A
    // derived window's resource must therefore keep all these names, though a component may be of
    // a class derived from the one asked for.
    GridPanel1 = componente<TGridPanel>("GridPanel1");
    PnlMenu = componente<TPanel>("PnlMenu");
    cmbEmpresa = componente<TVsCmbCodigo>("cmbEmpresa");
    NotasVelmor = componente<TVNotas>("NotasVelmor");
    PnlVelmoR = componente<TPanel>("PnlVelmoR");
    ImgVelmor = componente<TImage>("ImgVelmor");
    PnlFrmPrncpal = componente<TPanel>("PnlFrmPrncpal");
    Panel2 = componente<TPanel>("Panel2");
    ScBFrm = componente<TScrollBox>("ScBFrm");
    Label1 = componente<TLabel>("Label1");
    EdtTitulo = componente<TEdit>("EdtTitulo");
    DBGFrm = componente<TVelmorDBgrid>("DBGFrm");
    PnlOkCancel = componente<TPanel>("PnlOkCancel");
    DBQbe1 = componente<TVSDBQbe>("DBQbe1");
    BitBtnPrelimin = componente<TBitBtn>("BitBtnPrelimin");
    BitBtnImprimir = componente<TBitBtn>("BitBtnImprimir");
    BitBtnAyuda = componente<TBitBtn>("BitBtnAyuda");
    BitBtnCancelar = componente<TBitBtn>("BitBtnCancelar");
    PnlStatus = componente<TPanel>("PnlStatus");
    PnlHint = componente<TPanel>("PnlHint");
    pnlEmpresa = componente<TPanel>("pnlEmpresa");
    dbtEmpresa = componente<TDBText>("dbtEmpresa");
    pnlUsuario = componente<TPanel>("pnlUsuario");
    pnlPrograma = componente<TPanel>("pnlPrograma");
    pnlMotor = componente<TPanel>("pnlMotor");
    DtsFrm = componente<TDataSource>("DtsFrm");
    MnPrincipal = componente<TMainMenu>("MnPrincipal");
    Archivo1 = componente<TMenuItem>("Archivo1");
    PresentacinPreliminar1 = componente<TMenuItem>("PresentacinPreliminar1");
    PrepararPgina1 = componente<TMenuItem>("PrepararPgina1");
    Imprimir1 = componente<TMenuItem>("Imprimir1");
    Exportar1 = componente<TMenuItem>("Exportar1");
    Texto1 = componente<TMenuItem>("Texto1");
    Dbase1 = componente<TMenuItem>("Dbase1");
    Paradox1 = componente<TMenuItem>("Paradox1");
    Vacio01 = componente<TMenuItem>("Vacio01");
    InfoBde = componente<TMenuItem>("InfoBde");
    ColorGrilla = componente<TColorDialog>("ColorGrilla");
    PpMGrilla = componente<TPopupMenu>("PpMGrilla");
    ColorFoco1 = componente<TMenuItem>("ColorFoco1");
    DesactivarColores1 = componente<TMenuItem>("DesactivarColores1");
    ColoresDefault1 = componente<TMenuItem>("ColoresDefault1");
    ColorFilaA1 = componente<TMenuItem>("ColorFilaA1");
    ColorFilaB1 = componente<TMenuItem>("ColorFilaB1");
    Exportar = componente<TSaveDialog>("Exportar");
    QryGnUempr = componente<SClientDataSet>("QryGnUempr");
    DCOMCnction = componente<SDCOMConnection>("DCOMCnction");
    ApplicationEvents = componente<TApplicationEvents>("ApplicationEvents");
    DtsGnEmpre = componente<TDataSource>("DtsGnEmpre");
    CdsGnEmpre = componente<SClientDataSet>("CdsGnEmpre");
    // Needs PnlHint bound above.
    m_hintInicial = PnlHint->Caption();
}

void TfrmFormaReporte::CambiarAltura(qint32 Alto)
{
    // The width limit is left alone; an Alto of 768 gives a maximum height of 750.
    Constraints()->SetMaxHeight(Alto - 18);
}

// Expects Alto above 18 and Ancho above 2 so that both limits stay positive: 600 by 800 gives 582
// high and 798 wide.
void TfrmFormaReporte::CambiarTamano(qint32 Alto, qint32 Ancho)
{
    Constraints()->SetMaxHeight(Alto - 18);
    Constraints()->SetMaxWidth(Ancho - 2);
}
