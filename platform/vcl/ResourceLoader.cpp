#include "vcl/ResourceLoader.h"

#include "vcl/ClassRegistry.h"
#include "vcl/ResourceParser.h"
#include "vcl/ResourceStore.h"
#include "vcl/TCollection.h"
#include "vcl/TCollectionItem.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <limits>
#include <set>

namespace {

// Keeps the loaded roots; told by free notification when one goes.
class GlobalRoots : public TComponent {
public:
    GlobalRoots() : TComponent(nullptr) {}
    ~GlobalRoots() override
    {
        for (TComponent* root : roots)
            RemoveFreeNotification(root);
    }

    QMutex mutex;
    std::vector<TComponent*> roots;

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        QMutexLocker lock(&mutex);
        if (operation == TOperation::opRemove)
            roots.erase(std::remove(roots.begin(), roots.end(), component), roots.end());
    }
};

GlobalRoots& globalRoots()
{
    static GlobalRoots g;
    return g;
}

[[noreturn]] void fail(const QString& path, int line, int column, const QString& what)
{
    throw EReadError(QStringLiteral("%1 (%2:%3): %4").arg(path).arg(line).arg(column).arg(what));
}

QString invalidValue() { return QStringLiteral("Invalid property value"); }

class Loader {
public:
    explicit Loader(TComponent* root) : m_root(root) {}

    void apply(const TResourceObject& tree)
    {
        if (tree.kind == TResourceObject::Kind::Inline)
            fail(tree.name, tree.line, tree.column, QStringLiteral("inline frames are not supported"));
        if (!m_expectedClass.isEmpty() && tree.className.compare(m_expectedClass, Qt::CaseInsensitive) != 0)
            fail(tree.name, tree.line, tree.column,
                 QStringLiteral("Resource of %1 declares class %2").arg(m_expectedClass, tree.className));
        if (tree.index)
            fail(tree.name, tree.line, tree.column, QStringLiteral("The root of a resource has no index"));
        m_root->SetLoading(true);
        if (!tree.name.isEmpty())
            nameRoot(tree);
        const QString path = tree.name.isEmpty() ? tree.className : tree.name;
        applyProperties(m_root, tree.properties, path);
        for (const TResourceObject& child : tree.children)
            applyChild(child, m_root, path);
    }

    void setExpectedClass(const QString& name) { m_expectedClass = name; }

    void finish()
    {
        resolveReferences();
        for (TComponent* c : m_loaded)
            c->Loaded();
        m_root->Loaded();
        if (!m_root->Name().isEmpty())
            RegisterGlobalComponent(m_root);
    }

private:
    struct Fixup {
        TPersistent* target;
        const TPropInfo* property;
        QString reference;   // empty: nil
        QString path;
        int line, column;
    };

    // A second instance of a form gets Name_1, Name_2 … as on the platform.
    void nameRoot(const TResourceObject& tree)
    {
        if (m_root->Name().compare(tree.name, Qt::CaseInsensitive) == 0)
            return;
        TComponent* owner = m_root->Owner();
        QString name = tree.name;
        for (int n = 1; owner && owner->FindComponent(name) && owner->FindComponent(name) != m_root; ++n)
            name = tree.name + QStringLiteral("_%1").arg(n);
        guarded(tree.name, tree.line, tree.column, [&] { m_root->SetName(name); });
    }

    template <class F> void guarded(const QString& path, int line, int column, F&& action)
    {
        try {
            action();
        } catch (const EReadError&) {
            throw;
        } catch (const Exception& e) {
            fail(path, line, column, e.Message());
        }
    }

    void markLoaded(TComponent* c)
    {
        if (m_seen.insert(c).second) {
            c->SetLoading(true);
            m_loaded.push_back(c);
        }
    }

