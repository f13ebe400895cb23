/*
 * Maps a module by path, calls its entry points, and keeps it mapped while objects that need its
 * code are alive. Open fills the export table and records the application's hint event, exception
 * event and title. Load compares the application's components before and after the module's load
 * call and hands the new ones to a watcher. AliveObjects joins that watcher with a test of where a
 * class is defined, and Close unmaps the file only when the result is empty. Unload runs the
 * module's own unload entry but leaves the file mapped, so Close has to follow it.
 */
#include "suite/host/TModuleLibrary.h"

#include "suite/host/HostErrors.h"
#include "vcl/ClassRegistry.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"
#include "vcl/TScreen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>

#include <algorithm>
#include <vector>

#include <dlfcn.h>

namespace {

const char16_t* text(const QString& s)
{
    // The pointer belongs to s, so it holds only while that string lives unchanged. Load passes
    // fields of its session argument, which outlives the call.
    return reinterpret_cast<const char16_t*>(s.utf16());
}

} // namespace

// Told when a watched component is freed; keeps the others in the order they came.
class TModuleLibrary::Watcher : public TComponent {
public:
    Watcher() : TComponent(nullptr) {}
    ~Watcher() override
    {
        // Components still alive must forget this watcher, or their later destruction would notify
        // a freed object.
        for (TComponent* c : m_watched)
            c->RemoveFreeNotification(this);
    }
    void Watch(TComponent* c)
    {
        if (std::find(m_watched.begin(), m_watched.end(), c) != m_watched.end())
            return;
        m_watched.push_back(c);
        c->FreeNotification(this);
    }
    const std::vector<TComponent*>& Watched() const { return m_watched; }

protected:
    void Notification(TComponent* c, TOperation operation) override
    {
        if (operation == TOperation::opRemove)
            m_watched.erase(std::remove(m_watched.begin(), m_watched.end(), c), m_watched.end());
        TComponent::Notification(c, operation);
    }

private:
    std::vector<TComponent*> m_watched;
};

// The path is made absolute here, so a later change of working directory cannot make Open load
// another file.
TModuleLibrary::TModuleLibrary(QString path) : m_path(QFileInfo(path).absoluteFilePath()), m_made(std::make_unique<Watcher>()) {}

TModuleLibrary::~TModuleLibrary()
{
    // The result is dropped: with objects still alive Close returns false, and since QLibrary's
    // destructor does not unload, the file stays mapped for them.
    Close();
}

void TModuleLibrary::Open()
{
    if (m_library)
        return;
    if (!QFileInfo::exists(m_path))
        throw EHostError(QStringLiteral("the module %1 does not exist").arg(m_path));
    auto lib = std::make_unique<QLibrary>(m_path);
    if (!lib->load())
        throw EHostError(QStringLiteral("cannot load the module %1: %2").arg(m_path, lib->errorString()));
    // Everything is gathered in locals first, so a failed load or a missing export leaves the
    // members as they were.
    Exports e;
    QStringList missing;
    const auto resolve = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(lib->resolve(name));
        if (!fn)
            missing << QString::fromLatin1(name);
    };
    resolve(e.VQuLoadDll, "VQuLoadDll");
    resolve(e.VQuLoadDllW, "VQuLoadDllW");
    resolve(e.VQuUnLoadDll, "VQuUnLoadDll");
    resolve(e.getServerGuidNet, "getServerGuidNet");
    resolve(e.getServerNameNet, "getServerNameNet");
    resolve(e.getServerPublicT, "getServerPublicT");
    resolve(e.getServerGuidNetW, "getServerGuidNetW");
    resolve(e.getServerNameNetW, "getServerNameNetW");
    resolve(e.getServerPublicTW, "getServerPublicTW");
    resolve(e.CambiarAltura, "CambiarAltura");
    resolve(e.CambiarTamano, "CambiarTamano");
    resolve(e.CambiarTamanoW, "CambiarTamanoW");
    if (!missing.isEmpty()) {
        // QLibrary does not unload when destroyed, so the rejected file is unmapped explicitly.
        lib->unload();
        throw EHostError(QStringLiteral("the module %1 does not export %2").arg(m_path, missing.join(QStringLiteral(", "))));
    }
    Dl_info info;
    m_base = dladdr(reinterpret_cast<const void*>(e.VQuLoadDllW), &info) ? info.dli_fbase : nullptr;
    m_library = std::move(lib);
    m_hostHint = Application()->OnHint();
    m_hostException = Application()->OnException();
    m_hostTitle = Application()->Title();
    m_exports = e;
}

