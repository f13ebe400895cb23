/*
 * Drives one module through its life for the host menu: login, load, size changes, unload. Login
 * stores the server's datum, and LoadModule refuses to run until there is one. LoadModule then
 * leaves the handoff, opens the library, starts the session and places the returned window handle
 * in the host window. The flag m_loaded links the parts: it lets size changes through to the
 * module and tells the destructor whether an unload is still due.
 */
#include "suite/host/THost.h"

#include "rtl/Exception.h"
#include "suite/host/HostErrors.h"
#include "suite/server/TServerConfig.h"
#include "vcl/TForm.h"

#include <QFileInfo>

THost::THost(THostOptions options, Log log)
    : m_options(std::move(options)), m_log(std::move(log)), m_library(std::make_unique<TModuleLibrary>(m_options.ModulePath))
{
    // Size changes are dropped until a load has succeeded and again once an unload has begun, so
    // the library's entry points are called only while a session exists.
    m_window = std::make_unique<THostWindow>([this](std::int32_t alto, std::int32_t ancho) {
        if (!m_loaded || !m_library->IsOpen())
            return;
        m_library->Entry().CambiarTamano(alto, ancho);
        say(QStringLiteral("CambiarTamano(%1, %2)").arg(alto).arg(ancho));
    });
    m_window->SetWorkAreaSize(m_options.Width, m_options.Height);
}

THost::~THost()
{
    // Exceptions are logged and kept in, since one that leaves a destructor ends the program.
    if (m_loaded) {
        try {
            UnloadModule();
        } catch (const Exception& e) {
            say(QStringLiteral("unload at exit failed: %1").arg(e.Message()));
        }
    }
    // The window goes before the library because its resize callback reads m_library.
    m_window.reset();
    m_library.reset();
}

void THost::say(const QString& text) const
{
    if (m_log)
        m_log(text);
}

void THost::Login(const QString& password)
{
    // The database settings concern only the in-process server, so they are ignored when an
    // address is given. They must be in force before HostMenuLogin connects.
    if (m_options.ServerAddress.isEmpty()) {
        if (!m_options.ServerConfig.isEmpty())
            TServerConfig::SetCurrent(TServerConfig::FromFile(m_options.ServerConfig));
        if (!m_options.Database.isEmpty()) {
            // Starts from the current configuration, so a settings file loaded just above keeps
            // its other values and only the driver and database are replaced.
            TServerConfig c = TServerConfig::Current();
            c.Driver = QStringLiteral("SQLite");
            c.Database = m_options.Database;
            TServerConfig::SetCurrent(c);
        }
    }
    if (m_options.User.trimmed().isEmpty())
        throw EHostError(QStringLiteral("no user given (--user or [Login] User=)"));
    m_datum = HostMenuLogin(m_options.ServerAddress, m_options.User, password);
    say(QStringLiteral("MenuLogin: user %1 logged in %2; the server issued a session datum (not shown).")
            .arg(m_options.User, m_options.ServerAddress.isEmpty() ? QStringLiteral("in this process")
                                                                    : QStringLiteral("at %1").arg(m_options.ServerAddress)));
}

QString THost::Permissions() const
{
    // Company "1" with user type "A" gives "1A".
    return m_options.Company + m_options.UserType;
}

QString THost::VersionDate() const
{
    QString date = m_options.Date;
    if (date.isEmpty())
        date = QFileInfo(m_options.ModulePath).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // For example "1.0.0;05/03/2024 14:07:09", where the time is the module file's last change
    // unless Date is set.
    return m_options.Version + QLatin1Char(';') + date;
}

TForm* THost::LoadModule()
{
    if (!LoggedIn())
        throw EHostError(QStringLiteral("the menu has not logged in"));
    // The handoff must be in place before Load, because the module's session start reads it.
    const QString where = LeaveSessionHandoff(NewHandoffText(m_options.User), m_options.Handoff);
    say(QStringLiteral("session handoff left in %1.").arg(where));
    // The menu's window is up before the module's shows inside it.
    m_window->Show();
    m_library->Open();
    TModuleSession s;
    s.Protocolo = m_options.Protocol;
    s.DatoSesion = m_datum;
    s.Servidor = m_options.ServerAddress;
    s.Usuario = m_options.User;
    s.UsuarioAux = m_options.UserAux;
    s.Permisos = Permissions();
    s.Condicion = m_options.Condition;
    s.VersionFecha = VersionDate();
    const std::uint32_t handle = m_library->Load(s);
    // Set before Place, so a size change reported while the window is being placed already reaches
    // the module, and a failure in Place still leaves the unload to the destructor.
    m_loaded = true;
    say(QStringLiteral("VQuLoadDllW(%1, %2, …) returned the window handle %3.").arg(s.Protocolo, s.Permisos).arg(handle));
    TForm* form = m_window->Place(handle);
    say(QStringLiteral("window %1 (%2) placed in the work area.").arg(form->Name(), form->ClassName()));
    return form;
}

TForm* THost::ModuleWindow() const
{
    return m_window->ModuleWindow();
}

void THost::UnloadModule()
{
    // Tests the library rather than m_loaded, so a caller can also clean up after a Load that
    // raised with the library already open.
    if (!m_library->IsOpen())
        throw EHostError(QStringLiteral("the module is not loaded"));
    m_window->Clear();
    // Cleared before Unload: no size change gets through from here on, and the destructor does not
    // try a second time if Unload raises.
    m_loaded = false;
    m_library->Unload();
    say(QStringLiteral("VQuUnLoadDll done."));
    // The names are collected before Close is tried, for the message in case it declines.
    const QStringList alive = m_library->AliveObjects();
    if (m_library->Close())
        say(QStringLiteral("library %1 closed.").arg(m_library->Path()));
    else
        say(QStringLiteral("library kept open: objects of an earlier load are still alive: %1.").arg(alive.join(QStringLiteral(", "))));
}
