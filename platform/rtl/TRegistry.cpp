/*
 * Maps registry keys and values onto one JSON object in a file, with nothing cached between calls
 * but the open key's path and its access bits. Reading methods call load() without a lock and look
 * names up with findKey and findValue. Changing methods pass a lambda to modify(), which takes the
 * lock, loads a fresh store, runs the lambda and replaces the file. OpenKey or OpenKeyReadOnly
 * sets m_current, the key that value methods work on and that resolve() puts before relative
 * paths. Because that path is just text, the key can vanish under an open object, so each value
 * method looks it up again.
 */
#include "rtl/TRegistry.h"

#include "rtl/TStringList.h"
#include "rtl/WindowsPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>

#include <atomic>
#include <optional>

namespace {

// The file: {"<key path>": {"<value name>": "<text>", ...}, ...}; every key of the tree is
// listed, its parents too, so an empty key survives.
using Store = QJsonObject;

// Dropping empty parts removes leading, trailing and doubled separators, so "\Software\\App\"
// becomes "Software\App". A path of separators alone becomes empty, which means the root. The
// leading '\' is lost here, so resolve() has to test for it on the original text.
QString normalize(const QString& key)
{
    return key.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The stored spelling of the key. The root (the empty path) always exists.
std::optional<QString> findKey(const Store& store, const QString& path)
{
    if (path.isEmpty())
        return QString();
    // A scan rather than a direct lookup, because QJsonObject matches its keys with regard to
    // case. Callers must use the returned spelling for later access to the store.
    for (auto it = store.begin(); it != store.end(); ++it)
        if (same(it.key(), path))
            return it.key();
    return std::nullopt;
}

bool keyExists(const Store& store, const QString& path) { return findKey(store, path).has_value(); }

// Needs no lock for reading: the file is replaced as a whole, so a reader gets the old content or
// the new.
Store load()
{
    const QString file = TRegistry::StorageFile();
    QFile f(file);
    // A file not yet written counts as an empty registry, which lets the first change create it.
    if (!f.exists())
        return Store();
    if (!f.open(QIODevice::ReadOnly))
        throw ERegistryException(QStringLiteral("Cannot read the registry file %1: %2").arg(file, f.errorString()));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    // Damage raises instead of giving an empty store; otherwise the next modify() would write that
    // empty store over the user's data.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw ERegistryException(QStringLiteral("The registry file %1 is damaged: %2").arg(file, error.errorString()));
    return doc.object();
}

// Shared by every TRegistry in the process, in milliseconds; atomic so that one thread may set it
// while another is in modify().
std::atomic<int> g_lockTimeout{10000};

// Read, change and replace the file under a lock; change returns false when nothing changed.
// A lock that another writer holds past the timeout is an error, never a skipped change.
template <typename Change>
bool modify(Change change)
{
    // False can mean that the lambda declined or that the file could not be written. A caller that
    // must tell these apart sets a flag of its own in the lambda, as WriteString does.
    const QString file = TRegistry::StorageFile();
    // Like the user's hive, readable by the user alone: it carries session hand-off texts.
    const QString folder = QFileInfo(file).absolutePath();
    // Permissions are set just when the folder is created here; a folder that already exists keeps
    // its own.
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // The lock is a separate file because the data file itself is replaced on commit. The
    // destructor releases it on every way out, exceptions from load() or the lambda included.
    QLockFile lock(file + QStringLiteral(".lock"));
    if (!lock.tryLock(g_lockTimeout.load()))
        throw ERegistryException(QStringLiteral("The registry file %1 is locked by another writer").arg(file));
    // Loaded after the lock is held. A store read earlier could lack another writer's change, and
    // saving it would undo that change.
    Store store = load();
    if (!change(store))
        return false;
    // Unbuffered, so that a short write (a full disk) leaves the old file rather than a cut one.
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // Set on the temporary file before it takes the final name, so the new content does not appear
    // there with wider permissions.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = QJsonDocument(store).toJson();
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    // Renames the finished temporary file over the old one; until then the old registry stays in
    // place.
    return f.commit();
}

// Adds the key and its missing parents, keeping the spelling of those that exist.
QString createKey(Store& store, const QString& path)
{
    QString built;
    for (const QString& part : path.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        // Each step builds on the stored spelling of the parent. With "software" present,
        // "SOFTWARE\App\Data" adds "software\App" and then "software\App\Data", so that a tree is
        // not split between two spellings.
        const QString candidate = built.isEmpty() ? part : built + QLatin1Char('\\') + part;
        const std::optional<QString> existing = findKey(store, candidate);
        if (!existing) {
            store.insert(candidate, QJsonObject());
            built = candidate;
        } else {
            built = *existing;
        }
    }
    return built;
}

std::optional<QString> findValue(const QJsonObject& values, const QString& name)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        if (same(it.key(), name))
            return it.key();
    return std::nullopt;
}

// Values of the root key live under the empty name.
QJsonObject valuesOf(const Store& store, const QString& storedKey)
{
    // A copy: after changing it, the caller must insert it back into the store. A key without an
    // entry, such as a root that has no values yet, gives an empty object.
    return store.value(storedKey).toObject();
}

} // namespace

