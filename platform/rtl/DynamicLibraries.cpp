/*
 * Loads shared objects by their Windows-style names and counts the references to each. LoadLibrary
 * turns a name into candidate file names, searches the folders and passes the file to loadFile,
 * which keeps one registry entry per file. A handle is the address of its entry, and the calls
 * that take a handle look it up in the registry under the mutex before using it. Failures leave
 * their text in a string kept per thread.
 */
#include "rtl/DynamicLibraries.h"

#include "rtl/WindowsPath.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>

#include <dlfcn.h>

#include <memory>

struct VelmorLibrary {
    QLibrary library;
    QString path;
    // Starts at 1 for the load that creates the entry.
    int references = 1;
};

namespace {

QMutex& registryMutex()
{
    // A local static is built on first use, so a call from another file's static initialiser finds
    // it ready.
    static QMutex m;
    return m;
}

QHash<QString, VelmorLibrary*>& loadedByPath()
{
    static QHash<QString, VelmorLibrary*> h;
    return h;
}

thread_local QString t_lastError;

QStringList pathList(const char* variable)
{
    return qEnvironmentVariable(variable).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QString folderOfAddress(const void* address)
{
    // Asks the dynamic loader which module contains the address. When that is unknown the result
    // is empty, and findInFolder passes over an empty folder.
    Dl_info info;
    if (address && dladdr(address, &info) && info.dli_fname && info.dli_fname[0])
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QString();
}

// The base name and the file names it may have here.
QStringList candidateNames(const QString& fileName)
{
    // "VQuError.dll" gives "libVQuError.so" and "VQuError.so", in that order. A name that already
    // has ".so" or a versioned ".so.1" ending is used as it is.
    QString base = fileName;
    if (base.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
        base.chop(4);
    if (base.endsWith(QLatin1String(".so")) || base.contains(QLatin1String(".so.")))
        return {base};
    return {QStringLiteral("lib") + base + QStringLiteral(".so"), base + QStringLiteral(".so")};
}

QString findInFolder(const QString& folder, const QStringList& names)
{
    const QDir dir(folder);
    // The empty name is tested because QDir would take it for the current directory.
    if (folder.isEmpty() || !dir.exists())
        return QString();
    for (const QString& n : names)
        if (QFileInfo(dir.filePath(n)).isFile())
            return dir.absoluteFilePath(n);
    // Second pass, ignoring case, only after no exact name matched. The sorted listing makes the
    // choice repeatable when several files differ only in case.
    const QStringList entries = dir.entryList(QDir::Files, QDir::Name);
    for (const QString& n : names)
        for (const QString& e : entries)
            if (e.compare(n, Qt::CaseInsensitive) == 0)
                return dir.absoluteFilePath(e);
    return QString();
}

VelmorLibrary* validHandle(HMODULE module)
{
    if (!module)
        return nullptr;
    // The caller must hold the registry mutex. Only addresses are compared and module is not
    // dereferenced, so a handle that has left the registry gives null.
    for (VelmorLibrary* l : std::as_const(loadedByPath()))
        if (l == module)
            return l;
    return nullptr;
}

HMODULE loadFile(const QString& path)
{
    QMutexLocker lock(&registryMutex());
    // The canonical path makes symbolic links to one file share an entry. It is empty for a bare
    // name left to the system's search, which then serves as its own key.
    const QString key = QFileInfo(path).canonicalFilePath().isEmpty() ? path : QFileInfo(path).canonicalFilePath();
    if (VelmorLibrary* l = loadedByPath().value(key)) {
        ++l->references;
        return l;
    }
    // The unique_ptr frees the entry when loading fails; after release() the registry owns it
    // until FreeLibrary deletes it.
    auto l = std::make_unique<VelmorLibrary>();
    l->library.setFileName(path);
    l->path = path;
    if (!l->library.load()) {
        t_lastError = l->library.errorString();
        return nullptr;
    }
    loadedByPath().insert(key, l.get());
    return l.release();
}

} // namespace

QString FindLibraryFile(const QString& name, const QStringList& folders)
{
    const QStringList names = candidateNames(name);
    for (const QString& folder : folders) {
        const QString found = findInFolder(folder, names);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

// Not inlined: the return address names the calling module.
__attribute__((noinline)) HMODULE LoadLibrary(const QString& name)
{
    const QString caller = folderOfAddress(__builtin_return_address(0));
    t_lastError.clear();
    if (name.isEmpty()) {
        t_lastError = QStringLiteral("No library name given");
        return nullptr;
    }

    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    QString found;
    if (slash >= 0) {
        const QString folder = MapWindowsPath(name.left(slash));
        // An empty folder part, as in "/libX.so", means the root.
        found = FindLibraryFile(name.mid(slash + 1), {folder.isEmpty() ? QStringLiteral("/") : folder});
    } else {
        QStringList folders = pathList("VELMOR_LIBRARY_PATH");
        folders << caller << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
        folders << pathList("LD_LIBRARY_PATH");
        found = FindLibraryFile(name, folders);
        if (found.isEmpty()) {
            // The system's own search (ld.so cache, default folders) knows exact names only.
            for (const QString& n : candidateNames(name))
                if (HMODULE h = loadFile(n))
                    return h;
        }
    }
    if (found.isEmpty()) {
        // Replaces any loader message left by the attempts of the system search.
        t_lastError = QStringLiteral("Library %1 not found").arg(name);
        return nullptr;
    }
    // The first file found decides: if it cannot be loaded, later folders are not tried.
    return loadFile(found);
}

FARPROC GetProcAddress(HMODULE module, const char* symbol)
{
    QMutexLocker lock(&registryMutex());
    VelmorLibrary* l = validHandle(module);
    if (!l || !symbol) {
        t_lastError = QStringLiteral("Invalid library handle");
        return nullptr;
    }
    FARPROC f = l->library.resolve(symbol);
    if (!f)
        t_lastError = QStringLiteral("Symbol %1 not found in %2").arg(QString::fromLatin1(symbol), l->path);
    return f;
}

bool FreeLibrary(HMODULE module)
{
    QMutexLocker lock(&registryMutex());
    VelmorLibrary* l = validHandle(module);
    if (!l) {
        t_lastError = QStringLiteral("Invalid library handle");
        return false;
    }
    if (--l->references > 0)
        return true;
    // Searched by value because the entry keeps the path it was loaded from, which can differ from
    // its canonical key.
    for (auto it = loadedByPath().begin(); it != loadedByPath().end(); ++it) {
        if (it.value() == l) {
            loadedByPath().erase(it);
            break;
        }
    }
    // Unloading must be explicit, since destroying a QLibrary leaves the library loaded.
    l->library.unload();
    delete l;
    return true;
}

QString GetModuleFileName(HMODULE module)
{
    QMutexLocker lock(&registryMutex());
    VelmorLibrary* l = validHandle(module);
    return l ? l->path : QString();
}

QString LastLibraryError()
{
    return t_lastError;
}