    void applyChild(const TResourceObject& node, TComponent* parent, const QString& parentPath)
    {
        const QString path = parentPath + QLatin1Char('.') + (node.name.isEmpty() ? node.className : node.name);
        TComponent* component = nullptr;
        switch (node.kind) {
        case TResourceObject::Kind::Inline:
            fail(path, node.line, node.column, QStringLiteral("inline frames are not supported"));
        case TResourceObject::Kind::Inherited:
            component = m_root->FindComponent(node.name);
            if (!component)
                fail(path, node.line, node.column, QStringLiteral("Ancestor for %1 not found").arg(node.name));
            if (component->ClassName().compare(node.className, Qt::CaseInsensitive) != 0)
                fail(path, node.line, node.column,
                     QStringLiteral("%1 is a %2, not a %3").arg(node.name, component->ClassName(), node.className));
            checkIndex(node, component, path);
            markLoaded(component);
            break;
        case TResourceObject::Kind::Object: {
            const TMetaClass* meta = GetClass(node.className);
            if (!meta)
                fail(path, node.line, node.column, QStringLiteral("Class %1 not found").arg(node.className));
            checkIndex(node, nullptr, path);
            guarded(path, node.line, node.column, [&] {
                component = meta->CreateComponent(m_root);
                m_created.push_back(component);
                markLoaded(component);
                component->SetName(node.name);
            });
            break;
        }
        }
        guarded(path, node.line, node.column, [&] { component->SetParentComponent(parent); });
        applyProperties(component, node.properties, path);
        for (const TResourceObject& child : node.children)
            applyChild(child, component, path);
    }

    // `[n]` states where the component stands (from 0) in the order the resources created
    // the root's components; a new one (nullptr) would stand at the end. The order is only
    // checked: a descendant that moves an inherited component is refused, not reordered.
    void checkIndex(const TResourceObject& node, TComponent* inherited, const QString& path) const
    {
        if (!node.index)
            return;
        qsizetype position = qsizetype(m_created.size());
        if (inherited) {
            const auto found = std::find(m_created.begin(), m_created.end(), inherited);
            if (found == m_created.end())
                fail(path, node.line, node.column, QStringLiteral("%1 was not created by a resource, so it has no index").arg(node.name));
            position = found - m_created.begin();
        }
        if (position != *node.index)
            fail(path, node.line, node.column,
                 QStringLiteral("Index %1 does not match the creation order: %2 is component %3")
                     .arg(*node.index).arg(node.name).arg(position));
    }

    void applyProperties(TPersistent* target, const std::vector<TResourceProperty>& properties, const QString& path)
    {
        for (const TResourceProperty& p : properties)
            applyProperty(target, p, path);
    }

