// The base window's own features: creation and destruction, Tab, the hint line, the run-time
// menu items, the notes glyph, the dressing of the package's components and their server, the
// about box, the report previews' frame, modal state, cancel and the task manager.
#include "module/UPARAREP.h"

#include "data/TDBGrid.h"
#include "package/TFrmGnAcerc.h"
#include "package/TNavButton.h"
#include "package/TVListComponents.h"
#include "package/TVLngDefi.h"
#include "package/TVNavegador.h"
#include "package/TVNivel.h"
#include "package/TVNotas.h"
#include "package/TVPField.h"
#include "package/TVPQuery.h"
#include "package/TVSDBQbe.h"
#include "package/TVelmorDBgrid.h"
#include "package/TVsDivPol.h"
#include "package/TVsFecha.h"
#include "package/TVsHora.h"
#include "remote/SDCOMConnection.h"
#include "report/TfrxPreviewForm.h"
#include "report/TfrxReport.h"
#include "vcl/ResourceStore.h"
#include "vcl/TApplication.h"
#include "vcl/TBitBtn.h"
#include "vcl/TBitmap.h"
#include "vcl/TDataModule.h"
#include "vcl/TMenuItem.h"
#include "vcl/TPanel.h"
#include "vcl/TScreen.h"

#include <QCursor>
#include <QPixmap>

namespace {

// The window's menu items and hooks call the window's handlers.
template <class F> TNotifyEvent manejador(TfrmFormaReporte* w, F f)
{
    // The window is held as a bare pointer, so whatever stores this handler must not call it once
    // the window is freed.
    return [w, f](TComponent* Sender) { (w->*f)(Sender); };
}

// Dressing with a glyph: the shared bitmap takes the named one from the module's resources
// (EResNotFound when they lack it), then becomes the button's two-image glyph, 28 by 28.
void vestir(TBitBtn* boton, TBitmap& bitmap, const QString& nombre)
{
    // When the resource is missing this throws before the button is touched, which keeps its old
    // glyph and size. Callers reuse the bitmap for the next button, so the glyph takes its
    // contents through Assign and not its address.
    bitmap.SetImage(LoadBitmap(nombre));
    boton->SetNumGlyphs(2);
    boton->Glyph()->Assign(&bitmap);
    boton->SetHeight(28);
    boton->SetWidth(28);
}

} // namespace

void TfrmFormaReporte::GnParaRepFormCreate(TComponent* /*Sender*/)
{
    // The list replaces an earlier one; nothing else refers to that one, so it goes.
    if (TVListComponents* anterior = gRntmComps) {
        // The global is emptied before the list is freed, so code that runs during the destruction
        // finds no list rather than a dying one.
        gRntmComps = nullptr;
        anterior->Free();
    }
    // Created without an owner, so no window frees it: FormDestroy does. The language component
    // added below is owned by this window instead.
    gRntmComps = new TVListComponents(nullptr);
    // Reserves an empty entry first; its index is then used to put the component in place.
    const int entrada = gRntmComps->Add(nullptr);
    auto* idioma = new TVLngDefi(this);
    gRntmComps->SetItems(entrada, idioma);
    idioma->SetName(QStringLiteral("VLngDefiVelmor"));
}

void TfrmFormaReporte::FormDestroy(TComponent* /*Sender*/)
{
    if (TVListComponents* lista = gRntmComps) {
        gRntmComps = nullptr;
        lista->Free();
    }
}

void TfrmFormaReporte::FormKeyPress(TComponent* /*Sender*/, QChar& Key)
{
    // A grid moves between its own columns on Tab.
    if (dynamic_cast<TDBGrid*>(ActiveControl()))
        return;
    if (Key != QChar(9))
        return;
    // Shift reverses the direction. The last two arguments restrict the search to tab stops and
    // let it go into nested containers.
    if (TWinControl* siguiente = FindNextControl(ActiveControl(), !ShiftDown(), true, false))
        siguiente->SetFocus();
    // Cleared even when no next control was found, so the Tab character does not reach the active
    // control as input.
    Key = QChar(0);
}

