/*
 * Keeps the single application object and joins it to Qt: it takes errors, hints, modal counts,
 * message boxes and help requests, and passes them to its own handlers or to the registered
 * TApplicationEvents. An event filter on the QApplication sees key presses before the widgets do
 * and offers them to menus, forms and controls in turn. The same filter object turns Qt focus
 * changes into OnExit and OnEnter. The application object may exist before the QApplication, so
 * the filter is attached when both are there. Components that handlers or the main form refer to
 * are watched through free notifications, so the pointers are cleared when they go.
 */
#include "vcl/TApplication.h"

#include "rtl/Exception.h"
#include "rtl/FormatSettings.h"
#include "vcl/ApplicationKeyFilter_p.h"
#include "vcl/ModalHook.h"
#include "vcl/ModalRun_p.h"
#include "vcl/TApplicationEvents.h"
#include "vcl/TDataModule.h"
#include "vcl/TForm.h"
#include "vcl/TMainMenu.h"
#include "vcl/TMenuItem.h"
#include "vcl/TScreen.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QUrl>

#include <new>

VELMOR_REGISTER_CLASS(TApplication, c)
{
    c.Property("Title", &TApplication::Title, &TApplication::SetTitle);
    c.Property("HelpFile", &TApplication::HelpFile, &TApplication::SetHelpFile);
}

namespace {
// Returns a reference to the pointer, so that the constructor and destructor can set and clear it.
TApplication*& instance()
{
    static TApplication* app = nullptr;
    return app;
}
} // namespace

TApplication* Application()
{
    // The constructor stores the object in instance() itself, so the result of new is not needed
    // here.
    if (!instance())
        new TApplication(nullptr);
    TApplication* app = instance();
    // An object made before the QApplication has no filter yet; each call tries again until one is
    // attached.
    if (!app->m_keyFilter)
        app->attachToQt();
    return app;
}

// Does nothing when there is no object. The destructor clears instance(), so a later Application()
// makes a new one.
void DoneApplication()
{
    delete instance();
}

bool ShiftDown()
{
    // While a key press is being handled, the modifiers of that event count; otherwise the state
    // Qt holds now is used.
    const auto m = ApplicationKeyFilter::haveCurrentModifiers ? ApplicationKeyFilter::currentModifiers
                                                              : QGuiApplication::keyboardModifiers();
    return m & Qt::ShiftModifier;
}

bool CtrlDown()
{
    const auto m = ApplicationKeyFilter::haveCurrentModifiers ? ApplicationKeyFilter::currentModifiers
                                                              : QGuiApplication::keyboardModifiers();
    return m & Qt::ControlModifier;
}

TApplication::TApplication(TComponent* owner) : TComponent(owner)
{
    // Checked before instance() is changed, so a refused second object leaves the first in place.
    if (instance())
        throw EInvalidOperation(QStringLiteral("The application object exists already"));
    instance() = this;
    attachToQt();
}

