#pragma once
// The report module's library as the host sees it: a file loaded by path, its twelve entry
// points resolved by name, and the calls the host makes. The library is closed only when no
// object of one of its loads is left (closing it then would leave them without code): what a
// load added to the application object, and any component of the application object or form
// whose class the library defines.
#include "rtl/WideStrings.h"
#include "vcl/Controls.h"
#include "vcl/TComponent.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QLibrary;

// The nine arguments of a load; the first is never read by the module.
struct TModuleSession {
    std::int32_t Reservado = 0;
    QString Protocolo;
    QString DatoSesion;
    QString Servidor;
    QString Usuario;
    QString UsuarioAux;
    QString Permisos;
    QString Condicion;
    QString VersionFecha;
};

class TModuleLibrary {
public:
    using VQuLoadDllFn = std::uint32_t (*)(std::int32_t, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR);
    using VQuLoadDllWFn = std::uint32_t (*)(std::int32_t, const char16_t*, const char16_t*, const char16_t*, const char16_t*,
                                            const char16_t*, const char16_t*, const char16_t*, const char16_t*);
    using VQuUnLoadDllFn = void (*)();
    using IdentityFn = BSTR (*)();
    using IdentityWFn = void (*)(const char16_t**);
    using CambiarAlturaFn = void (*)(std::int32_t);
    using CambiarTamanoFn = void (*)(std::int32_t, std::int32_t);
    using CambiarTamanoWFn = void (*)(UStr, UStr);

    struct Exports {
        VQuLoadDllFn VQuLoadDll = nullptr;
        VQuLoadDllWFn VQuLoadDllW = nullptr;
        VQuUnLoadDllFn VQuUnLoadDll = nullptr;
        IdentityFn getServerGuidNet = nullptr, getServerNameNet = nullptr, getServerPublicT = nullptr;
        IdentityWFn getServerGuidNetW = nullptr, getServerNameNetW = nullptr, getServerPublicTW = nullptr;
        CambiarAlturaFn CambiarAltura = nullptr;
        CambiarTamanoFn CambiarTamano = nullptr;
        CambiarTamanoWFn CambiarTamanoW = nullptr;
    };

    explicit TModuleLibrary(QString path);
    ~TModuleLibrary();
    TModuleLibrary(const TModuleLibrary&) = delete;
    TModuleLibrary& operator=(const TModuleLibrary&) = delete;

    const QString& Path() const { return m_path; }
    // Loads the file and resolves the twelve; EHostError names the file and what is missing.
    // Does nothing when it is open already.
    void Open();
    bool IsOpen() const { return m_library != nullptr; }
    const Exports& Entry() const;

    // VQuLoadDllW with the nine arguments; the module's exceptions go on to the caller.
    std::uint32_t Load(const TModuleSession& session);
    // VQuUnLoadDll, then whatever the unload left for the event loop is run.
    void Unload();

    // Closes the file unless objects of the library are still alive; returns whether it closed.
    // Before it goes, the application object's hint and exception events and its title get back
    // what they held when the file was opened, and its hint becomes a text of its own, so
    // nothing of the application object refers to the library's code or constant texts.
    bool Close();
    // "TFrmNmTovex FrmNmTovex" for each live object whose class the library defines.
    QStringList AliveObjects() const;

private:
    bool definedHere(const void* address) const;
    class Watcher;

    QString m_path;
    // The file is opened as it is named (the module's name is no library name of the platform).
    std::unique_ptr<QLibrary> m_library;
    const void* m_base = nullptr;   // where the file is mapped, to tell its classes
    Exports m_exports;
    std::unique_ptr<Watcher> m_made;   // what the loads made, until it is freed
    TNotifyEvent m_hostHint;            // the application's events before the module came
    TExceptionEvent m_hostException;
    QString m_hostTitle;
};
