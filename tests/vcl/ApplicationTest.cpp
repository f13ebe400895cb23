/*
 * Tests the application object: where exceptions from event handlers end up, how hints and modal
 * windows are reported, and what message boxes, termination, locale changes, help and cursors do.
 * Handlers are installed on the shared Application(), then a control is clicked or sent an event,
 * and the effects are read from captured locals. A modal call blocks until its window closes, so a
 * test passes the steps that close it to answer() beforehand.
 */
#include "FormTestFixture.h"

#include "common/TestSupport.h"
#include "rtl/Exception.h"
#include "rtl/FormatSettings.h"
#include "vcl/TApplicationEvents.h"
#include "vcl/TButton.h"
#include "vcl/TForm.h"
#include "vcl/TPanel.h"

#include <QEnterEvent>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace {

// What an OnException handler was given. The null flag tells a call without an exception object
// from no call at all, which leaves calls at 0.
struct Caught {
    int calls = 0;
    TComponent* sender = nullptr;
    QString className;
    QString message;
    bool null = false;
};

// The handler keeps a reference to c, so c must outlive any exception raised while it is
// installed. Class name and message are copied out during the call instead of keeping the pointer.
void catchInto(Caught& c)
{
    Application()->SetOnException([&c](TComponent* sender, Exception* e) {
        ++c.calls;
        c.sender = sender;
        c.null = e == nullptr;
        if (e) {
            c.className = e->ClassName();
            c.message = e->Message();
        }
    });
}

// Sends the event straight to the widget, without moving a real pointer. sendEvent returns after
// delivery, so the effects can be checked on the next line.
void enter(TControl* c)
{
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(c->Widget(), &e);
}

void leave(TControl* c)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(c->Widget(), &e);
}

} // namespace

using ApplicationGuard = WindowTest;

