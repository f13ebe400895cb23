/*
 * Tests windows whose controls, properties and event bindings come from resources in a test data
 * folder, with handlers found by the names registered for each window class. The fixture makes
 * that folder available before each test and withdraws it afterwards. Handlers of a base window
 * and of one derived from it write to one shared string list, which the tests compare with the
 * expected order of calls; a third window exists for a load that must fail. The tests also drive
 * the underlying Qt widgets with keys, mouse events and a modal message box, and check pixels of a
 * rendered window.
 */
#include "FormTestFixture.h"

#include "common/TestSupport.h"
#include "rtl/Exception.h"
#include "vcl/Dialogs.h"
#include "vcl/ResourceStore.h"
#include "vcl/TApplicationEvents.h"
#include "vcl/TBitBtn.h"
#include "vcl/TComboBox.h"
#include "vcl/TEdit.h"
#include "vcl/TFont.h"
#include "vcl/TForm.h"
#include "vcl/TGridPanel.h"
#include "vcl/TImage.h"
#include "vcl/TLabel.h"
#include "vcl/TMainMenu.h"
#include "vcl/TMenuItem.h"
#include "vcl/TPanel.h"
#include "vcl/TPicture.h"
#include "vcl/TScrollBox.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

// A window shaped like the module's base report window, with its handlers bound by name.
class TVwFormaBase : public TForm {
    VELMOR_CLASS(TVwFormaBase, TForm)
    explicit TVwFormaBase(TComponent* owner) : TForm(owner) {}

    // Looks a component up by name and casts it to T. A missing component and one of another type
    // both end as a null cast and throw, so callers can use the result without a check, and a
    // wrong name shows up as "no <name>" rather than as a crash.
    template <class T> T* Get(const char* name) const
    {
        auto* c = dynamic_cast<T*>(FindComponent(QString::fromLatin1(name)));
        if (!c)
            throw EComponentError(QStringLiteral("no %1").arg(QString::fromLatin1(name)));
        return c;
    }

    void GnParaRepFormCreate(TComponent*) { log << QStringLiteral("create"); }
    // Logs "show", not "create"; GnParaRepFormCreate logs "create". The tests that expect "create"
    // followed by "show" depend on these two words.
    void FormCreate(TComponent*) { log << QStringLiteral("show"); }
    void FormClose(TComponent*, TCloseAction&) { log << QStringLiteral("close"); }
    void FormDestroy(TComponent*) { log << QStringLiteral("destroy"); }
    void FormKeyPress(TComponent*, QChar& key)
    {
        // Character 9 is Tab. Other keys leave here unchanged and go on to the focused control.
        if (key != QChar(9))
            return;
        // Shift reverses the direction. The last two arguments ask for tab stops only and for a
        // search that also enters nested containers, so focus can move from a control in one panel
        // to a control in another.
        if (TWinControl* next = FindNextControl(ActiveControl(), !ShiftDown(), true, false))
            next->SetFocus();
        // A zeroed key counts as handled, so the focused control doesn't get the Tab as well. This
        // happens even when no next control was found.
        key = QChar(0);
    }
    void cmbEmpresaChange(TComponent*) { log << QStringLiteral("base change"); }
    void ObjectMouseEnter(TComponent* sender)
    {
        // A control with an empty hint leaves the status text as it is instead of blanking it.
        if (auto* c = dynamic_cast<TControl*>(sender); c && !c->Hint().isEmpty())
            Get<TPanel>("PnlHint")->SetCaption(c->Hint());
    }
    // Puts back the same caption the resource gives PnlHint, so the two texts must stay equal for
    // the tests to pass.
    void ObjectMouseLeave(TComponent*) { Get<TPanel>("PnlHint")->SetCaption(QStringLiteral("VelmoR - Reportes")); }
    void ApplicationEventsModalBegin(TComponent*) { SetEnabled(false); }
    void ApplicationEventsModalEnd(TComponent*) { SetEnabled(true); }