// ---------------------------------------------------------------- hint line

void TfrmFormaReporte::MostrarAyuda(TComponent* /*Sender*/)
{
    PnlHint->SetCaption(Application()->Hint());
}

void TfrmFormaReporte::ObjectMouseEnter(TComponent* Sender)
{
    if (dynamic_cast<TControl*>(Sender))
        MostrarHintControl(Sender);
}

void TfrmFormaReporte::ObjectMouseLeave(TComponent* /*Sender*/)
{
    RestaurarHint();
}

void TfrmFormaReporte::MostrarHintControl(TComponent* Sender)
{
    auto* control = dynamic_cast<TControl*>(Sender);
    // A control without a hint leaves the line as it is, instead of blanking it.
    if (control && !control->Hint().isEmpty())
        PnlHint->SetCaption(control->Hint());
}

void TfrmFormaReporte::RestaurarHint()
{
    // Goes back to the window's initial text, not to whatever the line showed before the mouse
    // entered.
    PnlHint->SetCaption(m_hintInicial);
}

// ---------------------------------------------------------------- menus and notes

void TfrmFormaReporte::ConfigurarMenus()
{
    // The help cursor, when the module's resources carry one; without it number 5 stays unset.
    if (const std::optional<TResourceData> cursor = FindResourceData(QStringLiteral("AYUDA"), {QStringLiteral("cur"), QStringLiteral("png")})) {
        // The resource may be a cur or a png file; data that QPixmap cannot decode is treated like
        // a missing cursor.
        QPixmap imagen;
        if (imagen.loadFromData(cursor->data))
            Screen()->SetCursors(5, QCursor(imagen));
    }
    Screen()->SetCursor(crDefault);
    pnlPrograma->SetCaption(gStPrograma);

    // Each call creates and adds new items, so this method must run once per window or the menu
    // shows them twice. The window owns them and frees them.
    auto* tareas = new TMenuItem(this);
    tareas->SetCaption(QStringLiteral("Administrador de Tareas"));
    tareas->SetShortCut(ShortCut('Q', scAlt));
    tareas->OnClick = manejador(this, &TfrmFormaReporte::MostrarAdmonTareas);
    Exportar1->Add(tareas);

    auto* qbe = new TMenuItem(this);
    qbe->SetCaption(QStringLiteral("QBE"));
    qbe->SetShortCut(ShortCut('Q', scCtrl));
    qbe->OnClick = manejador(this, &TfrmFormaReporte::ActivarQBE);
    Exportar1->Add(qbe);
}

void TfrmFormaReporte::ActualizarIconoNotas()
{
    const bool existen = NotasVelmor->ExistenNotas();
    QImage glifo;
    try {
        glifo = LoadBitmap(existen ? QStringLiteral("NOTASB") : QStringLiteral("NOTAS"));
    } catch (const EResNotFound&) {
        glifo = QImage();   // no glyph, and no error
    }
    NotasVelmor->Glyph()->SetImage(glifo);
    NotasVelmor->Repaint();
}

void TfrmFormaReporte::NotasVelmorClick(TComponent* /*Sender*/)
{
    // Asks again whether notes exist, so the glyph follows a change made since the last check.
    ActualizarIconoNotas();
}

void TfrmFormaReporte::ActivarQBE(TComponent* /*Sender*/)
{
    DBQbe1->Click();
}

void TfrmFormaReporte::QBE1Click(TComponent* /*Sender*/)
{
    DBQbe1->Click();
}

// ---------------------------------------------------------------- dressing and server

