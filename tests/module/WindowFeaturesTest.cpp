// The base window's own features on real widgets: creation and destruction, Tab and
// Shift+Tab, the hint line, the run-time menu items, the notes glyph, the dressing, the about
// box, modal disabling, report previews, cancel and the task manager.
#include "BaseWindowFixture.h"

#include "data/TDBGrid.h"
#include "data/TDataSource.h"
#include "package/TFrmGnAcerc.h"
#include "package/TVListComponents.h"
#include "package/TVLngDefi.h"
#include "package/TVNavegador.h"
#include "package/TVNotas.h"
#include "package/TVPField.h"
#include "package/TVPQuery.h"
#include "package/TVSDBQbe.h"
#include "package/TVelmorDBgrid.h"
#include "package/TVsCmbCodigo.h"
#include "package/TVsFecha.h"
#include "report/TfrxPreviewForm.h"
#include "report/TfrxReport.h"
#include "report/TfrxReportPage.h"
#include "vcl/ResourceStore.h"
#include "vcl/TBitBtn.h"
#include "vcl/TBitmap.h"
#include "vcl/TDataModule.h"
#include "vcl/TEdit.h"
#include "vcl/TImage.h"
#include "vcl/TLabel.h"
#include "vcl/TMainMenu.h"
#include "vcl/TMenuItem.h"
#include "vcl/TPanel.h"
#include "vcl/TScreen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEnterEvent>
#include <QTest>

namespace {

// Builds the enter event by hand and sends it straight to the control's widget, so hover handlers
// run without moving the real pointer. sendEvent is synchronous: the handlers have finished when
// this returns, and a test may check the hint line at once.
void entrar(TControl* c)
{
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(c->Widget(), &e);
}

// Counterpart of entrar. A leave event carries no position, so the plain QEvent type is enough.
void salir(TControl* c)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(c->Widget(), &e);
}

// SetFocus may leave focus events in the queue; they are processed here so that Focused() and the
// hint line are settled before the caller goes on.
void enfocar(TWinControl* c)
{
    c->SetFocus();
    QApplication::processEvents();
}

} // namespace

using WindowFeatures = BaseWindowTest;

TEST_F(WindowFeatures, CreationKeepsTheLanguageDefinitionInTheRunTimeListAndDestructionFreesIt)
{
    crear();
    ASSERT_NE(gRntmComps, nullptr);
    // Exactly one entry is required before Items(0) is read, which also shows that creation
    // registers nothing besides the language definition.
    ASSERT_EQ(gRntmComps->Count(), 1);
    auto* idioma = dynamic_cast<TVLngDefi*>(gRntmComps->Items(0));
    ASSERT_NE(idioma, nullptr);
    EXPECT_EQ(idioma->Name(), QStringLiteral("VLngDefiVelmor"));
    // The window owns the definition while the global list merely refers to it, so freeing the
    // window has to take the entry out of the list as well.
    EXPECT_EQ(idioma->Owner(), form);
    form->Free();
    // The object is gone after Free(), so the shared pointer is cleared to keep later code from
    // using it.
    form = nullptr;
    // The list itself must be gone, not just emptied: its pointer goes back to null once its last
    // component is freed.
    EXPECT_EQ(gRntmComps, nullptr);
}

TEST_F(WindowFeatures, TheFreedWindowNoLongerReceivesTheApplicationsHintsOrExceptions)
{
    crear();
    Application()->SetHint(QStringLiteral("Ayuda del menú"));
    EXPECT_EQ(form->PnlHint->Caption(), QStringLiteral("Ayuda del menú"));   // the host's hints too
    form->Free();
    form = nullptr;
    // Converted to bool, an event tells whether a handler is assigned. Both must be empty here,
    // because a handler left behind would still point at the destroyed window.
    EXPECT_FALSE(Application()->OnHint());
    EXPECT_FALSE(Application()->OnException());
    Application()->SetHint(QStringLiteral("otra"));   // reaches nothing freed
}