const TModuleLibrary::Exports& TModuleLibrary::Entry() const
{
    if (!m_library)
        throw EHostError(QStringLiteral("the module %1 is not loaded").arg(m_path));
    return m_exports;
}

std::uint32_t TModuleLibrary::Load(const TModuleSession& s)
{
    Open();
    TApplication* app = Application();
    std::vector<TComponent*> before;
    for (int i = 0; i < app->ComponentCount(); ++i)
        before.push_back(app->Components(i));
    // What the load adds to the application object is its, also when it fails half-way.
    const auto watchNew = [&] {
        // With components A and B before the load and A, B and C after it, only C is watched.
        for (int i = 0; i < app->ComponentCount(); ++i)
            if (std::find(before.begin(), before.end(), app->Components(i)) == before.end())
                m_made->Watch(app->Components(i));
    };
    try {
        const std::uint32_t handle = m_exports.VQuLoadDllW(s.Reservado, text(s.Protocolo), text(s.DatoSesion), text(s.Servidor),
                                                           text(s.Usuario), text(s.UsuarioAux), text(s.Permisos),
                                                           text(s.Condicion), text(s.VersionFecha));
        watchNew();
        return handle;
    } catch (...) {
        watchNew();
        throw;
    }
}

void TModuleLibrary::Unload()
{
    Entry().VQuUnLoadDll();
    // Frees a form asked for from the unload and anything else it queued, while its code is here.
    QCoreApplication::sendPostedEvents();
    // The plain call above holds back deletions posted at the current event loop level; naming the
    // type runs them too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool TModuleLibrary::definedHere(const void* address) const
{
    // dladdr reports the base of the file an address lies in, so an equal base means the class is
    // defined in this library.
    Dl_info info;
    return m_base && address && dladdr(address, &info) && info.dli_fbase == m_base;
}

QStringList TModuleLibrary::AliveObjects() const
{
    QStringList alive;
    if (!m_library)
        return alive;
    std::vector<const TComponent*> seen;
    const auto check = [&](const TComponent* c, bool made) {
        // A component made by a load counts whatever its class; others must have a class from this
        // file.
        if (std::find(seen.begin(), seen.end(), c) != seen.end() || !(made || definedHere(c->ClassType())))
            return;
        seen.push_back(c);
        alive << QStringLiteral("%1 %2").arg(c->ClassName(), c->Name()).trimmed();
    };
    TApplication* app = Application();
    for (int i = 0; i < app->ComponentCount(); ++i) {
        const TComponent* c = app->Components(i);
        const auto& made = m_made->Watched();
        check(c, std::find(made.begin(), made.end(), c) != made.end());
    }
    // Finds watched components that have left the application's list without being freed; seen
    // keeps the rest from being listed twice.
    for (TComponent* c : m_made->Watched())
        check(c, true);
    for (int i = 0; i < Screen()->FormCount(); ++i) {
        TForm* f = Screen()->Forms(i);
        if (f->Owner() != app)
            check(f, false);
    }
    return alive;
}

bool TModuleLibrary::Close()
{
    if (!m_library)
        return true;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Nothing has been restored yet, so the module stays usable and Close can be tried again
    // later.
    if (!AliveObjects().isEmpty())
        return false;
    TApplication* app = Application();
    app->SetOnHint(m_hostHint);
    app->SetOnException(m_hostException);
    const QString hint = app->Hint();
    app->SetTitle(m_hostTitle);
    // An equal hint is no change to the application object, so it goes through empty.
    if (!hint.isEmpty()) {
        app->SetHint(QString());
        // Building from pointer and size copies the characters; a plain QString copy would share
        // the data, which may be a constant in the library about to be unmapped.
        app->SetHint(QString(hint.constData(), hint.size()));
    }
    m_library->unload();
    m_library.reset();
    m_base = nullptr;
    m_exports = {};
    return true;
}