    QStringList log;
};

class TVwFormaDerivada : public TVwFormaBase {
    VELMOR_CLASS(TVwFormaDerivada, TVwFormaBase)
    explicit TVwFormaDerivada(TComponent* owner) : TVwFormaBase(owner) {}

    // Same name as the base handler: the resource's binding reaches this one.
    void cmbEmpresaChange(TComponent* sender)
    {
        inherited::cmbEmpresaChange(sender);
        log << QStringLiteral("derived change");
    }
    void BitBtnPreliminClick(TComponent*) { log << QStringLiteral("preview"); }
    void XML1Click(TComponent*) { log << QStringLiteral("xml"); }
};

class TVwFormaRota : public TForm {
    VELMOR_CLASS(TVwFormaRota, TForm)
    explicit TVwFormaRota(TComponent* owner) : TForm(owner) {}
};

// The strings are the names a resource uses for its handlers. Renaming a method here means keeping
// its string in step with the resource.
VELMOR_REGISTER_CLASS(TVwFormaBase, c)
{
    c.Method("GnParaRepFormCreate", &TVwFormaBase::GnParaRepFormCreate);
    c.Method("FormCreate", &TVwFormaBase::FormCreate);
    c.Method("FormClose", &TVwFormaBase::FormClose);
    c.Method("FormDestroy", &TVwFormaBase::FormDestroy);
    c.Method("FormKeyPress", &TVwFormaBase::FormKeyPress);
    c.Method("cmbEmpresaChange", &TVwFormaBase::cmbEmpresaChange);
    c.Method("ObjectMouseEnter", &TVwFormaBase::ObjectMouseEnter);
    c.Method("ObjectMouseLeave", &TVwFormaBase::ObjectMouseLeave);
    c.Method("ApplicationEventsModalBegin", &TVwFormaBase::ApplicationEventsModalBegin);
    c.Method("ApplicationEventsModalEnd", &TVwFormaBase::ApplicationEventsModalEnd);
}

// Lists just what the derived window adds or replaces; the base handlers still run for it, as its
// "create" and "show" entries prove. cmbEmpresaChange is not virtual, so it needs its own entry
// here: the base entry's pointer would run the base method alone.
VELMOR_REGISTER_CLASS(TVwFormaDerivada, c)
{
    c.Method("cmbEmpresaChange", &TVwFormaDerivada::cmbEmpresaChange);
    c.Method("BitBtnPreliminClick", &TVwFormaDerivada::BitBtnPreliminClick);
    c.Method("XML1Click", &TVwFormaDerivada::XML1Click);
}

VELMOR_REGISTER_CLASS(TVwFormaRota, c)
{
}

namespace {

class FormResource : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // TearDown must name the same path, or the folder stays registered for later tests.
        AddResourceFolder(QStringLiteral(VELMOR_TEST_DATA "/widgetforms"));
    }
    void TearDown() override
    {
        RemoveResourceFolder(QStringLiteral(VELMOR_TEST_DATA "/widgetforms"));
        WindowTest::TearDown();
    }
};

// Lets a unique_ptr end a form through Free() instead of delete. It suits forms created without an
// owner; an owned form would also be freed by its owner.
struct FreeForm {
    void operator()(TForm* f) const { f->Free(); }
};
template <class T> using FormPtr = std::unique_ptr<T, FreeForm>;

// Maps the control's top left corner into the form's client area, so controls at different nesting
// depths can be compared in one coordinate system. The control's widget must lie inside the client
// widget for mapTo to work.
QRect geometryIn(TControl* c, TForm* form)
{
    return QRect(c->Widget()->mapTo(form->ClientWidget(), QPoint(0, 0)), c->Widget()->size());
}

} // namespace