TEST_F(WindowFeatures, HoveringShowsTheControlsHintAndLeavingRestoresTheDefault)
{
    crear();
    // The caption is kept before the pointer enters, so the check after leaving compares with the
    // real starting text.
    const QString inicial = form->PnlHint->Caption();
    EXPECT_EQ(inicial, QStringLiteral("VelmoR - Reportes"));
    entrar(form->BitBtnImprimir);
    EXPECT_EQ(form->PnlHint->Caption(), QStringLiteral("Imprimir"));
    salir(form->BitBtnImprimir);
    EXPECT_EQ(form->PnlHint->Caption(), inicial);

    // A control with an empty hint, and an object that is no control, change nothing.
    form->MostrarHintControl(form->BitBtnPrelimin);
    // The panel now holds the preview button's hint, which differs from the default text. A call
    // that cleared the panel or restored the default would therefore show up in the next check.
    form->EdtTitulo->SetHint(QString());
    form->MostrarHintControl(form->EdtTitulo);
    EXPECT_EQ(form->PnlHint->Caption(), QStringLiteral("Presentación Preliminar"));
    // DtsFrm is a data source and has no widget or hint. Both the event handler and the direct
    // call are tried with it, since each receives a plain object and has to check its type.
    form->ObjectMouseEnter(form->DtsFrm);
    form->MostrarHintControl(form->DtsFrm);
    EXPECT_EQ(form->PnlHint->Caption(), QStringLiteral("Presentación Preliminar"));
}

TEST_F(WindowFeatures, TheExportMenuEndsWithTheTaskManagerAndQbeItems)
{
    crear();
    // The count is asserted first because the items are then read by position: three entries come
    // before the two added at run time, which sit at indexes 3 and 4.
    ASSERT_EQ(form->Exportar1->Count(), 5);
    TMenuItem* tareas = form->Exportar1->Items(3);
    TMenuItem* qbe = form->Exportar1->Items(4);
    EXPECT_EQ(tareas->Caption(), QStringLiteral("Administrador de Tareas"));
    EXPECT_EQ(ShortCutToText(tareas->ShortCut()), QStringLiteral("Alt+Q"));
    EXPECT_EQ(qbe->Caption(), QStringLiteral("QBE"));
    EXPECT_EQ(ShortCutToText(qbe->ShortCut()), QStringLiteral("Ctrl+Q"));
    EXPECT_EQ(tareas->Owner(), form);
    EXPECT_EQ(form->pnlPrograma->Caption(), QStringLiteral("VNmZalpo"));
    EXPECT_EQ(Screen()->Cursor(), crDefault);
    EXPECT_FALSE(Screen()->HasCursor(5));   // the module carries no help cursor

    // Ctrl+Q opens the selection as the "&Selección" button does.
    bool abierta = false;
    // The responder is set before the click, since the selection window has to be closed from
    // inside the callback. The flag proves that a window really opened.
    responder([&](QWidget* w) {
        abierta = true;
        w->close();
    });
    // The item is looked up by its key code through the whole main menu, as a key press would find
    // it, so this also proves that the run-time item is reachable from the menu's root.
    form->MnPrincipal->Items()->FindShortCut(ShortCut('Q', scCtrl))->Click();
    EXPECT_TRUE(abierta);

    // A second start in the same window appends the two items again.
    form->FormCreate(form);
    // FormCreate does not look for items added earlier: 5 entries plus the same 2 again give 7.
    EXPECT_EQ(form->Exportar1->Count(), 7);
}

TEST_F(WindowFeatures, TheNotesGlyphFollowsTheNotesOfTheWindow)
{
    crear();
    EXPECT_EQ(form->NotasVelmor->Glyph()->Image(), LoadBitmap(QStringLiteral("NOTAS")));
    // One note is enough to change the state. The click handler is then called directly, and the
    // glyph is compared after both steps, going from NOTAS to NOTASB.
    form->NotasVelmor->AgregarNota(QStringLiteral("Revisar la cuenta 5105"));
    form->NotasVelmorClick(form->NotasVelmor);
    EXPECT_EQ(form->NotasVelmor->Glyph()->Image(), LoadBitmap(QStringLiteral("NOTASB")));
}

