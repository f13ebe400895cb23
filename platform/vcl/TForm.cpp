/*
 * Runs a form as a Qt window with an inner client widget below an optional menu bar. Width() and
 * Height() include a nominal frame from frameSize(), which ApplyBounds subtracts on the way to Qt
 * and the Resize event adds on the way back. After loading, AfterCreation runs OnCreate and shows
 * the form if the resource asked for it. A normal form closes through Close(); a modal one closes
 * in the loop of ShowModal(), with m_modalResult carrying the answer between them. Event handlers
 * run through the application's RunHandler.
 */
#include "vcl/TForm.h"

#include "rtl/Exception.h"
#include "vcl/ControlTables_p.h"
#include "vcl/CreationOrder_p.h"
#include "vcl/ModalHook.h"
#include "vcl/TApplication.h"
#include "vcl/TButton.h"
#include "vcl/TDataModule.h"
#include "vcl/TMainMenu.h"
#include "vcl/TScreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWidget>

VELMOR_REGISTER_CLASS(TForm, c)
{
    c.Enum("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle, vcltables::FormBorderStyle);
    c.Set("BorderIcons", &TForm::BorderIcons, &TForm::SetBorderIcons, vcltables::BorderIcons);
    c.Enum("Position", &TForm::Position, &TForm::SetPosition, vcltables::Position);
    c.Enum("WindowState", &TForm::WindowState, &TForm::SetWindowState, vcltables::WindowState);
    c.Property("KeyPreview", &TForm::KeyPreview, &TForm::SetKeyPreview);
    c.Property("Menu", &TForm::Menu, &TForm::SetMenu);
    c.Property("ActiveControl", &TForm::ActiveControl, &TForm::SetActiveControl);
    c.Property("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch);
    c.Property("TextHeight", &TForm::TextHeight, &TForm::SetTextHeight);
    c.Property("Scaled", &TForm::Scaled, &TForm::SetScaled);
    c.Property("OldCreateOrder", &TForm::OldCreateOrder, &TForm::SetOldCreateOrder);
    c.Property("OnCreate", nullptr, [](TForm& o, TNotifyEvent h) { o.OnCreate = std::move(h); });
    c.Property("OnShow", nullptr, [](TForm& o, TNotifyEvent h) { o.OnShow = std::move(h); });
    c.Property("OnHide", nullptr, [](TForm& o, TNotifyEvent h) { o.OnHide = std::move(h); });
    c.Property("OnActivate", nullptr, [](TForm& o, TNotifyEvent h) { o.OnActivate = std::move(h); });
    c.Property("OnDeactivate", nullptr, [](TForm& o, TNotifyEvent h) { o.OnDeactivate = std::move(h); });
    c.Property("OnClose", nullptr, [](TForm& o, TCloseEvent h) { o.OnClose = std::move(h); });
    c.Property("OnCloseQuery", nullptr, [](TForm& o, TCloseQueryEvent h) { o.OnCloseQuery = std::move(h); });
    c.Property("OnDestroy", nullptr, [](TForm& o, TNotifyEvent h) { o.OnDestroy = std::move(h); });
}

namespace {
// Read through menuHeight(), so the client size and the placing of the bar agree on the same
// number of pixels.
constexpr int kMenuBarHeight = 20;
}

TForm::TForm(TComponent* owner) : TWinControl(owner, new QWidget(nullptr, Qt::Window))
{
    m_client = new QWidget(Widget());
    m_client->show();
    // Controls start visible, but a form starts hidden. The base version is called because the
    // form's own SetVisible may merely note the request or go through doHide.
    TControl::SetVisible(false);
    applyWindowFlags();
    Screen()->addForm(this);
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm()
{
    // OnDestroy comes first, while the form is still listed on the screen and linked to its menu;
    // the steps below undo those links.
    DoDestroy();
    if (m_modalLoop)
        m_modalLoop->exit();
    Screen()->removeForm(this);
    // Otherwise the application would keep a pointer to a deleted main form.
    if (Application()->MainForm() == this)
        Application()->SetMainForm(nullptr);
    if (m_menu)
        m_menu->formGone(this);
    m_menu = nullptr;
}

void TForm::DoDestroy()
{
    if (m_destroyDone)
        return;
    m_destroyDone = true;
    Application()->RunHandler(this, OnDestroy);
}

void TForm::frameSize(int& w, int& h) const
{
    // Width and height that the frame adds to the inner size, as fixed numbers per style instead
    // of measurements of the real window. A bsSizeable form of 320 by 240 without a menu has a
    // client area of 304 by 201.
    switch (m_borderStyle) {
    case TFormBorderStyle::bsNone: w = 0; h = 0; break;
    case TFormBorderStyle::bsSingle:
    case TFormBorderStyle::bsDialog:
    case TFormBorderStyle::bsToolWindow: w = 6; h = 29; break;
    case TFormBorderStyle::bsSizeable:
    case TFormBorderStyle::bsSizeToolWin: w = 16; h = 39; break;
    }
}

int TForm::menuHeight() const
{
    return m_menuBar ? kMenuBarHeight : 0;
}

int TForm::ClientWidth() const
{
    int fw, fh;
    frameSize(fw, fh);
    return std::max(0, Width() - fw);
}

int TForm::ClientHeight() const
{
    int fw, fh;
    frameSize(fw, fh);
    // Clamped at 0, because a form can be lower than its frame and menu together.
    return std::max(0, Height() - fh - menuHeight());
}

void TForm::ApplyBounds()
{
    QWidget* w = Widget();
    if (!w)
        return;
    int fw, fh;
    frameSize(fw, fh);
    // The menu's height is not subtracted here: the bar lies inside the Qt widget, and layoutFrame
    // divides that space between bar and client.
    const int iw = std::max(0, Width() - fw), ih = std::max(0, Height() - fh);
    // For a window, move() places the outer corner of the frame, which is what Left and Top mean.
    // A form embedded in a parent has no native frame and takes plain geometry.
    if (w->isWindow()) {
        w->move(Left(), Top());
        w->resize(iw, ih);
    } else {
        w->setGeometry(Left(), Top(), iw, ih);
    }
    layoutFrame();
}

void TForm::layoutFrame()
{
    QWidget* w = Widget();
    if (!w || !m_client)
        return;
    const int mh = menuHeight();
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, w->width(), mh);
    m_client->setGeometry(0, mh, w->width(), std::max(0, w->height() - mh));
}

void TForm::BoundsChanged()
{
    // Laid out first, so the base class handles the change with the client widget already at its
    // new size.
    layoutFrame();
    TWinControl::BoundsChanged();
}

void TForm::ApplyCaption()
{
    if (Widget())
        Widget()->setWindowTitle(Caption());
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    if (style == m_borderStyle)
        return;
    // The client area keeps its size; the frame grows or shrinks around it.
    const int cw = ClientWidth(), ch = ClientHeight();
    // The client size has to be read before this line, since it depends on the current style. A
    // 320 by 240 bsSizeable form without a menu that turns bsDialog keeps its client of 304 by 201
    // and becomes 310 by 230.
    m_borderStyle = style;
    applyWindowFlags();
    int fw, fh;
    frameSize(fw, fh);
    SetBounds(Left(), Top(), cw + fw, ch + fh + menuHeight());
    ApplyBounds();
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    // Bits other than these four are dropped.
    m_borderIcons = icons & (biSystemMenu | biMinimize | biMaximize | biHelp);
    applyWindowFlags();
}

void TForm::applyWindowFlags()
{
    QWidget* w = Widget();
    // An embedded form is left alone, because window flags would turn it back into a separate
    // window.
    if (!w || !w->isWindow())
        return;
    const bool wasVisible = w->isVisible();
    Qt::WindowFlags f = Qt::Window;
    if (m_borderStyle == TFormBorderStyle::bsNone) {
        f |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint switches off Qt's default title bar buttons, so those wanted must be
        // added one by one below.
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (m_borderStyle == TFormBorderStyle::bsDialog)
            f = (f & ~Qt::Window) | Qt::Dialog;
        if (m_borderStyle == TFormBorderStyle::bsToolWindow || m_borderStyle == TFormBorderStyle::bsSizeToolWin)
            f |= Qt::Tool;
        // The other buttons hang on the system menu: without biSystemMenu neither they nor the
        // close button are requested.
        if (m_borderIcons & biSystemMenu) {
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (m_borderIcons & biMinimize)
                f |= Qt::WindowMinimizeButtonHint;
            if ((m_borderIcons & biMaximize) && m_borderStyle == TFormBorderStyle::bsSizeable)
                f |= Qt::WindowMaximizeButtonHint;
            if (m_borderIcons & biHelp)
                f |= Qt::WindowContextHelpButtonHint;
        }
        if (m_borderStyle != TFormBorderStyle::bsSizeable && m_borderStyle != TFormBorderStyle::bsSizeToolWin)
            f |= Qt::MSWindowsFixedSizeDialogHint;
    }
    // Equal flags are skipped to spare a visible window the hiding and showing again.
    if (w->windowFlags() == f)
        return;
    w->setWindowFlags(f);   // hides the window; show it again as it was
    if (wasVisible)
        w->show();
}

void TForm::SetPosition(TPosition position)
{
    m_position = position;
}

void TForm::SetWindowState(TWindowState state)
{
    // Kept even while the form is hidden; doShow applies it when the window appears.
    m_windowState = state;
    QWidget* w = Widget();
    if (!w || !w->isVisible())
        return;
    switch (state) {
    case TWindowState::wsNormal: w->showNormal(); break;
    case TWindowState::wsMinimized: w->showMinimized(); break;
    case TWindowState::wsMaximized: w->showMaximized(); break;
    }
}

void TForm::SetMenu(TMainMenu* menu)
{
    if (menu == m_menu)
        return;
    // The old menu lets go of the form before its bar is deleted below.
    if (m_menu)
        m_menu->formGone(this);
    // Read while the old bar still counts, because ClientHeight() subtracts it. Giving a 320 by
    // 240 form its first menu makes it 320 by 260.
    const int cw = ClientWidth(), ch = ClientHeight();
    m_menu = menu;
    delete m_menuBar;
    m_menuBar = nullptr;
    if (menu) {
        m_menuBar = new QMenuBar(Widget());
        // Keeps the bar inside the window, where its height is reserved; a desktop-wide native bar
        // would leave that strip empty.
        m_menuBar->setNativeMenuBar(false);
        m_menuBar->show();
        menu->attach(this, m_menuBar);
    }
    // The client area keeps its size; the bar is added above it.
    int fw, fh;
    frameSize(fw, fh);
    SetBounds(Left(), Top(), cw + fw, ch + fh + menuHeight());
    layoutFrame();
}

TWinControl* TForm::ActiveControl() const
{
    return m_activeControl;
}

void TForm::SetPixelsPerInch(int v)
{
    // Layouts are kept at the platform's 96 pixels per inch; other densities are not scaled.
    if (v != 96)
        throw EInvalidOperation(QStringLiteral("PixelsPerInch %1 is not supported (96 only)").arg(v));
}

void TForm::SetOldCreateOrder(bool v)
{
    vcl_detail::CheckOldCreateOrder(v);
}

void TForm::SetActiveControl(TWinControl* control)
{
    if (control && control->ParentForm() != this)
        throw EInvalidOperation(QStringLiteral("Invalid control: it is not on form %1").arg(Name()));
    // Stored even when the form is not showing, so doShow can give this control the focus later.
    // Null clears the choice.
    m_activeControl = control;
    if (control && Showing() && control->CanFocus())
        control->SetFocus();
}

bool TForm::Active() const
{
    return Screen()->ActiveForm() == this;
}

void TForm::SetModalResult(TModalResult result)
{
    // Stored before the loop is told to exit, because ShowModal reads it as soon as exec()
    // returns. mrNone never ends the loop, and on a form that is not modal the value is just kept.
    m_modalResult = result;
    if (m_modal && result != mrNone && m_modalLoop)
        m_modalLoop->exit();
}

void TForm::SetVisible(bool visible)
{
    if (!m_created && IsLoading()) {
        // Read from a resource: shown once the form is created (AfterCreation).
        m_visibleRequested = visible;
        return;
    }
    if (visible == Visible())
        return;
    if (visible)
        doShow();
    else
        doHide();
}

void TForm::Show()
{
    SetVisible(true);
    // Done for a form that was already visible too: SetVisible returns early then, and the window
    // still has to come to the front.
    if (QWidget* w = Widget(); w && w->isWindow()) {
        w->raise();
        w->activateWindow();
    }
}

void TForm::placeOnScreen()
{
    if (!Widget()->isWindow())
        return;
    auto centreOver = [this](int x, int y, int w, int h) {
        // A form 320 wide on a screen 1920 wide lands at 800. One larger than the area gets a
        // negative offset and overhangs both sides.
        SetBounds(x + (w - Width()) / 2, y + (h - Height()) / 2, Width(), Height());
    };
    switch (m_position) {
    case TPosition::poScreenCenter:
    case TPosition::poDesktopCenter:
        centreOver(0, 0, Screen()->Width(), Screen()->Height());
        break;
    case TPosition::poMainFormCenter:
    case TPosition::poOwnerFormCenter: {
        // An owner that is not a form gives null here; that case, a missing main form and a form
        // centred over itself all fall back to the screen's centre.
        TForm* over = m_position == TPosition::poOwnerFormCenter ? dynamic_cast<TForm*>(Owner()) : Application()->MainForm();
        if (over && over != this)
            centreOver(over->Left(), over->Top(), over->Width(), over->Height());
        else
            centreOver(0, 0, Screen()->Width(), Screen()->Height());
        break;
    }
    default:
        break;
    }
}

void TForm::doShow()
{
    placeOnScreen();
    // OnShow runs before the window appears, as on the platform.
    Application()->RunHandler(this, OnShow);
    // The handler may have begun the form's destruction, and then no window may appear.
    if (IsDestroying())
        return;
    // The base version is needed: Visible() is still false, so this class's own SetVisible would
    // call doShow again without end.
    TControl::SetVisible(true);
    QWidget* w = Widget();
    switch (m_windowState) {
    case TWindowState::wsMinimized: w->showMinimized(); break;
    case TWindowState::wsMaximized: w->showMaximized(); break;
    default: w->show(); break;
    }
    layoutFrame();
    // The first control to get the focus: the active control, else the first tab stop.
    TWinControl* focus = m_activeControl && m_activeControl->CanFocus() ? m_activeControl : FindNextControl(nullptr, true, true, false);
    if (focus)
        focus->SetFocus();
}

void TForm::doHide()
{
    TControl::SetVisible(false);
    Application()->RunHandler(this, OnHide);
}

void TForm::Close()
{
    if (m_closing)
        return;
    // A modal form is not closed here. The Cancel result wakes ShowModal, which asks OnCloseQuery
    // and OnClose itself, so they are not run twice.
    if (m_modal) {
        SetModalResult(mrCancel);
        return;
    }
    bool canClose = true;
    Application()->RunHandler(this, OnCloseQuery, canClose);
    if (!canClose)
        return;
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) {
        // Makes a Close() called from within the OnClose handler return at once instead of running
        // the handler again.
        m_closing = true;
        Application()->RunHandler(this, OnClose, action);
        m_closing = false;
    }
    if (action == TCloseAction::caNone)
        return;
    // Closing the main form ends the application whichever action was chosen, except caNone, which
    // has already returned.
    if (Application()->MainForm() == this) {
        Application()->Terminate();
        return;
    }
    switch (action) {
    case TCloseAction::caHide: SetVisible(false); break;
    case TCloseAction::caMinimize: SetWindowState(TWindowState::wsMinimized); break;
    case TCloseAction::caFree: Release(); break;
    case TCloseAction::caNone: break;
    }
}

TModalResult TForm::ShowModal()
{
    if (Visible() || !Enabled() || m_modal)
        throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    QWidget* w = Widget();
    // The rest of the application takes no input while this form is modal.
    std::vector<QPointer<QWidget>> disabled;
    for (int i = 0; i < Screen()->FormCount(); ++i) {
        TForm* f = Screen()->Forms(i);
        QWidget* fw = f->Widget();
        // Just the windows that are enabled now are disabled and remembered. With nested modal
        // forms, a window already disabled by the outer one stays disabled when the inner one
        // ends.
        if (f != this && fw && fw->isWindow() && fw->isVisible() && fw->isEnabled()) {
            fw->setEnabled(false);
            disabled.emplace_back(fw);
        }
    }
    m_modal = true;
    // Cleared before Show(), so an old answer cannot close the form at once, while one set in
    // OnShow is kept.
    m_modalResult = mrNone;
    Application()->ModalStarted();
    w->setWindowModality(Qt::ApplicationModal);
    // Turns null when the window is deleted by a handler or during the loop.
    QPointer<QWidget> guard(w);
    TModalResult result = mrCancel;
    QEventLoop loop;
    m_modalLoop = &loop;
    Show();
    RunModalHook(w);
    // The result is looked at before the first exec(), so an answer given in OnShow closes the
    // form without waiting. After that, each exit of the loop leads back here.
    while (guard && !IsDestroying()) {
        if (Application()->Terminated() && m_modalResult == mrNone)
            m_modalResult = mrCancel;
        if (m_modalResult != mrNone) {
            // Closing a modal form: OnCloseQuery and OnClose may keep it open.
            bool canClose = true;
            Application()->RunHandler(this, OnCloseQuery, canClose);
            TCloseAction action = TCloseAction::caHide;
            if (canClose)
                Application()->RunHandler(this, OnClose, action);
            if (canClose && action != TCloseAction::caNone) {
                result = m_modalResult;
                // Release only queues the deletion, so the form still exists for the steps after
                // the loop.
                if (action == TCloseAction::caFree)
                    Release();
                break;
            }
            // The close was refused, so the answer is dropped and the form waits for a new one.
            m_modalResult = mrNone;
        }
        // A form no longer visible here stops being modal, and result keeps its initial mrCancel.
        if (!guard || !w->isVisible())
            break;
        // -1: the application's loops are ending (a quit from outside); the form answers Cancel.
        if (loop.exec() == -1 && m_modalResult == mrNone)
            m_modalResult = mrCancel;
    }
    m_modalLoop = nullptr;
    if (guard) {
        m_modal = false;
        // Hidden while still modal: only then does Qt take the window off its modal list, where
        // it would block every other window and, shown modally again, be listed twice.
        if (Visible())
            SetVisible(false);
        w->setWindowModality(Qt::NonModal);
    }
    // Windows deleted in the meantime have become null and are passed over.
    for (auto& fw : disabled)
        if (fw)
            fw->setEnabled(true);
    Application()->ModalFinished();
    return result;
}

void TForm::Release()
{
    // Deletion waits for the event loop, so a form can release itself from its own handler. The
    // widget dies with the form, so if Release was called twice the second queued call finds null
    // and does nothing.
    QPointer<QWidget> w = Widget();
    QMetaObject::invokeMethod(
        qApp, [w, this] {
            if (w)
                Free();
        },
        Qt::QueuedConnection);
}

void TForm::AfterCreation()
{
    if (m_created)
        return;
    // Set before OnCreate, so a handler that shows the form does so at once instead of having the
    // request noted for later.
    m_created = true;
    Application()->RunHandler(this, OnCreate);
    if (m_visibleRequested) {
        m_visibleRequested = false;
        Show();
    }
}

void TForm::Loaded()
{
    TWinControl::Loaded();
    // The inner size depends on the border style as well as the bounds, so it is applied again
    // once the properties are read.
    ApplyBounds();
}

static TButton* findButton(const TWinControl* parent, bool wantDefault)
{
    // The first match in tab order wins; a button that cannot take the focus is passed over.
    for (TWinControl* c : parent->TabOrderList()) {
        auto* b = dynamic_cast<TButton*>(c);
        if (b && (wantDefault ? b->Default() : b->Cancel()) && b->CanFocus())
            return b;
    }
    return nullptr;
}

TButton* TForm::DefaultButton() const
{
    return findButton(this, true);
}

TButton* TForm::CancelButton() const
{
    return findButton(this, false);
}

// Handles Tab, Enter and Escape for the whole form and returns true when the key was used up.
bool TForm::HandleKeyPress(TWinControl* target, QChar key)
{
    const ushort code = key.unicode();
    if (code == 9) {
        // Starts from the active control if it is still on this form, otherwise from the control
        // that got the key; Shift goes backwards.
        SelectNext(m_activeControl && ContainsControl(m_activeControl) ? m_activeControl : target, !ShiftDown(), true);
        return true;
    }
    if (code == 13) {
        // An enabled button that has the key is clicked in preference to the default button.
        if (auto* b = dynamic_cast<TButton*>(target); b && b->Enabled()) {
            b->Click();
            return true;
        }
        if (TButton* b = DefaultButton()) {
            b->Click();
            return true;
        }
        return false;
    }
    if (code == 27) {
        // Without a cancel button Escape counts as unused and falls through to false.
        if (TButton* b = CancelButton()) {
            b->Click();
            return true;
        }
    }
    return false;
}

bool TForm::handleWindowEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        // The window's close button: the platform's Close, which may keep it open.
        event->ignore();
        Close();
        return true;
    case QEvent::Resize: {
        QWidget* w = Widget();
        int fw, fh;
        frameSize(fw, fh);
        // SetBounds can resize the widget and so bring another Resize event; comparing first ends
        // that round trip. An inner size of 304 by 201 on a bsSizeable form matches 320 by 240 and
        // changes nothing.
        if (w->width() + fw != Width() || w->height() + fh != Height())
            SetBounds(Left(), Top(), w->width() + fw, w->height() + fh);
        layoutFrame();
        break;
    }
    case QEvent::WindowActivate:
        // The screen is told first, so the OnActivate handler runs after it knows of the switch.
        Screen()->formActivated(this);
        Application()->RunHandler(this, OnActivate);
        break;
    case QEvent::WindowDeactivate:
        Application()->RunHandler(this, OnDeactivate);
        break;
    default:
        break;
    }
    return false;
}
