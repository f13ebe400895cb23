#include "FormTestFixture.h"

#include "rtl/Exception.h"
#include "vcl/TButton.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"
#include "vcl/TLabel.h"
#include "vcl/TMainMenu.h"
#include "vcl/TMenuItem.h"
#include "vcl/TPanel.h"
#include "vcl/TSizeConstraints.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace {

template <class T> T* make(TForm* form, TWinControl* parent, int left, int top, int width, int height)
{
    auto* c = new T(form);
    c->SetParent(parent);
    c->SetBounds(left, top, width, height);
    return c;
}

// An OK/Cancel dialog: an edit, a default OK button and a cancel button.
struct Dialog {
    TForm form{nullptr};
    TEdit* edit = make<TEdit>(&form, &form, 10, 10, 150, 21);
    TButton* ok = make<TButton>(&form, &form, 10, 40, 75, 25);
    TButton* cancel = make<TButton>(&form, &form, 90, 40, 75, 25);
    Dialog()
    {
        ok->SetCaption(QStringLiteral("&Aceptar"));
        ok->SetDefault(true);
        ok->SetModalResult(mrOk);
        cancel->SetCaption(QStringLiteral("&Cancelar"));
        cancel->SetCancel(true);
        cancel->SetModalResult(mrCancel);
    }
};

} // namespace

using FormModal = WindowTest;

TEST_F(FormModal, ButtonsEndTheModalShowWithTheirResult)
{
    Dialog d;
    QStringList log;
    d.form.OnShow = [&](TComponent*) { log << QStringLiteral("show"); };
    d.form.OnClose = [&](TComponent*, TCloseAction& a) {
        log << QStringLiteral("close");
        EXPECT_EQ(a, TCloseAction::caHide);
    };
    d.ok->OnClick = [&](TComponent*) { log << QStringLiteral("click"); };
    answer([&](QWidget* w) {
        EXPECT_EQ(TControl::FromWidget(w), &d.form);
        EXPECT_TRUE(d.form.Modal());
        QTest::mouseClick(d.ok->Widget(), Qt::LeftButton);
    });
    EXPECT_EQ(d.form.ShowModal(), mrOk);
    EXPECT_EQ(log, (QStringList{"show", "click", "close"}));
    EXPECT_FALSE(d.form.Visible());
    EXPECT_FALSE(d.form.Widget()->isVisible());
    EXPECT_FALSE(d.form.Modal());
}

// Enter presses the default button (or the focused button), Esc the cancel button.
TEST_F(FormModal, EnterAndEscape)
{
    struct Row {
        const char* name;
        Qt::Key key;
        bool focusCancel;
        TModalResult expected;
    };
    const Row rows[] = {
        {"enter in the edit", Qt::Key_Return, false, mrOk},
        {"keypad enter", Qt::Key_Enter, false, mrOk},
        {"escape", Qt::Key_Escape, false, mrCancel},
        {"enter on the focused cancel button", Qt::Key_Return, true, mrCancel},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Dialog d;
        answer([&](QWidget*) {
            TWinControl* target = r.focusCancel ? static_cast<TWinControl*>(d.cancel) : d.edit;
            target->SetFocus();
            QTest::keyClick(target->Widget(), r.key);
        });
        EXPECT_EQ(d.form.ShowModal(), r.expected);
    }
}

// OnCloseQuery and a close action of caNone keep the modal form open until they agree.
TEST_F(FormModal, CloseQueryAndCaNoneKeepItOpen)
{
    Dialog d;
    int queries = 0, closes = 0;
    d.form.OnCloseQuery = [&](TComponent*, bool& can) { can = ++queries > 1; };
    d.form.OnClose = [&](TComponent*, TCloseAction& a) {
        if (++closes == 1)
            a = TCloseAction::caNone;
    };
    // Each press after the first is queued into the modal loop, as a user's next press comes.
    std::function<void()> press = [&] {
        d.cancel->Click();
        if (queries + closes < 3)
            QMetaObject::invokeMethod(qApp, press, Qt::QueuedConnection);
    };
    answer([&](QWidget*) { press(); });
    EXPECT_EQ(d.form.ShowModal(), mrCancel);
    EXPECT_EQ(queries, 3);
    EXPECT_EQ(closes, 2);
}