// What a click handler throws reaches OnException with its class and sender, and Qt's
// event delivery returns normally.
TEST_F(ApplicationGuard, HandlerExceptionsGoToOnException)
{
    Caught c;
    catchInto(c);
    TForm form(nullptr);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    form.Show();

    // Kinds of thrown value and what must arrive. A standard exception is wrapped as Exception
    // with its what() text, bad_alloc becomes EOutOfMemory, and a thrown int has no object to
    // offer, so the handler gets a null pointer.
    struct Row {
        const char* name;
        std::function<void()> raise;
        QString className, message;
        bool null;
    };
    const Row rows[] = {
        {"platform", [] { throw EConvertError(QStringLiteral("'x' is not a valid integer value")); },
         QStringLiteral("EConvertError"), QStringLiteral("'x' is not a valid integer value"), false},
        {"std", [] { throw std::runtime_error("disk full"); }, QStringLiteral("Exception"), QStringLiteral("disk full"), false},
        {"out of memory", [] { throw std::bad_alloc(); }, QStringLiteral("EOutOfMemory"), QStringLiteral("Out of memory"), false},
        {"no object", [] { throw 42; }, QString(), QString(), true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Assigned rather than declared anew, because the installed handler refers to this
        // variable.
        c = Caught();
        button->OnClick = [&](TComponent*) { r.raise(); };
        // A simulated mouse click passes through Qt's event delivery, unlike the direct Click()
        // calls in the tests below.
        QTest::mouseClick(button->Widget(), Qt::LeftButton);
        EXPECT_EQ(c.calls, 1);
        EXPECT_EQ(c.sender, button);
        EXPECT_EQ(c.null, r.null);
        EXPECT_EQ(c.className, r.className);
        EXPECT_EQ(c.message, r.message);
    }
}

// EAbort ends the handler without reaching OnException, and Click() returns normally.
TEST_F(ApplicationGuard, AbortIsSilent)
{
    Caught c;
    catchInto(c);
    TPanel panel(nullptr);
    panel.OnClick = [](TComponent*) { throw EAbort(QStringLiteral("stop")); };
    panel.Click();
    EXPECT_EQ(c.calls, 0);
}

// Without a handler the message is shown in a box captioned with the title; a handler that
// fails itself has its own exception shown instead of unwinding.
TEST_F(ApplicationGuard, DefaultDisplayAndFailingHandler)
{
    Application()->SetTitle(QStringLiteral("Reporte imputación contable SAP"));
    QString text, caption;
    // Used for both boxes. It saves text and caption before the click on Ok, as the box may not
    // outlive it.
    auto readAndClose = [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        text = box->text();
        caption = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    };
    TPanel panel(nullptr);
    panel.OnClick = [](TComponent*) { throw EDatabaseError(QStringLiteral("Tabla no existe")); };

    answer(readAndClose);
    panel.Click();
    // The thrown message has no final period and the box adds one. The second message below
    // already ends in one and is shown unchanged.
    EXPECT_EQ(text, QStringLiteral("Tabla no existe."));
    EXPECT_EQ(caption, QStringLiteral("Reporte imputación contable SAP"));

    // The box must show this message, not the one from the click that led to the handler.
    Application()->SetOnException([](TComponent*, Exception*) {
        throw Exception(QStringLiteral("No se ha sido posible cargar la librería de Errores: VQuError.dll."));
    });
    answer(readAndClose);
    panel.Click();
    EXPECT_EQ(text, QStringLiteral("No se ha sido posible cargar la librería de Errores: VQuError.dll."));
    // One box for each click, so the failing handler did not cause a further one.
    EXPECT_EQ(windowsSeen(), 2);
}

// TApplicationEvents listeners get exceptions only while the application has no handler.
TEST_F(ApplicationGuard, ApplicationEventsWhenNoHandler)
{
    TApplicationEvents events(nullptr);
    int seen = 0;
    events.OnException = [&](TComponent*, Exception*) { ++seen; };
    TPanel panel(nullptr);
    panel.OnClick = [](TComponent*) { throw EListError(QStringLiteral("List index out of bounds (3)")); };
    panel.Click();
    EXPECT_EQ(seen, 1);
    Caught c;
    catchInto(c);
    panel.Click();
    // Once the application has its own handler, the second exception goes there and the listener's
    // count stays at 1.
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(c.calls, 1);
}

using ApplicationEventsTest = WindowTest;

// A handler that refers to a window is dropped when the window is freed.
TEST_F(ApplicationEventsTest, HandlersOfAFreedWindowAreDropped)
{
    // Created with new because the test itself decides when the window is freed.
    auto* form = new TForm(nullptr);
    int hints = 0, errors = 0;
    // The second argument names the window the handler depends on; freeing that window removes the
    // handler.
    Application()->SetOnHint([&](TComponent*) { ++hints; }, form);
    Application()->SetOnException([&](TComponent*, Exception*) { ++errors; }, form);
    Application()->SetHint(QStringLiteral("uno"));
    EXPECT_EQ(hints, 1);
    delete form;
    EXPECT_FALSE(Application()->OnHint());
    EXPECT_FALSE(Application()->OnException());
    // A different text from "uno", so it counts as a change and would raise OnHint if the handler
    // were still there.
    Application()->SetHint(QStringLiteral("dos"));
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(errors, 0);
}

// Entering a control puts its hint (the long part after '|') on the application and raises
// OnHint; enter and leave reach the control's handlers.
TEST_F(ApplicationEventsTest, HintsFollowTheMouse)
{
    TForm form(nullptr);
    auto* print = new TButton(&form);
    print->SetParent(&form);
    print->SetHint(QStringLiteral("Imprimir"));
    auto* qbe = new TButton(&form);
    qbe->SetParent(&form);
    qbe->SetHint(QStringLiteral("Selección|Selección y ordenamientos"));
    QStringList line;
    Application()->SetOnHint([&](TComponent*) { line << Application()->Hint(); }, &form);
    TApplicationEvents events(nullptr);
    int eventsHints = 0;
    events.OnHint = [&](TComponent*) { ++eventsHints; };
    int entered = 0, left = 0;
    // Adds 1 only if the sender is the button itself; an event with another sender leaves the
    // count at 0.
    print->OnMouseEnter = [&](TComponent* s) { entered += s == print; };
    print->OnMouseLeave = [&](TComponent* s) { left += s == print; };

    enter(print);
    leave(print);
    enter(qbe);
    // Two entries for three events: leaving the button does not report a hint of its own. The
    // second button's hint has a short part before the bar, which must not appear.
    EXPECT_EQ(line, (QStringList{QStringLiteral("Imprimir"), QStringLiteral("Selección y ordenamientos")}));
    EXPECT_EQ(eventsHints, 2);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
    // The same hint again is no change.
    enter(qbe);
    EXPECT_EQ(line.size(), 2);
}

// Modal begin is told when the first modal window opens, end when the last closes, to every
// listener; nested modal windows (a message box over a modal form) do not repeat them.
TEST_F(ApplicationEventsTest, ModalBeginAndEnd)
{
    // Two listeners, to see that both are told and that they are told in the order of their
    // creation.
    TApplicationEvents a(nullptr), b(nullptr);
    QStringList log;
    a.OnModalBegin = [&](TComponent*) { log << QStringLiteral("a begin"); };
    a.OnModalEnd = [&](TComponent*) { log << QStringLiteral("a end"); };
    b.OnModalBegin = [&](TComponent*) { log << QStringLiteral("b begin"); };
    b.OnModalEnd = [&](TComponent*) { log << QStringLiteral("b end"); };

    TForm form(nullptr);
    answer([&](QWidget*) {
        log << QStringLiteral("form open");
        // The answer for the message box is set from inside the form's own answer, just before the
        // call that opens the box.
        answer([&](QWidget* box) {
            log << QStringLiteral("box open");
            static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
        });
        EXPECT_EQ(Application()->MessageBox(QStringLiteral("¿Seguro?"), QString(), MB_YESNO), IDYES);
        // Ends the form's modal loop, and ShowModal() returns this value.
        form.SetModalResult(mrOk);
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    // Nothing about begin or end stands between "form open" and "box open", and the end entries
    // come once, after both windows have closed.
    EXPECT_EQ(log, (QStringList{"a begin", "b begin", "form open", "box open", "a end", "b end"}));
    EXPECT_EQ(Application()->ModalLevel(), 0);
}

using ApplicationMessageBox = WindowTest;

// Runs each button set and checks captions, icon and title while the box is open, then the
// returned code.
TEST_F(ApplicationMessageBox, ButtonsIconsAndResults)
{
    struct Row {
        unsigned flags;
        QStringList buttons;
        const char* press;   // nullptr: close the box
        int result;
        QMessageBox::Icon icon;
    };
    // Two rows close the box without pressing a button: with only "Aceptar" the result is IDOK,
    // with "Cancelar" present it is IDCANCEL.
    const Row rows[] = {
        {MB_OK, {"Aceptar"}, "Aceptar", IDOK, QMessageBox::NoIcon},
        {MB_OK | MB_ICONERROR, {"Aceptar"}, nullptr, IDOK, QMessageBox::Critical},
        {MB_OKCANCEL | MB_ICONQUESTION, {"Aceptar", "Cancelar"}, nullptr, IDCANCEL, QMessageBox::Question},
        {MB_YESNO | MB_ICONWARNING, {"Sí", "No"}, "No", IDNO, QMessageBox::Warning},
        {MB_YESNOCANCEL | MB_ICONINFORMATION, {"Sí", "No", "Cancelar"}, "Sí", IDYES, QMessageBox::Information},
        {MB_ABORTRETRYIGNORE, {"Anular", "Reintentar", "Omitir"}, "Omitir", IDIGNORE, QMessageBox::NoIcon},
        {MB_RETRYCANCEL, {"Reintentar", "Cancelar"}, "Reintentar", IDRETRY, QMessageBox::NoIcon},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.flags);
        answer([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            QStringList texts;
            for (QAbstractButton* b : box->buttons())
                texts << b->text();
            // Both lists are sorted because Qt orders the buttons of a box by platform style.
            std::sort(texts.begin(), texts.end());
            QStringList want = r.buttons;
            std::sort(want.begin(), want.end());
            EXPECT_EQ(texts, want);
            EXPECT_EQ(box->icon(), r.icon);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("VelmoR"));
            if (r.press)
                buttonWithText(box, QString::fromUtf8(r.press))->click();
            else
                box->close();
        });
        EXPECT_EQ(Application()->MessageBox(QStringLiteral("texto"), QStringLiteral("VelmoR"), r.flags), r.result);
    }
}

TEST_F(ApplicationMessageBox, EmptyCaptionShowsTheTitleAndSecondButtonCanBeDefault)
{
    Application()->SetTitle(QStringLiteral("Título"));
    answer([](QWidget* w) {
        auto* box = static_cast<QMessageBox*>(w);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Título"));
        // MB_DEFBUTTON2 makes the second button of the Yes/No pair the default, so clicking the
        // default button gives IDNO.
        EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("No"));
        box->defaultButton()->click();
    });
    EXPECT_EQ(Application()->MessageBox(QStringLiteral("x"), QString(), MB_YESNO | MB_DEFBUTTON2), IDNO);
}

