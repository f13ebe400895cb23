/*
 * Keeps the run-time description of classes and a process-wide table that finds them by name. Each
 * metaclass points to its parent, and inheritance tests and member lookups climb that chain from
 * the class itself, so the nearest declaration wins. Names are compared without regard to case.
 * The table holds bare pointers, so a metaclass must be unregistered before it goes away. A clash
 * between declarations ends the process, whereas a failed lookup or creation is reported to the
 * caller.
 */
#include "vcl/ClassRegistry.h"

#include "rtl/Exception.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <cstdlib>

namespace {

// The mutex guards the table only; a metaclass found in it is used after the lock is released.
struct Registry {
    QMutex mutex;
    QHash<QString, const TMetaClass*> byName;   // key: upper-case class name
};

Registry& registry()
{
    // Built on the first call, so classes that register during static initialisation find it ready
    // whatever order the source files initialise in.
    static Registry r;
    return r;
}

// Registration runs while the library loads, where there is no caller to take an error, so the
// message goes to stderr and the process stops.
[[noreturn]] void fatal(const QString& message)
{
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    std::abort();
}

} // namespace

TPersistent::~TPersistent() = default;

const TMetaClass* TPersistent::StaticClass()
{
    // The null parent ends every climb that reaches this class, and the null factories make an
    // attempt to create an instance throw.
    static TMetaClass meta(QStringLiteral("TPersistent"), nullptr, nullptr, nullptr);
    return &meta;
}

bool TPersistent::InheritsFrom(const TMetaClass* metaClass) const
{
    return ClassType()->InheritsFrom(metaClass);
}

std::optional<qint64> TEnumInfo::ValueOf(const QString& name) const
{
    for (const auto& [n, v] : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return std::nullopt;
}

std::optional<QString> TEnumInfo::NameOf(qint64 value) const
{
    // When two names share a value, the first in the table is returned.
    for (const auto& [n, v] : names)
        if (v == value)
            return n;
    return std::nullopt;
}

TMetaClass::TMetaClass(QString name, const TMetaClass* parent, ComponentFactory componentFactory, ItemFactory itemFactory)
    : m_name(std::move(name)), m_parent(parent), m_componentFactory(componentFactory), m_itemFactory(itemFactory)
{
}

bool TMetaClass::InheritsFrom(const TMetaClass* ancestor) const
{
    // A class inherits from itself here. A null ancestor gives false, since the loop stops before
    // comparing the null at the end of the chain.
    for (const TMetaClass* c = this; c; c = c->m_parent)
        if (c == ancestor)
            return true;
    return false;
}

TComponent* TMetaClass::CreateComponent(TComponent* owner) const
{
    if (!m_componentFactory)
        throw EComponentError(QStringLiteral("Cannot create an instance of class %1").arg(m_name));
    return m_componentFactory(owner);
}

TCollectionItem* TMetaClass::CreateItem(TCollection* collection) const
{
    if (!m_itemFactory)
        throw EComponentError(QStringLiteral("Cannot create an instance of class %1").arg(m_name));
    return m_itemFactory(collection);
}

const TPropInfo* TMetaClass::FindProperty(const QString& name) const
{
    // The whole list of a class is searched before its parent's, so a property declared again in a
    // derived class hides the inherited one. The result points at the class's own entry, not at a
    // copy.
    for (const TMetaClass* c = this; c; c = c->m_parent)
        for (const TPropInfo& p : c->m_properties)
            if (p.name.compare(name, Qt::CaseInsensitive) == 0)
                return &p;
    return nullptr;
}

const TMethodInfo* TMetaClass::FindMethod(const QString& name) const
{
    for (const TMetaClass* c = this; c; c = c->m_parent)
        for (const TMethodInfo& m : c->m_methods)
            if (m.name.compare(name, Qt::CaseInsensitive) == 0)
                return &m;
    return nullptr;
}

void TMetaClass::AddProperty(TPropInfo info)
{
    // Only this class's own list is checked, which leaves a derived class free to redeclare an
    // inherited name.
    for (const TPropInfo& p : m_properties)
        if (p.name.compare(info.name, Qt::CaseInsensitive) == 0)
            fatal(QStringLiteral("Property %1.%2 registered twice").arg(m_name, info.name));
    m_properties.push_back(std::move(info));
}

void TMetaClass::AddMethod(TMethodInfo info)
{
    for (const TMethodInfo& m : m_methods)
        if (m.name.compare(info.name, Qt::CaseInsensitive) == 0)
            fatal(QStringLiteral("Method %1.%2 registered twice").arg(m_name, info.name));
    m_methods.push_back(std::move(info));
}

void RegisterClass(const TMetaClass* metaClass)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    const QString key = metaClass->ClassName().toUpper();
    const TMetaClass* existing = r.byName.value(key);
    // Registering the same metaclass again is harmless; only a different one under the same name
    // is a clash. "TMyPanel" and "TMYPANEL" share one key.
    if (existing && existing != metaClass)
        fatal(QStringLiteral("Class %1 registered twice").arg(metaClass->ClassName()));
    r.byName.insert(key, metaClass);
}

void UnRegisterClass(const TMetaClass* metaClass)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    const QString key = metaClass->ClassName().toUpper();
    // The entry goes only if it is this very metaclass, so a class that never held the name cannot
    // remove the one that does.
    if (r.byName.value(key) == metaClass)
        r.byName.remove(key);
}

const TMetaClass* GetClass(const QString& name)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    // An unknown name yields null here; FindClass turns that into an exception.
    return r.byName.value(name.toUpper());
}

const TMetaClass* FindClass(const QString& name)
{
    if (const TMetaClass* c = GetClass(name))
        return c;
    throw EClassNotFound(QStringLiteral("Class %1 not found").arg(name));
}