TRegistry::TRegistry(std::uint32_t access) : m_access(access) {}

QString TRegistry::StorageFile()
{
    return VelmorDataFolder() + QStringLiteral("/registry/HKEY_CURRENT_USER.json");
}

int TRegistry::LockTimeout()
{
    return g_lockTimeout.load();
}

void TRegistry::SetLockTimeout(int ms)
{
    // Negative values become 0, a single attempt without waiting, since QLockFile takes a negative
    // timeout as waiting forever.
    g_lockTimeout.store(ms < 0 ? 0 : ms);
}

void TRegistry::SetRootKey(HKEY root)
{
    if (root != HKEY_CURRENT_USER)
        throw ERegistryException(QStringLiteral("Only HKEY_CURRENT_USER is available on this system"));
    // The open path belongs to the former root, so it is closed even when the same root is set
    // again. A refused root leaves the open key as it was.
    CloseKey();
    m_root = root;
}

QString TRegistry::resolve(const QString& key) const
{
    const QString path = normalize(key);
    // With "Software\App" open, "Data" gives "Software\App\Data", "\Data" gives "Data", and an
    // empty key gives the open key itself.
    if (key.startsWith(QLatin1Char('\\')) || !m_open || m_current.isEmpty())
        return path;
    return path.isEmpty() ? m_current : m_current + QLatin1Char('\\') + path;
}

// A failed open returns before the members are touched, so the key opened earlier stays open.
bool TRegistry::OpenKey(const QString& key, bool canCreate)
{
    const QString path = resolve(key);
    std::optional<QString> stored = findKey(load(), path);
    if (!stored) {
        if (!canCreate)
            return false;
        // createKey searches again under the lock, so a key that another process added since the
        // first lookup is reused with its spelling.
        if (!modify([&](Store& store) { stored = createKey(store, path); return true; }))
            return false;
    }
    m_current = *stored;
    m_open = true;
    // Access is fixed at the moment of opening; a later SetAccess takes effect for this object's
    // open key at the next OpenKey.
    m_openAccess = m_access;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const QString& key)
{
    const std::optional<QString> stored = findKey(load(), resolve(key));
    if (!stored)
        return false;
    m_current = *stored;
    m_open = true;
    // KEY_READ lacks the KEY_SET_VALUE bit, so WriteString and TakeString raise and DeleteValue
    // returns false while this key is open.
    m_openAccess = KEY_READ | (m_access & (KEY_WOW64_32KEY | KEY_WOW64_64KEY));
    return true;
}

void TRegistry::CloseKey()
{
    m_current.clear();
    m_open = false;
    m_openAccess = 0;
}

bool TRegistry::KeyExists(const QString& key) const
{
    return keyExists(load(), resolve(key));
}

bool TRegistry::CreateKey(const QString& key)
{
    const QString path = resolve(key);
    if (path.isEmpty())
        return false;
    // An existing key counts as success even if the file could not be rewritten, hence the second
    // check. A lock timeout still raises.
    return modify([&](Store& store) { createKey(store, path); return true; }) || KeyExists(key);
}

bool TRegistry::DeleteKey(const QString& key)
{
    const QString path = resolve(key);
    if (path.isEmpty())
        return false;
    return modify([&](Store& store) {
        const std::optional<QString> stored = findKey(store, path);
        if (!stored)
            return false;
        // The trailing separator keeps siblings apart: deleting "App" removes "App\Data" but not
        // "Apple".
        const QString prefix = *stored + QLatin1Char('\\');
        // keys() returns a separate list, so entries can be removed during the loop.
        for (const QString& k : store.keys())
            if (same(k, *stored) || k.startsWith(prefix, Qt::CaseInsensitive))
                store.remove(k);
        return true;
    });
}