// Can be called repeatedly: it returns at once when the filter exists or the Qt application is not
// a QApplication. The filter is a child of qApp and is also the context of the focus connection,
// so that connection ends with it.
void TApplication::attachToQt()
{
    if (m_keyFilter || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    m_keyFilter = new ApplicationKeyFilter(qApp);
    qApp->installEventFilter(m_keyFilter);
    QObject::connect(qApp, &QApplication::focusChanged, m_keyFilter,
                     [f = m_keyFilter](QWidget* old, QWidget* now) { f->focusChanged(old, now); });
    // Qt's application name is only a default; a title set earlier stays.
    if (m_title.isEmpty())
        m_title = QCoreApplication::applicationName();
}

TApplication::~TApplication()
{
    // The forms and data modules go while the application object still answers for them.
    DestroyComponents();
    // Without a qApp there is nothing to detach from: the filter was its child and was deleted
    // with it.
    if (m_keyFilter && qApp) {
        qApp->removeEventFilter(m_keyFilter);
        delete m_keyFilter;
    }
    instance() = nullptr;
}

void TApplication::SetTitle(const QString& title)
{
    m_title = title;
}

// The main form and the two handler targets may be one component sharing one free notification. It
// is given up only when neither other role still uses it: a replaced main form that is also the
// OnHint target stays watched.
void TApplication::SetMainForm(TForm* form)
{
    if (m_mainForm && m_mainForm != form && m_mainForm != m_onHintTarget && m_mainForm != m_onExceptionTarget)
        RemoveFreeNotification(m_mainForm);
    m_mainForm = form;
    if (form)
        FreeNotification(form);
}

void TApplication::SetHint(const QString& hint)
{
    if (hint == m_hint)
        return;
    // Stored before the handlers run, so they read the new hint, and setting the same text again
    // from a handler returns at once.
    m_hint = hint;
    RunHandler(this, m_onHint);
    // The loop runs over a copy of the list, so entries added by a handler are not called in this
    // round.
    for (TApplicationEvents* e : std::vector<TApplicationEvents*>(m_events))
        RunHandler(e, e->OnHint);
}

void TApplication::SetOnHint(TNotifyEvent handler, TComponent* target)
{
    if (m_onHintTarget && m_onHintTarget != target && m_onHintTarget != m_onExceptionTarget && m_onHintTarget != m_mainForm)
        RemoveFreeNotification(m_onHintTarget);
    m_onHint = std::move(handler);
    // An empty handler keeps no target. The test must follow the move, as handler no longer holds
    // the function by then.
    m_onHintTarget = m_onHint ? target : nullptr;
    if (m_onHintTarget)
        FreeNotification(m_onHintTarget);
}

// Follows the same rule as SetOnHint: the old target's notification is removed only if it is
// neither the hint target nor the main form.
void TApplication::SetOnException(TExceptionEvent handler, TComponent* target)
{
    if (m_onExceptionTarget && m_onExceptionTarget != target && m_onExceptionTarget != m_onHintTarget &&
        m_onExceptionTarget != m_mainForm)
        RemoveFreeNotification(m_onExceptionTarget);
    m_onException = std::move(handler);
    m_onExceptionTarget = m_onException ? target : nullptr;
    if (m_onExceptionTarget)
        FreeNotification(m_onExceptionTarget);
}

void TApplication::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation != TOperation::opRemove)
        return;
    // Handlers that lead to a freed window are dropped with it.
    if (component == m_onHintTarget) {
        // The checks are independent, not else branches, because one component can hold several of
        // the three roles.
        m_onHint = nullptr;
        m_onHintTarget = nullptr;
    }
    if (component == m_onExceptionTarget) {
        m_onException = nullptr;
        m_onExceptionTarget = nullptr;
    }
    if (component == m_mainForm)
        m_mainForm = nullptr;
}

// Rethrows the error to find its type and passes it on as an Exception. The pointer must hold an
// exception. The bad_alloc branch has to precede std::exception, its base class. Wrapped objects
// live only for the call, so a handler must not keep the pointer; an unknown type arrives as null.
void TApplication::HandleException(TComponent* sender, std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (Exception& e) {
        HandleException(sender, &e);
    } catch (const std::bad_alloc&) {
        // The language's out-of-memory error is the platform's.
        EOutOfMemory outOfMemory(QStringLiteral("Out of memory"));
        HandleException(sender, &outOfMemory);
    } catch (const std::exception& e) {
        Exception wrapped(QString::fromLocal8Bit(e.what()));
        HandleException(sender, &wrapped);
    } catch (...) {
        HandleException(sender, nullptr);
    }
}

// EAbort ends silently. Otherwise the application's own handler takes the error alone; without
// one, the TApplicationEvents that have a handler are called in turn, and the default display
// appears only if there were none. A null e stands for an error of unknown type.
void TApplication::HandleException(TComponent* sender, Exception* e)
{
    if (e && dynamic_cast<EAbort*>(e))
        return;
    try {
        if (m_onException) {
            // Called through a copy, so the handler can replace or clear m_onException while it
            // runs.
            const TExceptionEvent h = m_onException;
            h(sender, e);
            return;
        }
        bool handled = false;
        for (TApplicationEvents* ev : std::vector<TApplicationEvents*>(m_events))
            if (ev->OnException) {
                handled = true;
                const TExceptionEvent h = ev->OnException;
                h(sender, e);
            }
        if (!handled)
            ShowException(e);
    } catch (Exception& inner) {
        // The handler failed itself: the default display shows what it raised.
        ShowException(&inner);
    } catch (const std::exception& inner) {
        showError(QString::fromLocal8Bit(inner.what()));
    } catch (...) {
        showError(QStringLiteral("Excepción desconocida"));
    }
}