void TfrmFormaReporte::DecorarComponentes()
{
    TBitmap bitmap;
    const TNotifyEvent entrar = manejador(this, &TfrmFormaReporte::ObjectMouseEnter);
    const TNotifyEvent salir = manejador(this, &TfrmFormaReporte::ObjectMouseLeave);
    const auto ganchos = [&](TControl* c) {
        c->OnMouseEnter = entrar;
        c->OnMouseLeave = salir;
    };
    // The tests are separate, not an else chain: a component that fits several of these classes is
    // dressed by each in turn and keeps the last glyph.
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* c = Components(i);
        if (auto* b = dynamic_cast<TVPField*>(c)) {
            vestir(b, bitmap, QStringLiteral("VPFIELD"));
            ganchos(b);
        }
        // The window's own notes button is left out because ActualizarIconoNotas chooses its glyph
        // by whether notes exist.
        if (auto* b = dynamic_cast<TVNotas*>(c); b && b->Name() != QLatin1String("NotasVelmor")) {
            vestir(b, bitmap, QStringLiteral("NOTAS"));
            ganchos(b);
        }
        if (auto* b = dynamic_cast<TVsFecha*>(c))
            vestir(b, bitmap, QStringLiteral("Fecha"));
        if (auto* b = dynamic_cast<TVPQuery*>(c)) {
            vestir(b, bitmap, QStringLiteral("VPQUERY"));
            ganchos(b);
        }
        if (auto* b = dynamic_cast<TVsDivPol*>(c))
            vestir(b, bitmap, QStringLiteral("VsDivPol"));
        if (auto* b = dynamic_cast<TVsHora*>(c))
            vestir(b, bitmap, QStringLiteral("VsHora"));
        if (auto* b = dynamic_cast<TVSDBQbe*>(c); b && b != DBQbe1) {
            vestir(b, bitmap, QStringLiteral("QBE"));
            ganchos(b);
        }
        if (auto* b = dynamic_cast<TVNivel*>(c))
            vestir(b, bitmap, QStringLiteral("VNivel"));
        if (auto* nav = dynamic_cast<TVNavegador*>(c)) {
            nav->SetHeight(28);
            // Hints are added only to an empty list, so ones set beforehand stay and a second pass
            // does not double them.
            if (nav->Hints().isEmpty())
                for (const QString& hint : BtnHintOpcion)
                    nav->AgregarHint(hint);
            // Only direct children whose class name is exactly TNavButton get the hint hooks; a
            // derived class under another name would not.
            for (int k = 0; k < nav->ControlCount(); ++k)
                if (nav->Controls(k)->ClassName() == QLatin1String("TNavButton"))
                    ganchos(nav->Controls(k));
        }
    }
}

// Hands the connection and the session's program and user to the package's components. It needs
// gStPrograma and gStUsuario already set, and procesarRespuesta calls it once access has been
// accepted.
void TfrmFormaReporte::AsignarServidor()
{
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* c = Components(i);
        if (auto* campo = dynamic_cast<TVPField*>(c)) {
            campo->SetServidor(DCOMCnction);
        } else if (auto* consulta = dynamic_cast<TVPQuery*>(c)) {
            consulta->SetServidor(DCOMCnction);
            consulta->SetCodigoPrograma(gStPrograma);
            consulta->SetCodigoUsuario(gStUsuario);
        } else if (auto* notas = dynamic_cast<TVNotas*>(c)) {
            notas->SetServidor(DCOMCnction);
            notas->SetUsuario(gStUsuario);
            notas->SetForma(Name());
            // The title was set at the top of FormCreate. On buttons hooked by DecorarComponentes,
            // this hint is also the text the hint line shows under the mouse.
            notas->SetHint(QStringLiteral("Notas ") + Application()->Title());
            notas->SetShowHint(true);
        }
    }
}

// ---------------------------------------------------------------- about box and previews