TEST_F(WindowFeatures, DressingGivesDateButtonsTheirGlyphAndNavigatorsTheirHints)
{
    crear();
    auto* fecha = dynamic_cast<TVsFecha*>(form->FindComponent(QStringLiteral("VsFecha1")));
    auto* vacio = dynamic_cast<TVNavegador*>(form->FindComponent(QStringLiteral("NavVacio")));
    auto* lleno = dynamic_cast<TVNavegador*>(form->FindComponent(QStringLiteral("NavLleno")));
    // A missing name or an unexpected class gives null from the lookup and cast, so all three are
    // checked before the first use.
    ASSERT_TRUE(fecha && vacio && lleno);
    EXPECT_EQ(fecha->Width(), 28);
    EXPECT_EQ(fecha->Height(), 28);
    EXPECT_EQ(fecha->NumGlyphs(), 2);
    EXPECT_EQ(fecha->Glyph()->Image(), LoadBitmap(QStringLiteral("FECHA")));
    EXPECT_EQ(vacio->Height(), 28);
    // The size is asserted before the loop, because the loop indexes the hint list up to
    // NavButtonCount.
    ASSERT_EQ(vacio->Hints().size(), NavButtonCount);
    for (int i = 0; i < NavButtonCount; ++i)
        EXPECT_EQ(vacio->Hints()[i], BtnHintOpcion[std::size_t(i)]);
    // A navigator with hints of its own keeps them: the list stays at the single entry "Uno"
    // instead of growing to the NavButtonCount defaults.
    EXPECT_EQ(lleno->Hints(), QStringList({QStringLiteral("Uno")}));
    // The navigator's buttons lead to the hint line; the window's own buttons keep their looks.
    entrar(vacio->Boton(TNavigateBtn::nbNext));
    EXPECT_EQ(form->PnlHint->Caption(), vacio->Boton(TNavigateBtn::nbNext)->Hint());
    // Counterexample to the dressing: this button belongs to the window's own set, so it stays 75
    // wide, while QbeOtro in the next test is brought to 28.
    EXPECT_EQ(form->DBQbe1->Width(), 75);
    EXPECT_FALSE(form->DBQbe1->Flat());
    EXPECT_EQ(form->DBQbe1->NumGlyphs(), 2);
    EXPECT_EQ(form->DBQbe1->Glyph()->Image(), LoadBitmap(QStringLiteral("QBE")));   // its own, from the resource
}

// Each of the package's glyph buttons gets its bitmap, 28 by 28 with two images; some also
// lead to the hint line; those bound to the server get the window's connection.
TEST_F(WindowFeatures, DressingAndServerBindingOfThePackagesButtons)
{
    crear();
    // One row per button: the component name, the bitmap resource expected as its glyph, and
    // whether the mouse handlers for the hint line must be assigned.
    struct Fila {
        const char* nombre;
        const char* bitmap;
        bool ganchos;
    };
    for (const Fila& f : {Fila{"VPField1", "VPFIELD", true}, Fila{"VPQuery1", "VPQUERY", true}, Fila{"VsHora1", "VSHORA", false},
                          Fila{"VsDivPol1", "VSDIVPOL", false}, Fila{"VNivel1", "VNIVEL", false},
                          Fila{"NotasOtras", "NOTAS", true}, Fila{"QbeOtro", "QBE", true}}) {
        auto* b = dynamic_cast<TBitBtn*>(form->FindComponent(QString::fromLatin1(f.nombre)));
        ASSERT_NE(b, nullptr) << f.nombre;
        EXPECT_EQ(b->Width(), 28) << f.nombre;
        EXPECT_EQ(b->Height(), 28) << f.nombre;
        EXPECT_EQ(b->NumGlyphs(), 2) << f.nombre;
        EXPECT_EQ(b->Glyph()->Image(), LoadBitmap(QString::fromLatin1(f.bitmap))) << f.nombre;
        // The handler's presence is compared with the expected flag in both directions, so a
        // button that gains an unwanted hook fails just like one that lost its own.
        EXPECT_EQ(bool(b->OnMouseEnter), f.ganchos) << f.nombre;
        EXPECT_EQ(bool(b->OnMouseLeave), f.ganchos) << f.nombre;
    }
    auto* campo = dynamic_cast<TVPField*>(form->FindComponent(QStringLiteral("VPField1")));
    auto* consulta = dynamic_cast<TVPQuery*>(form->FindComponent(QStringLiteral("VPQuery1")));
    auto* notas = dynamic_cast<TVNotas*>(form->FindComponent(QStringLiteral("NotasOtras")));
    ASSERT_TRUE(campo && consulta && notas);
    EXPECT_EQ(campo->Servidor(), form->DCOMCnction);
    EXPECT_EQ(consulta->Servidor(), form->DCOMCnction);
    EXPECT_EQ(consulta->CodigoPrograma(), QStringLiteral("VNmZalpo"));
    EXPECT_EQ(consulta->CodigoUsuario(), QStringLiteral("DEMO"));
    EXPECT_EQ(notas->Servidor(), form->DCOMCnction);
    EXPECT_EQ(notas->Forma(), form->Name());
    EXPECT_TRUE(notas->ShowHint());
    // Follows one hook to its end: the enter event runs the assigned handler, which puts this
    // button's hint in the panel.
    entrar(campo);
    EXPECT_EQ(form->PnlHint->Caption(), QStringLiteral("Campo"));
}