    void applyProperty(TPersistent* target, const TResourceProperty& p, const QString& ownerPath)
    {
        const QStringList parts = p.name.split(QLatin1Char('.'));
        QString path = ownerPath;
        TPersistent* object = target;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            path += QLatin1Char('.') + parts[i];
            const TPropInfo* info = object->ClassType()->FindProperty(parts[i]);
            if (!info)
                fail(path, p.line, p.column,
                     QStringLiteral("Property %1 does not exist in %2").arg(parts[i], object->ClassName()));
            const bool last = i + 1 == parts.size();
            // The platform writes a string list as `Items.Strings = ( … )`.
            const bool stringsOfList = info->kind == TPropKind::StringList && i + 2 == parts.size()
                                    && parts[i + 1].compare(QLatin1String("Strings"), Qt::CaseInsensitive) == 0;
            if (last || stringsOfList) {
                if (stringsOfList)
                    path += QLatin1Char('.') + parts[i + 1];
                setValue(object, *info, p.value, path);
                return;
            }
            if (info->kind != TPropKind::Object)
                fail(path, p.line, p.column, QStringLiteral("Property %1 has no sub-properties").arg(parts[i]));
            object = info->getObject(object);
            if (!object)
                fail(path, p.line, p.column, QStringLiteral("Property %1 is not assigned").arg(parts[i]));
        }
    }

    void setValue(TPersistent* object, const TPropInfo& info, const TResourceValue& v, const QString& path)
    {
        using K = TResourceValue::Kind;
        const int line = v.line, column = v.column;
        auto bad = [&]() { fail(path, line, column, invalidValue()); };
        auto set = [&](auto&& action) { guarded(path, line, column, action); };
        switch (info.kind) {
        case TPropKind::Integer: {
            qint64 value = 0;
            if (v.kind == K::Integer) {
                value = v.integer;
            } else if (v.kind == K::Identifier && info.identMap) {
                const std::optional<qint64> mapped = info.identMap->identToInt(v.text);
                if (!mapped)
                    bad();
                value = *mapped;
            } else {
                bad();
            }
            // A 32-bit hex literal is a bit pattern: $FF00000F is a system colour, not 4278190095.
            if (value > info.maxValue && info.maxValue == std::numeric_limits<qint32>::max()
                && v.text.startsWith(QLatin1Char('$')) && value <= qint64(std::numeric_limits<quint32>::max()))
                value = qint64(qint32(quint32(value)));
            if (value < info.minValue || value > info.maxValue)
                fail(path, line, column, QStringLiteral("Value %1 out of range").arg(value));
            set([&] { info.setInteger(object, value); });
            return;
        }
        case TPropKind::Float:
            if (v.kind == K::Integer)
                set([&] { info.setFloat(object, static_cast<long double>(v.integer)); });
            else if (v.kind == K::Float)
                set([&] { info.setFloat(object, v.number); });
            else
                bad();
            return;
        case TPropKind::String:
            if (v.kind != K::String)
                bad();
            set([&] { info.setString(object, v.text); });
            return;
        case TPropKind::Boolean: {
            const bool isTrue = v.kind == K::Identifier && v.text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
            const bool isFalse = v.kind == K::Identifier && v.text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0;
            if (!isTrue && !isFalse)
                bad();
            set([&] { info.setBoolean(object, isTrue); });
            return;
        }
        case TPropKind::Enumeration: {
            if (v.kind != K::Identifier)
                bad();
            const std::optional<qint64> value = info.enumInfo->ValueOf(v.text);
            if (!value)
                fail(path, line, column, QStringLiteral("Invalid value %1 for %2").arg(v.text, info.enumInfo->typeName));
            set([&] { info.setInteger(object, *value); });
            return;
        }
        case TPropKind::Set: {
            if (v.kind != K::Set)
                bad();
            quint64 mask = 0;
            for (const TResourceValue& e : v.elements) {
                std::optional<qint64> bit = e.kind == K::Identifier ? info.enumInfo->ValueOf(e.text) : std::nullopt;
                if (!bit || *bit < 0 || *bit > 63)
                    fail(path, e.line, e.column,
                         QStringLiteral("Invalid value %1 for %2").arg(e.text, info.enumInfo->typeName));
                mask |= quint64(1) << *bit;
            }
            set([&] { info.setInteger(object, qint64(mask)); });
            return;
        }
        case TPropKind::StringList: {
            if (v.kind != K::List)
                bad();
            QStringList list;
            for (const TResourceValue& e : v.elements) {
                if (e.kind != K::String)
                    fail(path, e.line, e.column, invalidValue());
                list.append(e.text);
            }
            set([&] { info.setStrings(object, list); });
            return;
        }
        case TPropKind::Binary:
            if (v.kind != K::Binary)
                bad();
            set([&] { info.setBinary(object, v.bytes); });
            return;
        case TPropKind::Reference: {
            if (v.kind != K::Identifier)
                bad();
            const bool nil = v.text.compare(QLatin1String("nil"), Qt::CaseInsensitive) == 0;
            // A later resource's value replaces an earlier one still waiting.
            m_fixups.erase(std::remove_if(m_fixups.begin(), m_fixups.end(),
                                          [&](const Fixup& f) { return f.target == object && f.property == &info; }),
                           m_fixups.end());
            m_fixups.push_back({object, &info, nil ? QString() : v.text, path, line, column});
            return;
        }
        case TPropKind::Event: {
            if (v.kind != K::Identifier || v.text.contains(QLatin1Char('.')))
                bad();
            const TMethodInfo* method = m_root->ClassType()->FindMethod(v.text);
            if (!method)
                fail(path, line, column, QStringLiteral("Method %1 not found in %2").arg(v.text, m_root->ClassName()));
            if (method->signature != info.eventType)
                fail(path, line, column, QStringLiteral("Method %1 does not fit %2").arg(v.text, info.name));
            set([&] { info.setEvent(object, method->bind(m_root)); });
            return;
        }
        case TPropKind::Object: {
            auto* collection = dynamic_cast<TCollection*>(info.getObject(object));
            if (v.kind != K::Collection || !collection)
                bad();
            set([&] { collection->Clear(); });
            for (size_t i = 0; i < v.items.size(); ++i) {
                const TResourceItem& item = v.items[i];
                const QString itemPath = path + QStringLiteral("[%1]").arg(i);
                TCollectionItem* added = nullptr;
                guarded(itemPath, item.line, item.column, [&] { added = collection->Add(); });
                applyProperties(added, item.properties, itemPath);
            }
            return;
        }
        }
    }

    TComponent* resolve(const QString& reference) const
    {
        const QStringList parts = reference.split(QLatin1Char('.'));
        TComponent* c = m_root->FindComponent(parts[0]);
        if (!c && m_root->Name().compare(parts[0], Qt::CaseInsensitive) == 0)
            c = m_root;
        if (!c && parts.size() > 1)
            c = FindGlobalComponent(parts[0]);
        for (qsizetype i = 1; c && i < parts.size(); ++i)
            c = c->FindComponent(parts[i]);
        return c;
    }

    void resolveReferences()
    {
        for (const Fixup& f : m_fixups) {
            TComponent* target = nullptr;
            if (!f.reference.isEmpty()) {
                target = resolve(f.reference);
                if (!target)
                    fail(f.path, f.line, f.column, QStringLiteral("Component %1 not found").arg(f.reference));
            }
            bool fits = true;
            guarded(f.path, f.line, f.column, [&] { fits = f.property->setReference(f.target, target); });
            if (!fits)
                fail(f.path, f.line, f.column,
                     QStringLiteral("%1 is not a %2").arg(f.reference, f.property->referenceClass()->ClassName()));
        }
        m_fixups.clear();
    }

    TComponent* m_root;
    QString m_expectedClass;
    std::vector<Fixup> m_fixups;
    std::vector<TComponent*> m_loaded;
    std::vector<TComponent*> m_created;  // by `object`, in creation order, over every resource
    std::set<TComponent*> m_seen;
};

} // namespace