void TfrmFormaReporte::ImgVelmoRClick(TComponent* /*Sender*/)
{
    // Its destructor cleans up on every way out, including an exception while the box is filled or
    // shown. It is declared before the box is created, so it also covers a failing constructor,
    // when the global may still be null.
    struct Liberar {
        ~Liberar()
        {
            if (TFrmGnAcerc* caja = FrmGnAcerc) {
                FrmGnAcerc = nullptr;
                caja->Free();
            }
            Screen()->SetCursor(crDefault);
        }
    } liberar;
    FrmGnAcerc = new TFrmGnAcerc(this);
    // The last two values come from the login answer: procesarRespuesta stores them near its end,
    // so they are current only after a complete start.
    FrmGnAcerc->PGn_Acercade(NotasVelmor->TituloForma(), gStPrograma, gStFecha, gStVersion, gStSvrDate, gStSvrVersion);
    FrmGnAcerc->ShowModal();
}

void TfrmFormaReporte::HxAsignarRptPreview(const std::vector<TDataModule*>& pLsModulos)
{
    for (TDataModule* modulo : pLsModulos) {
        // Null entries are allowed in the list and skipped.
        if (!modulo)
            continue;
        for (int i = 0; i < modulo->ComponentCount(); ++i)
            if (auto* reporte = dynamic_cast<TfrxReport*>(modulo->Components(i)))
                reporte->SetOnPreview(manejador(this, &TfrmFormaReporte::HxRptPreview));
    }
}

void TfrmFormaReporte::HxRptPreview(TComponent* Sender)
{
    auto* reporte = dynamic_cast<TfrxReport*>(Sender);
    // Without a preview form there is nothing to frame, so the call ends quietly.
    if (!reporte || !reporte->PreviewForm())
        return;
    reporte->PreviewForm()->SetBorderIcons(biSystemMenu);
    reporte->PreviewForm()->SetCaption(Application()->Title());
}

// ---------------------------------------------------------------- modal state, cancel, tasks

void TfrmFormaReporte::ApplicationEventsModalBegin(TComponent* /*Sender*/)
{
    SetEnabled(false);
    for (int i = 0; i < ComponentCount(); ++i) {
        // The two grid classes are tested separately, so a grid is reached whichever of them it
        // belongs to, or both.
        if (auto* grilla = dynamic_cast<TDBGrid*>(Components(i)))
            grilla->SetEnabled(false);
        if (auto* grilla = dynamic_cast<TVelmorDBgrid*>(Components(i)))
            grilla->SetEnabled(false);
    }
    // Lets pending messages, repaints among them, run now, so the disabled look appears before the
    // modal work goes on.
    Application()->ProcessMessages();
}

void TfrmFormaReporte::ApplicationEventsModalEnd(TComponent* /*Sender*/)
{
    SetEnabled(true);
    for (int i = 0; i < ComponentCount(); ++i) {
        if (auto* grilla = dynamic_cast<TDBGrid*>(Components(i)))
            grilla->SetEnabled(true);
        if (auto* grilla = dynamic_cast<TVelmorDBgrid*>(Components(i)))
            grilla->SetEnabled(true);
    }
    Application()->ProcessMessages();
}

void TfrmFormaReporte::BitBtnCancelarClick(TComponent* /*Sender*/)
{
    Close();
}

void TfrmFormaReporte::MostrarAdmonTareas(TComponent* /*Sender*/)
{
    // Nothing in the module sets the handle; an empty one must leave the focus where it is.
    if (gHAdmonTareas == 0)
        return;
    auto* ventana = dynamic_cast<TWinControl*>(Screen()->FindControl(std::uint32_t(gHAdmonTareas)));
    if (!ventana)
        return;
    // A minimised form has to be restored first, or showing it would not bring its contents back
    // into view.
    if (auto* forma = dynamic_cast<TForm*>(ventana))
        forma->SetWindowState(TWindowState::wsNormal);
    ventana->Show();
    // Asking for the focus on a control that is hidden or disabled is an error in the VCL, hence
    // the test.
    if (ventana->CanFocus())
        ventana->SetFocus();
}
