#pragma once
// The one application object of the process, shared by the host and the module: the host
// creates it (or the first call of Application() does), the module finds the same one because
// both link this library. It owns the forms and data modules created with it as owner.
#include "vcl/ClassRegistry.h"
#include "vcl/Controls.h"
#include "vcl/TComponent.h"

#include <QString>
#include <exception>
#include <vector>

class TForm;
class TApplicationEvents;
class ApplicationKeyFilter;

// MessageBox flags and results, the platform's numbers.
constexpr unsigned MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
                   MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20,
                   MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30, MB_ICONASTERISK = 0x40, MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_DEFBUTTON1 = 0x000, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

class TApplication : public TComponent {
    VELMOR_CLASS(TApplication, TComponent)
    // Use Application(); a second instance raises EInvalidOperation.
    explicit TApplication(TComponent* owner);
    ~TApplication() override;

    const QString& Title() const { return m_title; }
    void SetTitle(const QString& title);
    TForm* MainForm() const { return m_mainForm; }
    void SetMainForm(TForm* form);

    // The hint of the control under the mouse (the part after '|' when there is one). A change
    // raises OnHint and every TApplicationEvents' OnHint.
    const QString& Hint() const { return m_hint; }
    void SetHint(const QString& hint);

    // Handlers with a target stop being called once the target is freed (they refer to it).
    const TNotifyEvent& OnHint() const { return m_onHint; }
    void SetOnHint(TNotifyEvent handler, TComponent* target = nullptr);
    const TExceptionEvent& OnException() const { return m_onException; }
    void SetOnException(TExceptionEvent handler, TComponent* target = nullptr);
    // Asked for a help request; returns whether it was handled. Without one, HelpContext
    // opens HelpFile with the desktop's viewer.
    std::function<bool(int command, int data)> OnHelp;

    // Hands e to OnException, or to every TApplicationEvents' OnException, or shows it.
    // EAbort is silent. Never throws: a handler's own exception is shown instead.
    void HandleException(TComponent* sender, Exception* e);
    // The same for the exception being handled (call it inside a catch block).
    void HandleException(TComponent* sender, std::exception_ptr error);
    // The default display: a message box with the message and an error icon.
    void ShowException(Exception* e);

    // Runs fn; whatever it throws goes to HandleException. Every handler the controls run for
    // the user runs here, so no exception unwinds through Qt.
    template <class F> void Guard(TComponent* sender, F&& fn) noexcept
    {
        try {
            fn();
        } catch (...) {
            HandleException(sender, std::current_exception());
        }
    }
    // Runs a user's handler, when one is set, as handler(sender, args...) inside Guard. A copy
    // runs: the handler may replace itself or free the sender.
    template <class H, class... A> void RunHandler(TComponent* sender, const H& handler, A&... args)
    {
        if (!handler)
            return;
        const H h = handler;
        Guard(sender, [&] { h(sender, args...); });
    }

    // Asks the host's event loop to end (every running loop returns; modal forms answer
    // mrCancel); a host checks Terminated() before it starts its loop.
    void Terminate();
    bool Terminated() const { return m_terminated; }
    // For a host that runs again after a terminate request (scripted runs, tests).
    void ResetTerminated() { m_terminated = false; }
    void ProcessMessages();

    // The platform's message box: flags are MB_* buttons | icon | default button; returns ID*.
    // The modal hook sees the box. An empty caption shows the title.
    int MessageBox(const QString& text, const QString& caption, unsigned flags = MB_OK);

    const QString& HelpFile() const { return m_helpFile; }
    void SetHelpFile(const QString& file) { m_helpFile = file; }
    // Shows topic context of HelpFile through OnHelp, or else opens the file with the desktop's
    // viewer. The file comes from settings, so only an existing help document (.chm, .hlp, .pdf,
    // .htm, .html, .txt) is opened, never a program or a launcher. False when nothing showed it.
    bool HelpContext(int context);

    // When false, a change of the system's locale no longer reloads FormatSettings().
    bool UpdateFormatSettings() const { return m_updateFormatSettings; }
    void SetUpdateFormatSettings(bool v) { m_updateFormatSettings = v; }

    // Modal state: the first modal window's start and the last one's end are told to every
    // TApplicationEvents. Forms, message boxes and dialogs call these.
    void ModalStarted();
    void ModalFinished();
    int ModalLevel() const { return m_modalLevel; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TApplicationEvents;
    friend TApplication* Application();
    void showError(const QString& message);
    // Hooks into Qt once a QApplication exists (the object may be made before it).
    void attachToQt();

    QString m_title;
    TForm* m_mainForm = nullptr;
    QString m_hint;
    TNotifyEvent m_onHint;
    TComponent* m_onHintTarget = nullptr;
    TExceptionEvent m_onException;
    TComponent* m_onExceptionTarget = nullptr;
    bool m_terminated = false;
    QString m_helpFile;
    bool m_updateFormatSettings = true;
    int m_modalLevel = 0;
    std::vector<TApplicationEvents*> m_events;
    ApplicationKeyFilter* m_keyFilter = nullptr;
};

// The process's application object, created on first use (a QApplication must exist).
TApplication* Application();
// Frees the application object and what it owns; a host calls it before it ends.
void DoneApplication();