// However a modal show ends, the window leaves the application's modal windows: one left there
// would block every other window, and would outlive the form once shown modally again.
TEST_F(FormModal, NoModalWindowIsLeftBehindAfterAModalShow)
{
    TForm main(nullptr);
    main.Show();
    QPointer<QWindow> window;
    {
        Dialog d;
        for (int i = 0; i < 2; ++i) {
            answer([&](QWidget*) { QTest::mouseClick(d.ok->Widget(), Qt::LeftButton); });
            EXPECT_EQ(d.form.ShowModal(), mrOk);
            EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << i;
            answer([&](QWidget*) { d.form.Close(); });
            EXPECT_EQ(d.form.ShowModal(), mrCancel);
            EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << i;
        }
        window = d.form.Widget()->windowHandle();
        ASSERT_TRUE(window);
        EXPECT_FALSE(QGuiApplication::modalWindow());
    }
    EXPECT_FALSE(window);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    main.Hide();
    main.Show();
    EXPECT_TRUE(main.Widget()->isVisible());
}

// While a form is modal the other windows take no input; they take it again afterwards.
TEST_F(FormModal, OtherWindowsAreDisabledMeanwhile)
{
    TForm main(nullptr);
    main.Show();
    Dialog d;
    bool mainEnabledDuring = true;
    answer([&](QWidget*) {
        mainEnabledDuring = main.Widget()->isEnabled();
        d.form.Close();
    });
    EXPECT_EQ(d.form.ShowModal(), mrCancel);
    EXPECT_FALSE(mainEnabledDuring);
    EXPECT_TRUE(main.Widget()->isEnabled());
    EXPECT_TRUE(main.Enabled());
}

TEST_F(FormModal, AVisibleFormCannotBecomeModal)
{
    TForm form(nullptr);
    form.Show();
    EXPECT_THROW(form.ShowModal(), EInvalidOperation);
}

using FormKeys = WindowTest;

// With KeyPreview the form's OnKeyPress sees a key before the control and can swallow it;
// without it, only the control sees it.
TEST_F(FormKeys, KeyPreviewComesFirst)
{
    for (bool preview : {true, false}) {
        SCOPED_TRACE(preview);
        TForm form(nullptr);
        auto* edit = make<TEdit>(&form, &form, 0, 0, 100, 21);
        form.SetKeyPreview(preview);
        QString order;
        form.OnKeyPress = [&](TComponent*, QChar& key) {
            order += QLatin1Char('F');
            if (key == QLatin1Char('x'))
                key = QChar(0);
        };
        edit->OnKeyPress = [&](TComponent*, QChar&) { order += QLatin1Char('E'); };
        form.Show();
        edit->SetFocus();
        QTest::keyClicks(edit->Widget(), QStringLiteral("ax"));
        EXPECT_EQ(order, preview ? QStringLiteral("FEF") : QStringLiteral("EE"));
        EXPECT_EQ(edit->Text(), preview ? QStringLiteral("a") : QStringLiteral("ax"));
    }
}

// A handler may change the key; the control gets the new one.
TEST_F(FormKeys, AChangedKeyReachesTheControl)
{
    TForm form(nullptr);
    auto* edit = make<TEdit>(&form, &form, 0, 0, 100, 21);
    edit->OnKeyPress = [](TComponent*, QChar& key) { key = key.toUpper(); };
    form.Show();
    edit->SetFocus();
    QTest::keyClicks(edit->Widget(), QStringLiteral("ab"));
    EXPECT_EQ(edit->Text(), QStringLiteral("AB"));
}

using FormTabOrder = WindowTest;

// Tab order over the whole window: nested containers in their own order, tab stops only,
// skipping hidden and disabled controls, wrapping around both ways.
TEST_F(FormTabOrder, FindNextControlOverTheWindow)
{
    TForm form(nullptr);
    auto* a = make<TEdit>(&form, &form, 0, 0, 50, 21);
    auto* panel = make<TPanel>(&form, &form, 0, 30, 300, 100);
    auto* p1 = make<TEdit>(&form, panel, 0, 0, 50, 21);
    auto* p2 = make<TEdit>(&form, panel, 60, 0, 50, 21);
    auto* hidden = make<TEdit>(&form, panel, 120, 0, 50, 21);
    auto* disabled = make<TEdit>(&form, &form, 0, 140, 50, 21);
    auto* noStop = make<TButton>(&form, &form, 60, 140, 50, 21);
    auto* b = make<TButton>(&form, &form, 120, 140, 50, 21);
    hidden->SetVisible(false);
    disabled->SetEnabled(false);
    noStop->SetTabStop(false);
    // p2 before p1 inside the panel; the panel after b on the form.
    p2->SetTabOrder(0);
    panel->SetTabOrder(5);
    EXPECT_EQ(p1->TabOrder(), 1);
    form.Show();

    struct Row {
        TWinControl* from;
        bool forward;
        TWinControl* expected;
    };
    const Row rows[] = {
        {a, true, b},        {b, true, p2},   {p2, true, p1},  {p1, true, a},      // wraps
        {a, false, p1},      {p1, false, p2}, {p2, false, b},  {b, false, a},
        {nullptr, true, a},  {nullptr, false, p1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.from ? r.from->Left() * 1000 + r.from->Top() : -1);
        EXPECT_EQ(form.FindNextControl(r.from, r.forward, true, false), r.expected);
    }
    // Without the tab-stop test the button that is no tab stop counts too.
    EXPECT_EQ(form.FindNextControl(a, true, false, false), noStop);
    // Only direct children.
    EXPECT_EQ(form.FindNextControl(b, true, true, true), a);
}