// The base resource, then the derived one, onto one window: geometry, captions, fonts,
// colours and the derived window's additions; it is shown inside its creation.
TEST_F(FormResource, BaseAndDerivedResourcesMakeRealWidgets)
{
    FormPtr<TVwFormaDerivada> form(TForm::Create<TVwFormaDerivada>(nullptr));
    // Both handlers have run by the time Create returns, without a call to Show in the test.
    EXPECT_EQ(form->log, (QStringList{"create", "show"}));
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(form->Widget()->isVisible());
    EXPECT_EQ(form->Name(), QStringLiteral("frmVwDerivada"));
    EXPECT_EQ(form->Widget()->windowTitle(), QStringLiteral("Reporte imputación contable SAP"));
    EXPECT_EQ(form->BorderStyle(), TFormBorderStyle::bsNone);
    EXPECT_EQ(form->BorderIcons(), TBorderIcons(biSystemMenu | biMinimize));
    EXPECT_TRUE(form->KeyPreview());

    EXPECT_EQ(form->ClientWidth(), 690);
    EXPECT_EQ(form->ClientHeight(), 450);
    EXPECT_EQ(form->Height(), 470);   // the menu bar above the client area
    struct Row {
        const char* name;
        QRect geometry;   // in the form's client area
    };
    // Each rectangle is left, top, width, height. The rows tile the client area: heights 63 + 365
    // + 22 make 450, and widths 505 + 185 make 690. ImgVelmor sits one pixel inside PnlVelmoR on
    // each side, so 185 by 63 becomes 183 by 61.
    const Row rows[] = {
        {"GridPanel1", {0, 0, 690, 63}},   {"PnlMenu", {0, 0, 505, 63}},    {"PnlVelmoR", {505, 0, 185, 63}},
        {"ImgVelmor", {506, 1, 183, 61}},  {"cmbEmpresa", {10, 19, 444, 22}}, {"PnlFrmPrncpal", {0, 63, 690, 365}},
        {"ScBFrm", {6, 69, 678, 300}},     {"PnlOkCancel", {180, 375, 327, 43}}, {"PnlStatus", {0, 428, 690, 22}},
        {"PnlHint", {3, 430, 270, 17}},    {"pnlMotor", {655, 430, 10, 17}},  {"EdtFecha", {126, 132, 100, 22}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(geometryIn(form->Get<TControl>(r.name), form.get()), r.geometry);
    }

    auto* combo = form->Get<TComboBox>("cmbEmpresa");
    EXPECT_EQ(combo->Color(), clInfoBk);
    EXPECT_EQ(combo->Style(), TComboBoxStyle::csDropDownList);
    EXPECT_EQ(combo->Font()->Style(), TFontStyles(fsBold));
    // The Qt font is checked besides the component's own, since a style could be stored without
    // reaching the widget.
    EXPECT_TRUE(combo->Widget()->font().bold());
    EXPECT_EQ(combo->Widget()->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(combo->Widget()->font().pixelSize(), 11);
    auto* hint = form->Get<TPanel>("PnlHint");
    EXPECT_EQ(hint->Caption(), QStringLiteral("VelmoR - Reportes"));
    EXPECT_TRUE(hint->Font()->Style() & fsItalic);
    EXPECT_EQ(form->Get<TLabel>("Label1")->Caption(), QStringLiteral("Subtítulo Reporte"));
    EXPECT_EQ(form->Get<TLabel>("Label1")->Font()->Name(), QStringLiteral("Arial"));   // the form's font
    EXPECT_EQ(form->Get<TLabel>("LblFecha")->DisplayText(), QStringLiteral("Fecha inicial"));
    EXPECT_EQ(form->Get<TEdit>("EdtFecha")->Text(), QStringLiteral("01/12/2026"));
    EXPECT_EQ(form->Get<TPanel>("pnlMotor")->Color(), clGreen);
    EXPECT_FALSE(form->Get<TPanel>("pnlMotor")->ParentBackground());
    EXPECT_EQ(form->Get<TImage>("ImgVelmor")->Picture()->Width(), 24);

    auto* imprimir = form->Get<TBitBtn>("BitBtnImprimir");
    EXPECT_EQ(imprimir->ModalResult(), mrOk);
    auto* cancelar = form->Get<TBitBtn>("BitBtnCancelar");
    EXPECT_EQ(cancelar->Caption(), QStringLiteral("&Cancelar"));   // the resource's caption stays
    EXPECT_TRUE(cancelar->Cancel());
    EXPECT_FALSE(cancelar->Visible());
    EXPECT_TRUE(form->Get<TBitBtn>("BitBtnPrelimin")->Default());
}

// Bindings resolve on the actual class: the derived handler of the same name runs (and runs
// the base one); menus, short-cuts, hints and Tab go through the bound handlers.
TEST_F(FormResource, BindingsRunTheDerivedHandlers)
{
    FormPtr<TVwFormaDerivada> form(TForm::Create<TVwFormaDerivada>(nullptr));
    // Drops the entries made during creation, so the list compared below holds the effects of the
    // user's actions alone.
    form->log.clear();
    QApplication::setActiveWindow(form->Widget());

    auto* combo = form->Get<TComboBox>("cmbEmpresa");
    combo->SetItems({QStringLiteral("1 - VELMOR"), QStringLiteral("2 - FILIAL")});
    combo->SetItemIndex(0);
    combo->SetFocus();
    // Moves the selection from the first item to the second. The log then holds one pair of change
    // entries, which also shows that filling the list and setting the index from code raise no
    // change event.
    QTest::keyClick(combo->Widget(), Qt::Key_Down);
    form->Get<TBitBtn>("BitBtnPrelimin")->Click();
    EXPECT_EQ(form->log, (QStringList{"base change", "derived change", "preview"}));

    // Index 1 is the second menu of the bar, so reordering the top-level menus in the resource
    // breaks this lookup.
    QMenu* exportar = form->Menu()->MenuBar()->actions()[1]->menu();
    ASSERT_NE(exportar, nullptr);
    QStringList items;
    for (QAction* a : exportar->actions())
        items << a->text();
    EXPECT_EQ(items, (QStringList{"Texto", "Dbase", "Paradox", "XML"}));
    QTest::keyClick(combo->Widget(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(form->log.last(), QStringLiteral("xml"));

    // Hints of the status line come and go with the mouse.
    auto* imprimir = form->Get<TBitBtn>("BitBtnImprimir");
    // sendEvent delivers at once and does not take ownership, so events on the stack are fine
    // here.
    QEnterEvent in(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(imprimir->Widget(), &in);
    EXPECT_EQ(form->Get<TPanel>("PnlHint")->Caption(), QStringLiteral("Imprimir"));
    QEvent out(QEvent::Leave);
    QCoreApplication::sendEvent(imprimir->Widget(), &out);
    EXPECT_EQ(form->Get<TPanel>("PnlHint")->Caption(), QStringLiteral("VelmoR - Reportes"));

    // Tab in the title edit goes to the next tab stop of the window, Shift+Tab back.
    auto* titulo = form->Get<TEdit>("EdtTitulo");
    titulo->SetFocus();
    QTest::keyClick(titulo->Widget(), Qt::Key_Tab);
    EXPECT_EQ(form->ActiveControl(), form->Get<TEdit>("EdtFecha"));
    // Qt reports Shift+Tab as Backtab. The key goes to whichever control the previous Tab made
    // active.
    QTest::keyClick(form->ActiveControl()->Widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->ActiveControl(), titulo);

    // The window's application-events component disables it while a modal window is open.
    bool enabledDuring = true;
    // Must be queued before ShowMessage, which returns only once the box is closed. The flag
    // starts as true, so the check below also fails if this callback never runs.
    answer([&](QWidget* box) {
        enabledDuring = form->Enabled();
        static_cast<QMessageBox*>(box)->buttons().first()->click();
    });
    ShowMessage(QStringLiteral("x"));
    EXPECT_FALSE(enabledDuring);
    EXPECT_TRUE(form->Enabled());

    form->Close();
    form.reset();
}

// OnDestroy runs before the derived window's members go, whether the window is freed itself
// or by the window that owns it.
TEST_F(FormResource, DestroyHandlersSeeAWholeWindow)
{
    QStringList seen;
    auto* form = TForm::Create<TVwFormaDerivada>(nullptr);
    // The handler captures the log as it stands when OnDestroy fires. Reading the derived window's
    // list there needs its members to be still alive.
    form->OnDestroy = [&](TComponent*) { seen << form->log.join(QLatin1Char(',')); };
    form->Free();
    auto* owner = new TForm(nullptr);
    auto* owned = TForm::Create<TVwFormaDerivada>(owner);
    // Here nobody frees the form directly: freeing the owner has to reach it and fire its handler.
    owned->OnDestroy = [&](TComponent*) { seen << owned->log.join(QLatin1Char(',')); };
    owner->Free();
    EXPECT_EQ(seen, (QStringList{"create,show", "create,show"}));
}

// A misspelt property fails the load with its place; nothing is left behind.
TEST_F(FormResource, UnknownPropertyFailsWithItsPlace)
{
    const int forms = Screen()->FormCount();
    try {
        TForm::Create<TVwFormaRota>(nullptr);
        // FAIL leaves the test function at once, so the form count below is compared only after
        // the expected exception.
        FAIL() << "the load succeeded";
    } catch (const EReadError& e) {
        // The misspelling is deliberate and has to match the resource. Only the start of the
        // message is compared, so the wording after the position is free to change.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("frmVwRota.PnlUno.BevelWidht (5:5)"))) << e.Message().toStdString();
    }
    EXPECT_EQ(Screen()->FormCount(), forms);
}

// The sample window rendered offscreen, for a person to look at.
TEST_F(FormResource, RendersTheSampleWindow)
{
    FormPtr<TVwFormaDerivada> form(TForm::Create<TVwFormaDerivada>(nullptr));
    auto* combo = form->Get<TComboBox>("cmbEmpresa");
    combo->SetItems({QStringLiteral("1 - VELMOR COLOMBIA S.A.S."), QStringLiteral("2 - FILIAL")});
    combo->SetItemIndex(0);
    form->Get<TEdit>("EdtTitulo")->SetText(QStringLiteral("Imputación contable de diciembre"));
    form->Get<TPanel>("pnlEmpresa")->SetCaption(QStringLiteral("VELMOR"));
    form->Get<TPanel>("pnlUsuario")->SetCaption(QStringLiteral("ADMIN - Administrador"));
    form->Get<TPanel>("pnlPrograma")->SetCaption(QStringLiteral("VNmZalpo"));
    // The resource hides this button, so it is shown here to appear in the picture.
    form->Get<TBitBtn>("BitBtnCancelar")->Show();
    // Lets pending layout and paint events finish before the window is captured.
    QCoreApplication::processEvents();
    const QImage shot = form->Widget()->grab().toImage();
    // The height is the client area's 450 plus 20 for the menu bar. The image is measured in
    // device pixels, so this expects a scale factor of 1.
    EXPECT_EQ(shot.size(), QSize(690, 470));
    const QString file = testsupport::outputDir() + QStringLiteral("/sample-form.png");
    ASSERT_TRUE(shot.save(file));
    // The button-face background and the engine square's green show where they belong.
    EXPECT_EQ(QColor(shot.pixel(680, 100)), QColor(240, 240, 240));
    // Samples the middle of pnlMotor, which starts at 655, 430 in the client area and measures 10
    // by 17. The 20 skips the menu bar, giving the point 660, 458 in the image.
    EXPECT_EQ(QColor(shot.pixel(660, 20 + 430 + 8)), QColor(0, 128, 0));
}
