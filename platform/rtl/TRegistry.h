#pragma once
// The current user's registry: keys (paths separated by '\', matched without regard to case)
// holding named text values. Kept in VelmorDataFolder()/registry/HKEY_CURRENT_USER.json, read
// afresh by every call and replaced atomically by every change, so the host, the module and
// other processes of the user see one registry.
#include "rtl/Exception.h"

#include <QString>
#include <cstdint>

class TStringList;

VELMOR_EXCEPTION(ERegistryException, Exception);

using HKEY = std::uintptr_t;
constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

constexpr std::uint32_t KEY_QUERY_VALUE = 0x0001;
constexpr std::uint32_t KEY_SET_VALUE = 0x0002;
constexpr std::uint32_t KEY_CREATE_SUB_KEY = 0x0004;
constexpr std::uint32_t KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr std::uint32_t KEY_WOW64_64KEY = 0x0100;   // one view here: accepted, no effect
constexpr std::uint32_t KEY_WOW64_32KEY = 0x0200;
constexpr std::uint32_t KEY_READ = 0x20019;
constexpr std::uint32_t KEY_WRITE = 0x20006;
constexpr std::uint32_t KEY_ALL_ACCESS = 0xF003F;

class TRegistry {
public:
    explicit TRegistry(std::uint32_t access = KEY_ALL_ACCESS);

    HKEY RootKey() const { return m_root; }
    // Only HKEY_CURRENT_USER exists here; another root raises ERegistryException.
    void SetRootKey(HKEY root);
    std::uint32_t Access() const { return m_access; }
    void SetAccess(std::uint32_t access) { m_access = access; }

    // A key starting with '\' is taken from the root, any other from the open key (or the
    // root when none is open). On success the key becomes the open one.
    bool OpenKey(const QString& key, bool canCreate);
    bool OpenKeyReadOnly(const QString& key);
    void CloseKey();
    // The open key's path from the root, without a leading '\'; empty when none is open.
    const QString& CurrentPath() const { return m_current; }

    bool KeyExists(const QString& key) const;
    bool CreateKey(const QString& key);
    // The key, its values and every key under it.
    bool DeleteKey(const QString& key);
    void GetKeyNames(TStringList& names) const;

    // Values of the open key (of the root when none is open); names match without regard to case.
    bool ValueExists(const QString& name) const;
    // Empty when the value is absent.
    QString ReadString(const QString& name) const;
    // Raises ERegistryException "Failed to set data for '%s'" when the key was opened without
    // KEY_SET_VALUE, is gone, or the registry file cannot be written.
    void WriteString(const QString& name, const QString& value);
    bool DeleteValue(const QString& name);
    // Reads the value and writes an empty text in its place as one step under the store's
    // lock, so no other writer can come between the read and the clear (a session handoff is
    // taken once). Returns what the value held (empty when absent; the empty value is written
    // either way). Raises ERegistryException as WriteString does; nothing is cleared then.
    QString TakeString(const QString& name);
    void GetValueNames(TStringList& names) const;

    static QString StorageFile();
    // How long a change waits for another writer's lock on the store before it fails with
    // ERegistryException (a change is never dropped silently). 10 seconds unless set.
    static int LockTimeout();
    static void SetLockTimeout(int ms);

private:
    QString resolve(const QString& key) const;

    HKEY m_root = HKEY_CURRENT_USER;
    std::uint32_t m_access;
    std::uint32_t m_openAccess = 0;
    QString m_current;
    bool m_open = false;
};