void TApplication::ShowException(Exception* e)
{
    // Tested here as well because a handler's own error comes straight here: raising EAbort inside
    // a handler shows nothing.
    if (e && dynamic_cast<EAbort*>(e))
        return;
    showError(e ? e->Message() : QStringLiteral("Excepción desconocida"));
}

void TApplication::showError(const QString& message)
{
    QString text = message.trimmed();
    // Adds a full stop when the last character sorts after it, as letters and digits do: "Disk
    // full" becomes "Disk full.", while a text ending in "." or "!" stays as it is.
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    try {
        MessageBox(text, m_title, MB_OK | MB_ICONSTOP);
    } catch (...) {
        // Nothing is left to show it with.
    }
}

void TApplication::Terminate()
{
    m_terminated = true;
    // Ends the loops that run now (the host's and any modal one). With none running (a host
    // still loading the module) the flag is the request: the host checks it before its loop,
    // and Qt's quit state is not left set for loops that start later.
    if (qApp && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void TApplication::ProcessMessages()
{
    // Handles what is pending and returns without waiting for more. User input is included, so
    // handlers can run, and even re-enter the caller, before this returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::ModalStarted()
{
    // Only the step from 0 to 1 is reported: a dialog opened from another raises the count to 2
    // and calls no handler.
    if (m_modalLevel++ != 0)
        return;
    for (TApplicationEvents* e : std::vector<TApplicationEvents*>(m_events))
        RunHandler(e, e->OnModalBegin);
}

void TApplication::ModalFinished()
{
    // A call without a matching start leaves the count at 0. With two levels open, the first call
    // brings it to 1 and returns, and the second reaches 0 and runs OnModalEnd.
    if (m_modalLevel == 0 || --m_modalLevel != 0)
        return;
    for (TApplicationEvents* e : std::vector<TApplicationEvents*>(m_events))
        RunHandler(e, e->OnModalEnd);
}

// Decodes three fields of flags: the buttons in the low four bits, the icon in the next four and
// the default button from bit 8. Returns the ID of the button clicked. An empty caption falls back
// to the application's title.
int TApplication::MessageBox(const QString& text, const QString& caption, unsigned flags)
{
    QMessageBox box;
    box.setWindowTitle(caption.isEmpty() ? m_title : caption);
    box.setText(text);
    switch (flags & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    // Ties Qt's button to the ID returned and the label shown. The label replaces Qt's own text,
    // so it does not depend on Qt's translations.
    struct Btn {
        QMessageBox::StandardButton std;
        int id;
        const char* text;
    };
    static const Btn ok{QMessageBox::Ok, IDOK, "Aceptar"}, cancel{QMessageBox::Cancel, IDCANCEL, "Cancelar"},
        abort{QMessageBox::Abort, IDABORT, "Anular"}, retry{QMessageBox::Retry, IDRETRY, "Reintentar"},
        ignore{QMessageBox::Ignore, IDIGNORE, "Omitir"}, yes{QMessageBox::Yes, IDYES, "Sí"}, no{QMessageBox::No, IDNO, "No"};
    std::vector<Btn> buttons;
    switch (flags & 0x0F) {
    case MB_OKCANCEL: buttons = {ok, cancel}; break;
    case MB_ABORTRETRYIGNORE: buttons = {abort, retry, ignore}; break;
    case MB_YESNOCANCEL: buttons = {yes, no, cancel}; break;
    case MB_YESNO: buttons = {yes, no}; break;
    case MB_RETRYCANCEL: buttons = {retry, cancel}; break;
    // Any other button value gives a single OK button, so the list is never empty and size() - 1
    // below cannot wrap.
    default: buttons = {ok}; break;
    }
    // Kept in the order of buttons, so a position in one list is the same button in the other.
    std::vector<std::pair<QAbstractButton*, int>> ids;
    for (const Btn& b : buttons) {
        QAbstractButton* qb = box.addButton(b.std);
        qb->setText(QString::fromUtf8(b.text));
        ids.emplace_back(qb, b.id);
    }
    // Limited to the last button there is. With MB_YESNO, 0x100 gives index 1, the No button; with
    // a lone OK, any value gives 0.
    const size_t def = std::min<size_t>((flags >> 8) & 0x3, buttons.size() - 1);
    // The cast holds because addButton returns a QPushButton for a standard button; ids only
    // stores it as its base type.
    box.setDefaultButton(static_cast<QPushButton*>(ids[def].first));
    // Esc and the close button answer Cancel where there is one, else the only button.
    int escapeId = buttons.size() == 1 ? buttons[0].id : 0;
    for (const auto& [qb, id] : ids)
        if (id == IDCANCEL) {
            box.setEscapeButton(qb);
            escapeId = IDCANCEL;
        }
    if (buttons.size() == 1)
        box.setEscapeButton(ids[0].first);

    RunModalDialog(&box);
    for (const auto& [qb, id] : ids)
        if (box.clickedButton() == qb)
            return id;
    // Reached when the box closed without a click on one of these buttons: a lone OK button still
    // answers IDOK, and other sets answer IDCANCEL even when they show no Cancel button.
    return escapeId ? escapeId : IDCANCEL;
}

bool TApplication::HelpContext(int context)
{
    constexpr int HELP_CONTEXT = 1;
    // A handler replaces the help file altogether: its answer is returned even when it is false.
    if (OnHelp)
        return OnHelp(HELP_CONTEXT, context);
    if (m_helpFile.isEmpty())
        return false;
    const QFileInfo file(m_helpFile);
    static const QStringList kDocuments = {QStringLiteral("chm"), QStringLiteral("hlp"), QStringLiteral("pdf"),
                                           QStringLiteral("htm"), QStringLiteral("html"), QStringLiteral("txt")};
    // The desktop opens a file by its type, so only existing files with a document extension get
    // that far. A file marked executable is refused whatever its extension.
    if (!file.isFile() || file.isExecutable() || !kDocuments.contains(file.suffix().toLower()))
        return false;
    // The desktop's viewer knows no context numbers: it opens the file.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

// ---- the application-wide filter ----

Qt::KeyboardModifiers ApplicationKeyFilter::currentModifiers;
// currentModifiers counts only while this is true. eventFilter sets both before it calls key
// handlers, and ShiftDown and CtrlDown read them.
bool ApplicationKeyFilter::haveCurrentModifiers = false;

ApplicationKeyFilter::ApplicationKeyFilter(QObject* parent) : QObject(parent)
{
}

// Gives the character a key types, with fixed control codes for the editing keys whatever text Qt
// reports; Shift+Tab gives 9 as Tab does. A null result means that no single character was typed,
// as with arrow keys or text of more than one UTF-16 unit.
static QChar keyChar(const QKeyEvent* ke)
{
    switch (ke->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QChar(9);
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(13);
    case Qt::Key_Escape: return QChar(27);
    case Qt::Key_Backspace: return QChar(8);
    default: break;
    }
    const QString t = ke->text();
    return t.size() == 1 ? t[0] : QChar();
}

// Finds the control a widget belongs to, then climbs to the nearest TWinControl, which may be the
// control itself. Null for widgets outside any such control.
static TWinControl* winControlOf(QWidget* w)
{
    for (TControl* c = TControl::FromWidget(w); c; c = c->Parent())
        if (auto* wc = dynamic_cast<TWinControl*>(c))
            return wc;
    return nullptr;
}

// Returning true stops the key; false lets Qt deliver it to the widget. The order is menu
// short-cuts, forms with KeyPreview, the control's OnKeyPress, then the nearest form's
// HandleKeyPress. A handler swallows the key by setting it to null.
bool ApplicationKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LocaleChange && watched == qApp) {
        // The format settings are reloaded only if the application object wants that. The event
        // itself is passed on in either case.
        if (instance() && instance()->UpdateFormatSettings())
            FormatSettings() = TFormatSettings::FromLocale();
        return false;
    }
    if (event->type() != QEvent::KeyPress || m_resending || !watched->isWidgetType())
        return false;
    auto* ke = static_cast<QKeyEvent*>(event);
    QWidget* w = static_cast<QWidget*>(watched);
    // Qt offers the event to every parent in turn; handle it once, where it was first sent.
    if (QApplication::focusWidget() && w != QApplication::focusWidget() && w->isAncestorOf(QApplication::focusWidget()))
        return false;
    TWinControl* target = winControlOf(w);
    if (!target)
        return false;
    // Menu short-cuts come before the key is typed, on every form around the control.
    if (const TShortCut sc = KeyToShortCut(ke->key(), ke->modifiers()); sc != scNone)
        for (TControl* c = target; c; c = c->Parent())
            if (auto* f = dynamic_cast<TForm*>(c); f && f->Menu())
                if (TMenuItem* item = f->Menu()->Items()->FindShortCut(sc); item && item->Enabled()) {
                    item->Click();
                    return true;
                }
    // Keys that type no character skip all OnKeyPress handling and go to the widget unchanged.
    const QChar original = keyChar(ke);
    if (original.isNull())
        return false;

    currentModifiers = ke->modifiers();
    haveCurrentModifiers = true;
    // Clears the flag on each way out of the function, also when a handler throws.
    struct Reset {
        ~Reset() { ApplicationKeyFilter::haveCurrentModifiers = false; }
    } reset;

    QChar key = original;
    // A handler may destroy the widget. The pointer is then null, and the key is reported as
    // handled so that Qt does not deliver it to a widget that is gone.
    QPointer<QWidget> alive(w);
    std::vector<TForm*> forms;   // innermost first
    for (TControl* c = target; c; c = c->Parent())
        if (auto* f = dynamic_cast<TForm*>(c))
            forms.push_back(f);
    for (TForm* f : forms) {
        if (!f->KeyPreview() || !f->OnKeyPress)
            continue;
        Application()->RunHandler(f, f->OnKeyPress, key);
        if (key.isNull() || !alive)
            return true;
    }
    // A form that is itself the target and has KeyPreview was already called in the loop above, so
    // it is left out here to avoid a second call.
    if (target->OnKeyPress && !(dynamic_cast<TForm*>(target) && static_cast<TForm*>(target)->KeyPreview())) {
        Application()->RunHandler(target, target->OnKeyPress, key);
        if (key.isNull() || !alive)
            return true;
    }
    // Keys typed in a control's own pop-up (an open combo list) stay there.
    const bool inPopup = w->window() != target->Widget()->window();
    // The nearest form gets the key only when the control has no use for it itself.
    if (!inPopup && !target->WantsKey(key) && !forms.empty() && forms.front()->HandleKeyPress(target, key))
        return true;
    if (key != original) {
        // A handler changed the key: the control gets the new one.
        QKeyEvent changed(QEvent::KeyPress, 0, ke->modifiers(), QString(key));
        // While this is set, the filter lets key presses through at its top, so the handlers do
        // not see the replacement as a second key. If a handler turned "a" into "A", the widget
        // receives "A" and the original event is stopped.
        m_resending = true;
        QCoreApplication::sendEvent(w, &changed);
        m_resending = false;
        return true;
    }
    return false;
}

// Focus moving between inner widgets of one control gives the same control twice and is ignored. A
// control being destroyed gets no event, but the other side still gets its own.
void ApplicationKeyFilter::focusChanged(QWidget* old, QWidget* now)
{
    TWinControl* was = old ? winControlOf(old) : nullptr;
    TWinControl* is = now ? winControlOf(now) : nullptr;
    if (was == is)
        return;
    if (was && was->IsDestroying())
        was = nullptr;
    if (is && is->IsDestroying())
        is = nullptr;
    // Recorded before the handlers run, so OnExit and OnEnter already find the new active control.
    // A form that takes the focus itself is not entered as its own active control.
    if (is)
        if (TForm* f = is->ParentForm(); f && f != is)
            f->m_activeControl = is;
    if (was)
        Application()->RunHandler(was, was->OnExit);
    if (is)
        Application()->RunHandler(is, is->OnEnter);
}