// Tab and Shift+Tab typed on the form move the focus along that order.
TEST_F(FormTabOrder, TabKeysMoveTheFocus)
{
    TForm form(nullptr);
    auto* a = make<TEdit>(&form, &form, 0, 0, 50, 21);
    auto* b = make<TEdit>(&form, &form, 0, 30, 50, 21);
    auto* c = make<TButton>(&form, &form, 0, 60, 50, 21);
    form.Show();
    QApplication::setActiveWindow(form.Widget());
    a->SetFocus();
    QTest::keyClick(a->Widget(), Qt::Key_Tab);
    EXPECT_EQ(form.ActiveControl(), b);
    EXPECT_TRUE(b->Focused());
    QTest::keyClick(b->Widget(), Qt::Key_Tab);
    EXPECT_EQ(form.ActiveControl(), c);
    QTest::keyClick(c->Widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form.ActiveControl(), b);
    EXPECT_EQ(Screen()->ActiveControl(), b);
}

using FormGeometry = WindowTest;

// The frame of the border style and the menu bar lie outside the client area.
TEST_F(FormGeometry, ClientAreaAndFrame)
{
    struct Row {
        TFormBorderStyle style;
        bool menu;
        int width, height;
    };
    const Row rows[] = {
        {TFormBorderStyle::bsNone, false, 690, 450},
        {TFormBorderStyle::bsNone, true, 690, 470},
        {TFormBorderStyle::bsSingle, false, 696, 479},
        {TFormBorderStyle::bsSizeable, true, 706, 509},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.style) * 10 + r.menu);
        TForm form(nullptr);
        form.SetBorderStyle(r.style);
        TMainMenu menu(nullptr);
        if (r.menu)
            form.SetMenu(&menu);
        form.SetClientWidth(690);
        form.SetClientHeight(450);
        EXPECT_EQ(form.Width(), r.width);
        EXPECT_EQ(form.Height(), r.height);
        EXPECT_EQ(form.ClientWidget()->width(), 690);
        EXPECT_EQ(form.ClientWidget()->height(), 450);
        form.SetMenu(nullptr);
    }
}

// alTop, alBottom, alLeft, alRight and alClient share the client area; anchored controls
// follow a resize; constraints cap the size.
TEST_F(FormGeometry, AlignAnchorsAndConstraints)
{
    TForm form(nullptr);
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBounds(0, 0, 690, 450);
    auto* top = make<TPanel>(&form, &form, 0, 0, 10, 63);
    top->SetAlign(TAlign::alTop);
    auto* status = make<TPanel>(&form, &form, 0, 0, 10, 22);
    status->SetAlign(TAlign::alBottom);
    auto* side = make<TPanel>(&form, &form, 0, 0, 100, 10);
    side->SetAlign(TAlign::alLeft);
    auto* work = make<TPanel>(&form, &form, 0, 0, 10, 10);
    work->SetAlign(TAlign::alClient);
    auto* grid = make<TPanel>(&form, work, 24, 63, 460, 217);
    grid->SetAnchors(akLeft | akTop | akRight);
    auto* corner = make<TButton>(&form, work, 500, 300, 75, 25);
    corner->SetAnchors(akRight | akBottom);

    EXPECT_EQ(top->Widget()->geometry(), QRect(0, 0, 690, 63));
    EXPECT_EQ(status->Widget()->geometry(), QRect(0, 428, 690, 22));
    EXPECT_EQ(side->Widget()->geometry(), QRect(0, 63, 100, 365));
    EXPECT_EQ(work->Widget()->geometry(), QRect(100, 63, 590, 365));

    form.SetBounds(0, 0, 790, 500);
    EXPECT_EQ(work->Width(), 690);
    EXPECT_EQ(grid->Width(), 560);                       // stretched with the right edge
    EXPECT_EQ(grid->Left(), 24);
    EXPECT_EQ(corner->Left(), 600);                      // moved with the right edge
    EXPECT_EQ(corner->Top(), 350);                       // and the bottom one

    status->Constraints()->SetMaxHeight(17);
    EXPECT_EQ(status->Height(), 17);
    EXPECT_EQ(work->Height(), 500 - 63 - 17);
    top->SetVisible(false);
    EXPECT_EQ(work->Top(), 0);
}