TEST_F(WindowFeatures, TabMovesThroughTheWindowAndShiftTabBackButTheGridKeepsIt)
{
    crear();
    // Qt gives keyboard focus to widgets of the active window, so the window is made active before
    // any focus check.
    QApplication::setActiveWindow(form->Widget());
    enfocar(form->cmbEmpresa);
    ASSERT_TRUE(form->cmbEmpresa->Focused());
    // The key goes to the widget Qt reports as focused, which can be a child inside the control,
    // so it takes the path a typed key would take.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(form->NotasVelmor->Focused());
    // Qt reports Shift+Tab as its own key, Key_Backtab, together with the Shift modifier; a plain
    // Key_Tab with Shift would not be what a keyboard delivers.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(form->cmbEmpresa->Focused());

    // The grid needs records to have a current cell, otherwise there would be no column to move
    // from.
    form->DBQbe1->Ejecutar();   // lines in the grid
    ASSERT_GT(form->Movimientos()->RecordCount(), 0);
    enfocar(form->DBGFrm);
    ASSERT_TRUE(form->DBGFrm->Focused());
    auto* tabla = qobject_cast<QAbstractItemView*>(form->DBGFrm->Widget());
    ASSERT_NE(tabla, nullptr);
    // The starting column is remembered and the move is checked as one step from it, so the test
    // does not depend on which column the grid selects first.
    const int columna = tabla->currentIndex().column();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(form->DBGFrm->Focused());   // the grid moves between its columns
    EXPECT_EQ(tabla->currentIndex().column(), columna + 1);

    // The handler itself consumes the Tab outside a grid.
    enfocar(form->EdtTitulo);
    // The key is passed by reference: character 9 goes in and the handler sets it to 0, the VCL
    // convention for a key that has been dealt with and must go no further.
    QChar tab(9);
    form->FormKeyPress(form, tab);
    EXPECT_EQ(tab, QChar(0));
}

