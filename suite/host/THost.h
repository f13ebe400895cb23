#pragma once
// The host menu: its login, the handoff, the module's library and its window, and the calls
// in the order the module expects them (load, every size change, unload). Interactive runs
// and scripts drive it the same way.
#include "suite/host/THostOptions.h"
#include "suite/host/THostWindow.h"
#include "suite/host/TModuleLibrary.h"

#include <QString>
#include <functional>
#include <memory>

class TForm;

class THost {
public:
    using Log = std::function<void(const QString&)>;

    THost(THostOptions options, Log log = {});
    ~THost();

    const THostOptions& Options() const { return m_options; }
    THostWindow& Window() { return *m_window; }
    TModuleLibrary& Library() { return *m_library; }

    // The in-process server's database (when the options name one), then MenuLogin.
    void Login(const QString& password);
    bool LoggedIn() const { return !m_datum.isEmpty(); }

    // The handoff, then VQuLoadDllW with the nine arguments; the window is placed in the work
    // area. The module's exceptions go on to the caller.
    TForm* LoadModule();
    bool Loaded() const { return m_loaded; }
    // The module's window, nullptr when none is placed.
    TForm* ModuleWindow() const;
    // VQuUnLoadDll, then the library is closed unless objects of a load are still alive (the
    // log names them; the library then stays until they are gone).
    void UnloadModule();

    // The seventh and ninth arguments as this host builds them.
    QString Permissions() const;
    QString VersionDate() const;

private:
    void say(const QString& text) const;

    THostOptions m_options;
    Log m_log;
    std::unique_ptr<TModuleLibrary> m_library;
    std::unique_ptr<THostWindow> m_window;
    QString m_datum;   // the menu's session datum: handed to the module, never logged
    bool m_loaded = false;
};
