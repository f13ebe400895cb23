#include "vcl/ResourceStore.h"

#include "rtl/Exception.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct Store {
    QMutex mutex;
    QStringList folders;
    // Upper-case "NAME.ext" → every path that holds it.
    QHash<QString, QStringList> index;
    bool scanned = false;
    QStringList compiled;   // every path under :/velmor at the last scan

    // The compiled resources of the libraries loaded now. Their names, not only their folders,
    // tell one library from another that took its place under the same folder (a module
    // unloaded and a build of it with other resources loaded).
    static QStringList currentCompiled()
    {
        QStringList paths;
        QDirIterator it(QStringLiteral(":/velmor"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths.append(it.next());
        return paths;
    }

    void scan(QStringList now)
    {
        index.clear();
        compiled = std::move(now);
        QStringList paths = compiled;
        for (const QString& root : std::as_const(folders)) {
            QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                paths.append(it.next());
        }
        for (const QString& path : std::as_const(paths)) {
            const QFileInfo info(path);
            index[info.completeBaseName().toUpper() + QLatin1Char('.') + info.suffix().toLower()].append(path);
        }
        for (QStringList& found : index)
            found.sort();
        scanned = true;
    }

    // Paths for name with one of the extensions; a qualified name keeps those whose path
    // contains its folder part.
    QStringList lookup(const QString& name, const QStringList& extensions) const
    {
        const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
        const QString base = (slash < 0 ? name : name.mid(slash + 1)).toUpper();
        const QString folder = slash < 0 ? QString() : QLatin1Char('/') + name.left(slash) + QLatin1Char('/');
        QStringList found;
        for (const QString& ext : extensions)
            for (const QString& path : index.value(base + QLatin1Char('.') + ext.toLower()))
                if (folder.isEmpty() || path.contains(folder, Qt::CaseInsensitive))
                    found.append(path);
        return found;
    }
};

Store& store()
{
    static Store s;
    return s;
}

} // namespace

std::optional<TResourceData> FindResourceData(const QString& name, const QStringList& extensions)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    // Libraries load and unload while we run: each brings its own resources under :/velmor.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QStringList now = Store::currentCompiled();
        if (!s.scanned || attempt == 1 || s.compiled != now)
            s.scan(std::move(now));
        const QStringList paths = s.lookup(name, extensions);
        if (paths.size() > 1)
            throw EInvalidOperation(QStringLiteral("Resource %1 is ambiguous: %2").arg(name, paths.join(QStringLiteral(", "))));
        if (paths.isEmpty())
            return std::nullopt;
        QFile file(paths.first());
        if (file.open(QIODevice::ReadOnly))
            return TResourceData{file.readAll(), paths.first()};
    }
    return std::nullopt;
}

TResourceData LoadResourceData(const QString& name, const QStringList& extensions)
{
    if (auto found = FindResourceData(name, extensions))
        return std::move(*found);
    throw EResNotFound(QStringLiteral("Resource %1 not found").arg(name));
}

std::optional<TResourceData> FindFormResource(const QString& className)
{
    return FindResourceData(className, {QStringLiteral("dfm")});
}

QImage LoadBitmap(const QString& name)
{
    const TResourceData res = LoadResourceData(name, {QStringLiteral("bmp"), QStringLiteral("png")});
    QImage image;
    if (!image.loadFromData(res.data))
        throw EInvalidOperation(QStringLiteral("Resource %1 is not a valid bitmap").arg(name));
    return image;
}

void AddResourceFolder(const QString& folder)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    if (!s.folders.contains(folder))
        s.folders.append(folder);
    s.scanned = false;
}

void RemoveResourceFolder(const QString& folder)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    s.folders.removeAll(folder);
    s.scanned = false;
}