void TRegistry::GetKeyNames(TStringList& names) const
{
    names.Clear();
    const Store store = load();
    const QString prefix = m_current.isEmpty() ? QString() : m_current + QLatin1Char('\\');
    for (const QString& k : store.keys()) {
        // Skips the empty name, which holds the root's values and is not a subkey.
        if (k.isEmpty() || !k.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const QString rest = k.mid(prefix.size());
        // Direct children alone: with "A" open, "A\B" gives "B", while "A\B\C" leaves "B\C" and is
        // passed over.
        if (!rest.contains(QLatin1Char('\\')))
            names.Add(rest);
    }
}

bool TRegistry::ValueExists(const QString& name) const
{
    const Store store = load();
    const std::optional<QString> stored = findKey(store, m_current);
    return stored && findValue(valuesOf(store, *stored), name);
}

QString TRegistry::ReadString(const QString& name) const
{
    const Store store = load();
    const std::optional<QString> stored = findKey(store, m_current);
    if (!stored)
        return QString();
    const QJsonObject values = valuesOf(store, *stored);
    const std::optional<QString> valueName = findValue(values, name);
    if (!valueName)
        return QString();
    const QJsonValue v = values.value(*valueName);
    // Numbers, objects and other JSON types are refused rather than turned into text.
    if (!v.isString())
        throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
    return v.toString();
}

void TRegistry::WriteString(const QString& name, const QString& value)
{
    // With no key open the value goes to the root, and the access given to the object decides.
    const std::uint32_t access = m_open ? m_openAccess : m_access;
    const auto fail = [&] { throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name)); };
    if (!(access & KEY_SET_VALUE))
        fail();
    bool keyGone = false;
    const bool written = modify([&](Store& store) {
        const std::optional<QString> stored = findKey(store, m_current);
        if (!stored) {
            keyGone = true;
            return false;
        }
        QJsonObject values = valuesOf(store, *stored);
        // An existing value keeps its stored spelling; inserting under the caller's could leave
        // two entries that differ in case alone.
        values.insert(findValue(values, name).value_or(name), value);
        store.insert(*stored, values);
        return true;
    });
    if (!written || keyGone)
        fail();
}

QString TRegistry::TakeString(const QString& name)
{
    const std::uint32_t access = m_open ? m_openAccess : m_access;
    const auto fail = [&] { throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name)); };
    if (!(access & KEY_SET_VALUE) || !(access & KEY_QUERY_VALUE))
        fail();
    QString taken;
    bool keyGone = false;
    const bool written = modify([&](Store& store) {
        const std::optional<QString> stored = findKey(store, m_current);
        if (!stored) {
            keyGone = true;
            return false;
        }
        QJsonObject values = valuesOf(store, *stored);
        const std::optional<QString> existing = findValue(values, name);
        if (existing) {
            const QJsonValue v = values.value(*existing);
            // Raising here leaves modify() before anything is written, so the stored value is
            // kept.
            if (!v.isString())
                throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
            taken = v.toString();
        }
        values.insert(existing.value_or(name), QString());
        store.insert(*stored, values);
        return true;
    });
    if (!written || keyGone)
        fail();
    // Reached after the cleared value has been committed; if the write fails, the caller gets an
    // exception and not the text.
    return taken;
}

bool TRegistry::DeleteValue(const QString& name)
{
    // Unlike WriteString, missing access is reported by false, the same answer as for an absent
    // value.
    if (!((m_open ? m_openAccess : m_access) & KEY_SET_VALUE))
        return false;
    return modify([&](Store& store) {
        const std::optional<QString> stored = findKey(store, m_current);
        if (!stored)
            return false;
        QJsonObject values = valuesOf(store, *stored);
        const std::optional<QString> existing = findValue(values, name);
        if (!existing)
            return false;
        values.remove(*existing);
        store.insert(*stored, values);
        return true;
    });
}

void TRegistry::GetValueNames(TStringList& names) const
{
    // Cleared before the lookup, so a key that is gone gives an empty list and not the caller's
    // old names.
    names.Clear();
    const Store store = load();
    const std::optional<QString> stored = findKey(store, m_current);
    if (!stored)
        return;
    for (const QString& k : valuesOf(store, *stored).keys())
        names.Add(k);
}