TEST_F(WindowFeatures, WhileAModalWindowIsOpenTheWindowAndItsGridTakeNoInput)
{
    crear();
    // A fixed date text is set before the about box opens, so its third line can be compared with
    // a known value.
    gStFecha = QStringLiteral("2026-12-01");
    bool visto = false;
    // These checks run while the box is open. Afterwards the window is enabled again and
    // FrmGnAcerc is null, so the same facts could not be seen after the click.
    responder([&](QWidget* w) {
        visto = true;
        EXPECT_FALSE(form->Enabled());
        EXPECT_FALSE(form->DBGFrm->Enabled());
        ASSERT_NE(FrmGnAcerc, nullptr);
        EXPECT_EQ(FrmGnAcerc->Texto(0)->Caption(), QStringLiteral("Reporte imputación contable SAP"));
        EXPECT_EQ(FrmGnAcerc->Texto(1)->Caption(), QStringLiteral("VNmZalpo"));
        EXPECT_EQ(FrmGnAcerc->Texto(2)->Caption(), gStFecha);
        EXPECT_EQ(FrmGnAcerc->Texto(3)->Caption(), QStringLiteral("1.0"));
        EXPECT_EQ(FrmGnAcerc->Texto(5)->Caption(), QString::fromLatin1(TVNmZalpoServer::Version));
        // The cursor is changed on purpose while the box is open; finding crDefault afterwards
        // shows that the way back from the box resets it.
        Screen()->SetCursor(crHourGlass);
        w->close();
    });
    form->ImgVelmor->Click();
    EXPECT_TRUE(visto);
    EXPECT_EQ(FrmGnAcerc, nullptr);
    EXPECT_EQ(Screen()->Cursor(), crDefault);
    EXPECT_TRUE(form->Enabled());
    EXPECT_TRUE(form->DBGFrm->Enabled());
}

TEST_F(WindowFeatures, ReportPreviewsOfTheHookedModulesGetTheTitleAndOnlyTheSystemMenu)
{
    crear();
    // The module owns the report, the page and the plain component, so the single Free at the end
    // releases all of them.
    auto* dm = new TDataModule(Application());
    auto* reporte = new TfrxReport(dm);
    reporte->SetTitle(QStringLiteral("Relación por cuenta"));
    auto* pagina = new TfrxReportPage(dm);
    // Ownership and parentage are separate: the page is owned by the module but must be placed in
    // the report to be part of what it prints.
    pagina->SetParentComponent(reporte);
    auto* otro = new TComponent(dm);
    form->HxAsignarRptPreview({dm});
    ASSERT_TRUE(bool(reporte->OnPreview()));
    // Without a preview window at that moment the report is left alone.
    reporte->OnPreview()(reporte);
    // A component that is not a report is passed straight to the handler, which must ignore it.
    form->HxRptPreview(otro);

    bool visto = false;
    responder([&](QWidget* w) {
        visto = true;
        auto* vista = dynamic_cast<TfrxPreviewForm*>(TControl::FromWidget(w));
        ASSERT_NE(vista, nullptr);
        EXPECT_EQ(vista, reporte->PreviewForm());
        EXPECT_EQ(vista->Caption(), QStringLiteral("Reporte imputación contable SAP"));
        EXPECT_EQ(vista->BorderIcons(), TBorderIcons(biSystemMenu));
        EXPECT_FALSE(form->Enabled());   // modal: the window takes no input meanwhile
        w->close();
    });
    // Runs the preview for real; the callback above sees the hooked window and closes it, so
    // ShowReport can return.
    reporte->ShowReport();
    EXPECT_TRUE(visto);
    EXPECT_TRUE(form->Enabled());
    dm->Free();
}

TEST_F(WindowFeatures, TheTaskManagerWithoutAHandleDoesNothingAndWithOneShowsItsWindow)
{
    crear();
    QApplication::setActiveWindow(form->Widget());
    enfocar(form->EdtTitulo);
    // Item 3 is the task manager entry. With no handle to show, the focus has to stay in the title
    // box.
    form->Exportar1->Items(3)->Click();
    EXPECT_TRUE(form->EdtTitulo->Focused());

    auto* tareas = new TForm(Application());
    // The window starts minimized, so showing it is not enough: the state must also return to
    // normal.
    tareas->SetWindowState(TWindowState::wsMinimized);
    gHAdmonTareas = tareas->Handle();
    form->MostrarAdmonTareas(form);
    EXPECT_TRUE(tareas->Visible());
    EXPECT_EQ(tareas->WindowState(), TWindowState::wsNormal);
    tareas->Free();
}

TEST_F(WindowFeatures, CancelClosesTheWindow)
{
    crear();
    ASSERT_TRUE(form->Visible());
    // The handler is called without a mouse click, and pending events are then processed so the
    // close is complete before Visible() is read.
    form->BitBtnCancelarClick(form->BitBtnCancelar);
    QApplication::processEvents();
    EXPECT_FALSE(form->Visible());
}