bool InitInheritedComponent(TComponent* instance, const TMetaClass* rootAncestor)
{
    std::vector<const TMetaClass*> chain;
    for (const TMetaClass* c = instance->ClassType(); c && c != rootAncestor; c = c->ClassParent())
        chain.push_back(c);
    std::reverse(chain.begin(), chain.end());

    Loader loader(instance);
    bool any = false;
    for (const TMetaClass* c : chain) {
        const std::optional<TResourceData> res = FindFormResource(c->ClassName());
        if (!res)
            continue;
        const TResourceObject tree = ParseResourceUtf8(res->data, res->path.section(QLatin1Char('/'), -1));
        loader.setExpectedClass(c->ClassName());
        loader.apply(tree);
        any = true;
    }
    if (any)
        loader.finish();
    return any;
}

TComponent* CreateComponentFromResource(const TMetaClass* metaClass, TComponent* owner)
{
    std::unique_ptr<TComponent> instance(metaClass->CreateComponent(owner));
    if (!InitInheritedComponent(instance.get(), TComponent::StaticClass()))
        throw EResNotFound(QStringLiteral("Resource %1 not found").arg(instance->ClassName()));
    return instance.release();
}

void ReadComponentResource(TComponent* instance, const TResourceObject& resource)
{
    ReadComponentResources(instance, {&resource});
}

void ReadComponentResources(TComponent* instance, const std::vector<const TResourceObject*>& resources)
{
    Loader loader(instance);
    for (const TResourceObject* tree : resources)
        loader.apply(*tree);
    loader.finish();
}

TComponent* FindGlobalComponent(const QString& name)
{
    GlobalRoots& g = globalRoots();
    QMutexLocker lock(&g.mutex);
    for (TComponent* root : g.roots)
        if (root->Name().compare(name, Qt::CaseInsensitive) == 0)
            return root;
    return nullptr;
}

void RegisterGlobalComponent(TComponent* root)
{
    GlobalRoots& g = globalRoots();
    QMutexLocker lock(&g.mutex);
    if (std::find(g.roots.begin(), g.roots.end(), root) == g.roots.end()) {
        g.roots.push_back(root);
        g.FreeNotification(root);
    }
}

void UnregisterGlobalComponent(TComponent* root)
{
    GlobalRoots& g = globalRoots();
    QMutexLocker lock(&g.mutex);
    g.roots.erase(std::remove(g.roots.begin(), g.roots.end(), root), g.roots.end());
    g.RemoveFreeNotification(root);
}