TEST_F(FormGeometry, ScreenCentreAndHandle)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    form.SetPosition(TPosition::poScreenCenter);
    form.Show();
    EXPECT_EQ(form.Left(), (Screen()->Width() - 300) / 2);
    EXPECT_EQ(form.Top(), (Screen()->Height() - 200) / 2);
    const std::uint32_t h = form.Handle();
    EXPECT_NE(h, 0u);
    EXPECT_EQ(Screen()->FindControl(h), &form);
    EXPECT_EQ(Screen()->FindControl(12345u), nullptr);
}

// The host embeds the module's window by its handle: found again in-process, given a parent,
// it becomes a child window that follows the host's panel.
TEST_F(FormGeometry, EmbeddedInAHostPanel)
{
    TForm host(nullptr);
    host.SetBorderStyle(TFormBorderStyle::bsNone);
    host.SetBounds(0, 0, 800, 600);
    auto* area = make<TPanel>(&host, &host, 0, 0, 10, 10);
    area->SetAlign(TAlign::alClient);
    area->SetBevelOuter(TBevelCut::bvNone);
    host.Show();

    auto* module = new TForm(nullptr);
    module->SetBorderStyle(TFormBorderStyle::bsNone);
    module->SetClientWidth(690);
    module->SetClientHeight(450);
    auto* edit = make<TEdit>(module, module, 10, 10, 100, 21);
    module->Show();
    auto* found = dynamic_cast<TForm*>(Screen()->FindControl(module->Handle()));
    ASSERT_EQ(found, module);
    found->SetParent(area);
    found->SetAlign(TAlign::alClient);
    EXPECT_FALSE(module->Widget()->isWindow());
    EXPECT_EQ(module->Widget()->parentWidget(), area->ClientWidget());
    EXPECT_EQ(module->Widget()->geometry(), QRect(0, 0, 800, 600));
    host.SetBounds(0, 0, 1024, 700);
    EXPECT_EQ(module->ClientWidth(), 1024);
    EXPECT_EQ(module->ClientHeight(), 700);
    // Its controls still answer to their own window.
    EXPECT_EQ(edit->ParentForm(), module);
    module->Free();
    EXPECT_EQ(area->ControlCount(), 0);
}

using FormLifetime = WindowTest;

TEST_F(FormLifetime, CloseActionsAndRelease)
{
    auto* form = new TForm(nullptr);
    const int before = Screen()->FormCount();
    QPointer<QWidget> widget = form->Widget();
    bool destroyed = false;
    form->OnDestroy = [&](TComponent*) { destroyed = true; };
    form->OnClose = [](TComponent*, TCloseAction& a) { a = TCloseAction::caFree; };
    form->Show();
    form->Close();
    EXPECT_TRUE(widget);   // freed from the event loop, not inside Close
    QCoreApplication::processEvents();
    EXPECT_FALSE(widget);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(Screen()->FormCount(), before - 1);
}

// The window system's close button goes through Close, so OnClose can keep the form.
TEST_F(FormLifetime, WindowCloseButtonRunsOnClose)
{
    TForm form(nullptr);
    int closes = 0;
    form.OnClose = [&](TComponent*, TCloseAction& a) {
        ++closes;
        a = TCloseAction::caNone;
    };
    form.Show();
    form.Widget()->close();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(form.Visible());
}

// A form owns its controls and frees them, children before their parents' widgets.
TEST_F(FormLifetime, FreeingAFormFreesItsControls)
{
    auto* form = new TForm(nullptr);
    auto* panel = make<TPanel>(form, form, 0, 0, 100, 100);
    auto* label = make<TLabel>(form, panel, 0, 0, 50, 13);
    QPointer<QWidget> lw = label->Widget();
    form->Show();
    delete form;
    EXPECT_FALSE(lw);
}