using ApplicationState = WindowTest;

// A terminate request ends modal loops: a modal form shown afterwards answers mrCancel at once.
TEST_F(ApplicationState, TerminateEndsModalLoops)
{
    // Requested before the form is shown, so the loop must end without any help from the form.
    Application()->Terminate();
    EXPECT_TRUE(Application()->Terminated());
    TForm form(nullptr);
    // Does nothing with the window, so only the terminate request can end ShowModal().
    answer([](QWidget*) {});
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_FALSE(form.Visible());
}

// A change of the system's locale reloads the format settings unless switched off.
TEST_F(ApplicationState, UpdateFormatSettingsSwitch)
{
    const TFormatSettings saved = FormatSettings();
    // A format no locale would give, so a reload cannot go unnoticed.
    FormatSettings().ShortDateFormat = QStringLiteral("yyyy|mm|dd");
    Application()->SetUpdateFormatSettings(false);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(FormatSettings().ShortDateFormat, QStringLiteral("yyyy|mm|dd"));
    Application()->SetUpdateFormatSettings(true);
    QCoreApplication::sendEvent(qApp, &change);
    // Compared with the locale of the machine that runs the test, not with a fixed format.
    EXPECT_EQ(FormatSettings().ShortDateFormat, TFormatSettings::FromLocale().ShortDateFormat);
    // The settings are shared by the whole process and are put back for later tests.
    FormatSettings() = saved;
}

