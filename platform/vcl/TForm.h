#pragma once
// A window. A top-level form is a real top-level QWidget; given a parent it becomes a child
// window inside it (how the host embeds the module's window). Width and Height include a
// nominal frame for the border style (none: 0; single and dialog: 6 by 29; sizeable: 16 by 39)
// and the main menu's 20-pixel bar, so ClientWidth/ClientHeight are what children share.
#include "vcl/ResourceLoader.h"
#include "vcl/TWinControl.h"

#include <type_traits>

class QEvent;
class QMenuBar;
class QEventLoop;
class TMainMenu;
class TButton;

class TForm : public TWinControl {
    VELMOR_CLASS(TForm, TWinControl)
    // An empty form, hidden; set it up in code, then Show() or ShowModal().
    explicit TForm(TComponent* owner);
    // Creates T from its resources (the ancestors' first, see vcl/ResourceLoader.h), then runs
    // AfterCreation: OnCreate, and Show when the resource makes it visible, so its OnShow runs
    // inside this call. Resource errors raise EReadError/EParserError and leave nothing behind.
    template <class T> static T* Create(TComponent* owner)
    {
        static_assert(std::is_base_of_v<TForm, T>);
        T* form = CreateFromResource<T>(owner);
        form->AfterCreation();
        return form;
    }
    ~TForm() override;

    QWidget* ClientWidget() const override { return m_client; }
    int ClientWidth() const override;
    int ClientHeight() const override;

    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return m_borderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    TPosition Position() const { return m_position; }
    void SetPosition(TPosition position);
    TWindowState WindowState() const { return m_windowState; }
    void SetWindowState(TWindowState state);
    bool KeyPreview() const { return m_keyPreview; }
    void SetKeyPreview(bool v) { m_keyPreview = v; }

    // Resources state the density they were laid out at; only 96 is accepted.
    int PixelsPerInch() const { return 96; }
    void SetPixelsPerInch(int v);
    // Scaling by Screen.PixelsPerInch / PixelsPerInch: both are 96 here (Qt scales device
    // pixels for the whole application), so True and False both leave the layout as made.
    bool Scaled() const { return m_scaled; }
    void SetScaled(bool v) { m_scaled = v; }
    // Only False: OnCreate and OnDestroy run on the whole form (vcl/CreationOrder_p.h).
    bool OldCreateOrder() const { return false; }
    void SetOldCreateOrder(bool v);
    // The designer's text height, kept for writing the resource back.
    int TextHeight() const { return m_textHeight; }
    void SetTextHeight(int v) { m_textHeight = v; }

    TMainMenu* Menu() const { return m_menu; }
    void SetMenu(TMainMenu* menu);

    // The control with the focus on this form, or the one that gets it when the form shows.
    TWinControl* ActiveControl() const;
    void SetActiveControl(TWinControl* control);
    bool Active() const;

    TModalResult ModalResult() const { return m_modalResult; }
    // While the form is modal, a result other than mrNone ends ShowModal.
    void SetModalResult(TModalResult result);
    bool Modal() const { return m_modal; }

    void SetVisible(bool visible) override;
    void Show();
    // Asks OnCloseQuery, then OnClose with the action (a modal form: caHide and the result
    // mrCancel unless one is set); caFree frees the form later, from the event loop.
    void Close();
    // Shows the form modally and returns its modal result. Other windows are disabled until
    // it closes; the application's modal begin/end notifications and the modal hook run.
    // Raises EInvalidOperation for a visible, disabled or already modal form.
    TModalResult ShowModal();
    // Frees the form from the event loop once the current handler has returned.
    void Release();

    // Runs OnCreate inside the guard, then shows the form if it was made visible while it
    // was created. The creation protocol calls it once the resource is applied.
    void AfterCreation();
    // Runs OnDestroy once, while a derived form's members still exist. Free a form with
    // Free() or through its owner: a plain delete runs OnDestroy only from ~TForm.
    void BeforeDestruction() override { DoDestroy(); }
    void DoDestroy();

    // The default and cancel buttons that Enter and Esc press (the first visible, enabled one).
    TButton* DefaultButton() const;
    TButton* CancelButton() const;

    // Handles a key typed on the form: OnKeyPress first when KeyPreview, then the control's,
    // then Enter/Esc for the default/cancel buttons and Tab for the tab order. Returns whether
    // the key was consumed. The application's key filter calls it.
    bool HandleKeyPress(TWinControl* target, QChar key);

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnDestroy;

protected:
    void BoundsChanged() override;
    void ApplyCaption() override;
    void ApplyBounds() override;
    void Loaded() override;

private:
    friend class ControlEventFilter;
    friend class TMainMenu;
    friend class ApplicationKeyFilter;
    friend class TWinControl;
    void frameSize(int& w, int& h) const;
    int menuHeight() const;
    void layoutFrame();
    void applyWindowFlags();
    void placeOnScreen();
    void doShow();
    void doHide();
    // Events of the form's own widget: close button, activation, size; true swallows it.
    bool handleWindowEvent(QEvent* event);
    void menuChanged();

    QWidget* m_client = nullptr;     // child of Widget(), below the menu bar
    QMenuBar* m_menuBar = nullptr;   // child of Widget(); exists while a menu is set
    TMainMenu* m_menu = nullptr;
    TFormBorderStyle m_borderStyle = TFormBorderStyle::bsSizeable;
    TBorderIcons m_borderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition m_position = TPosition::poDesigned;
    TWindowState m_windowState = TWindowState::wsNormal;
    bool m_keyPreview = false;
    TWinControl* m_activeControl = nullptr;
    TModalResult m_modalResult = mrNone;
    bool m_modal = false;
    QEventLoop* m_modalLoop = nullptr;
    bool m_visibleRequested = false;  // Visible set while loading: shown by AfterCreation
    bool m_created = false;
    bool m_destroyDone = false;
    bool m_closing = false;
    int m_textHeight = 13;
    bool m_scaled = true;
};