TEST_F(ApplicationState, HelpRequestsAndCursor)
{
    int command = 0, data = 0;
    // The handler gets a command and the context number, and its return value becomes the result
    // of HelpContext().
    Application()->OnHelp = [&](int c, int d) {
        command = c;
        data = d;
        return true;
    };
    EXPECT_TRUE(Application()->HelpContext(120));
    EXPECT_EQ(command, 1);
    EXPECT_EQ(data, 120);
    // With the handler removed, the help file decides. It does not exist, so the request fails.
    Application()->OnHelp = nullptr;
    Application()->SetHelpFile(QStringLiteral("/nonexistent/ayuda.chm"));
    EXPECT_FALSE(Application()->HelpContext(1));
    // A help path from the settings never starts a program or a desktop launcher.
    const QString dir = testsupport::freshDir(QStringLiteral("help"));
    for (const char* name : {"ayuda.sh", "ayuda.desktop", "ayuda"}) {
        SCOPED_TRACE(name);
        QFile f(dir + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\ntouch /tmp/velmor-help-ran\n");
        f.close();
        // The files are made executable so that a missing permission cannot be the reason for the
        // refusal.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        Application()->SetHelpFile(f.fileName());
        EXPECT_FALSE(Application()->HelpContext(1));
    }
    Application()->SetHelpFile(QString());

    Screen()->SetCursor(crHourGlass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt keeps override cursors on a stack. One crDefault after two other cursors must leave none,
    // so the second cursor has to replace the first rather than be pushed on top of it.
    Screen()->SetCursor(crSQLWait);
    Screen()->SetCursor(crDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A numbered cursor never defined is the arrow, without error.
    EXPECT_FALSE(Screen()->HasCursor(5));
    EXPECT_EQ(Screen()->Cursors(5).shape(), Qt::ArrowCursor);
    Screen()->SetCursors(5, QCursor(Qt::WhatsThisCursor));
    // The cursor defined under number 5 is also found by the free conversion function, not only
    // through Screen().
    EXPECT_EQ(CursorToQCursor(5).shape(), Qt::WhatsThisCursor);
}
