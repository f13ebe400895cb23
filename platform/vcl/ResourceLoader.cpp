/*
 * Builds a component tree from parsed form resources. A Loader applies one or more resources to
 * the same root, ancestor first, creating or finding components and setting their properties, and
 * puts component references aside until every resource is read. Its finish step binds them, calls
 * Loaded and registers the root in a process-wide list. References into a root that is not loaded
 * yet wait in that list until the root registers or CheckPendingReferences() closes the load
 * group. The lists are guarded by one mutex, which is released while property setters run.
 */
#include "vcl/ResourceLoader.h"

#include "vcl/ClassRegistry.h"
#include "vcl/ResourceParser.h"
#include "vcl/ResourceStore.h"
#include "vcl/TCollection.h"
#include "vcl/TCollectionItem.h"

#include <QMutexLocker>
#include <QRecursiveMutex>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>

namespace {

// A reference to another root that was read before that root was loaded (the data module names
// its window's connection); resolved when the root registers, or reported by a check.
struct PendingReference {
    // Watched through free notification. target may be the component itself or an object inside
    // it, such as a sub-object or a collection item, and is not watched on its own.
    TComponent* holder;        // the component whose property waits; the entry goes with it
    TPersistent* target;
    const TPropInfo* property;
    QString reference;
    QString path;
    int line, column;
    QString error;             // set when the root came but the reference still does not fit
};

// One loaded root. The group tells which load it belongs to, so that a reference does not bind to
// an older root while a new one of the same name may still come.
struct RootEntry {
    TComponent* root;
    QString declaredName;      // the resource's name; a second instance is renamed Name_1
    quint64 group;
};

// Keeps the loaded roots and the pending references; told by free notification when a root or
// a waiting component goes.
class GlobalRoots : public TComponent {
public:
    GlobalRoots() : TComponent(nullptr) {}
    ~GlobalRoots() override
    {
        // Whatever is still listed has not reported its removal, so these components must stop
        // notifying an object that is about to go.
        for (const RootEntry& e : roots)
            RemoveFreeNotification(e.root);
        for (const PendingReference& p : pending)
            RemoveFreeNotification(p.holder);
    }

    // Recursive, so that a notification arriving on a thread that already holds the lock does not
    // block itself.
    QRecursiveMutex mutex;
    std::vector<RootEntry> roots;
    std::vector<PendingReference> pending;
    // A root registered under group 0 is no longer found by a search limited to the current group
    // once a check has made it 1.
    quint64 group = 0;         // advanced by each CheckPendingReferences()

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        QMutexLocker lock(&mutex);
        if (operation != TOperation::opRemove)
            return;
        // Only addresses are compared, so nothing is called on the component that is going away.
        // One component can be in both lists.
        roots.erase(std::remove_if(roots.begin(), roots.end(), [&](const RootEntry& e) { return e.root == component; }),
                    roots.end());
        pending.erase(std::remove_if(pending.begin(), pending.end(),
                                     [&](const PendingReference& p) { return p.holder == component; }),
                      pending.end());
    }
};

GlobalRoots& globalRoots()
{
    static GlobalRoots g;
    return g;
}

bool rootNamed(const RootEntry& e, const QString& name)
{
    // The second instance of Form1, renamed Form1_1, answers to both names. Name() is read at the
    // time of the search, so a later rename counts as well.
    return e.declaredName.compare(name, Qt::CaseInsensitive) == 0 || e.root->Name().compare(name, Qt::CaseInsensitive) == 0;
}

// The newest root of that name; only of the current load group unless anyGroup.
TComponent* findRoot(const QString& name, bool anyGroup)
{
    GlobalRoots& g = globalRoots();
    QMutexLocker lock(&g.mutex);
    // Searched from the end, since roots are appended as they register. With Form1 and then
    // Form1_1 in the same group, the name Form1 finds Form1_1 through its declared name.
    for (auto it = g.roots.rbegin(); it != g.roots.rend(); ++it)
        if ((anyGroup || it->group == g.group) && rootNamed(*it, name))
            return it->root;
    return nullptr;
}

// The component that the rest of a dotted reference names inside root.
TComponent* walk(TComponent* root, const QStringList& parts)
{
    TComponent* c = root;
    // Starts at 1 because parts[0] has already led to root. A reference of one part gives root
    // itself, and a part that is not found ends the walk with null.
    for (qsizetype i = 1; c && i < parts.size(); ++i)
        c = c->FindComponent(parts[i]);
    return c;
}

// Binds p to the component inside root; empty, or why it cannot be bound.
QString bindPending(const PendingReference& p, TComponent* root)
{
    // Runs property setters, so it must be called without the lock. Failures come back as text
    // instead of an exception, because the root being registered is not to blame for a reference
    // held by another one.
    TComponent* target = walk(root, p.reference.split(QLatin1Char('.')));
    if (!target)
        return QStringLiteral("Component %1 not found").arg(p.reference);
    try {
        if (!p.property->setReference(p.target, target))
            return QStringLiteral("%1 is not a %2").arg(p.reference, p.property->referenceClass()->ClassName());
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// Drops a bound reference; the component is no longer watched once nothing of it waits. The
// caller holds the lock.
void erasePending(GlobalRoots& g, std::vector<PendingReference>::iterator it)
{
    // Copied before the erase, which invalidates the iterator; callers have to leave their loop
    // afterwards.
    TComponent* holder = it->holder;
    g.pending.erase(it);
    const bool waits = std::any_of(g.pending.begin(), g.pending.end(), [&](const PendingReference& p) { return p.holder == holder; });
    // Roots and waiting components share one notification, so a component that is also a listed
    // root must stay watched.
    const bool isRoot = std::any_of(g.roots.begin(), g.roots.end(), [&](const RootEntry& e) { return e.root == holder; });
    if (!waits && !isRoot)
        g.RemoveFreeNotification(holder);
}

void registerRoot(TComponent* root, const QString& declaredName)
{
    GlobalRoots& g = globalRoots();
    std::vector<PendingReference> waiting;
    {
        QMutexLocker lock(&g.mutex);
        // A root that is registered again keeps its place and its original group, but references
        // waiting for it are still tried.
        const bool known = std::any_of(g.roots.begin(), g.roots.end(), [&](const RootEntry& e) { return e.root == root; });
        if (!known) {
            g.roots.push_back({root, declaredName, g.group});
            g.FreeNotification(root);
        }
        const RootEntry entry{root, declaredName, g.group};
        // Entries that already carry an error are tried again too: a second root of that name may
        // have what the first one lacked.
        for (const PendingReference& p : g.pending)
            if (rootNamed(entry, p.reference.section(QLatin1Char('.'), 0, 0)))
                waiting.push_back(p);
    }
    // Bound outside the lock: a setter may ask for free notifications of its own.
    for (const PendingReference& p : waiting) {
        const QString error = bindPending(p, root);
        QMutexLocker lock(&g.mutex);
        // The list may have changed while unlocked, so the entry is found anew by target and
        // property, which identify it because addPending allows one entry for each such pair.
        for (auto it = g.pending.begin(); it != g.pending.end(); ++it) {
            if (it->target != p.target || it->property != p.property)
                continue;
            if (error.isEmpty())
                erasePending(g, it);
            else
                it->error = error;
            // Nothing may use the iterator after erasePending, and there is no second match to
            // look for.
            break;
        }
    }
}

[[noreturn]] void fail(const QString& path, int line, int column, const QString& what)
{
    // Gives messages such as "Form1.Panel1.Width (12:5): Invalid property value".
    throw EReadError(QStringLiteral("%1 (%2:%3): %4").arg(path).arg(line).arg(column).arg(what));
}

QString invalidValue() { return QStringLiteral("Invalid property value"); }

// Call apply once for each resource, from ancestor to descendant, then finish once. References and
// creation order are collected over all the calls, so every resource of an instance has to go
// through the same Loader.
class Loader {
public:
    explicit Loader(TComponent* root) : m_root(root) {}

    void apply(const TResourceObject& tree)
    {
        if (tree.kind == TResourceObject::Kind::Inline)
            fail(tree.name, tree.line, tree.column, QStringLiteral("inline frames are not supported"));
        // Checked only when a class was set, which InitInheritedComponent does before each apply.
        // ReadComponentResources leaves it empty and takes any class.
        if (!m_expectedClass.isEmpty() && tree.className.compare(m_expectedClass, Qt::CaseInsensitive) != 0)
            fail(tree.name, tree.line, tree.column,
                 QStringLiteral("Resource of %1 declares class %2").arg(m_expectedClass, tree.className));
        if (tree.index)
            fail(tree.name, tree.line, tree.column, QStringLiteral("The root of a resource has no index"));
        // Set before the name and the properties, so setters already see the root as loading.
        m_root->SetLoading(true);
        if (!tree.name.isEmpty()) {
            nameRoot(tree);
            // The last named resource wins, so for a derived form this is the name in its own
            // resource. It stays without the _1 suffix that nameRoot may add.
            m_declaredName = tree.name;
        }
        const QString path = tree.name.isEmpty() ? tree.className : tree.name;
        // Set again for each resource, because applyChild leaves it at the last component of the
        // one before.
        m_holder = m_root;
        applyProperties(m_root, tree.properties, path);
        for (const TResourceObject& child : tree.children)
            applyChild(child, m_root, path);
    }

    void setExpectedClass(const QString& name) { m_expectedClass = name; }

    void finish()
    {
        // References come first, so that Loaded finds them bound. Components follow in the order
        // they were first met, a parent ahead of the children created under it, and the root is
        // last. Registration waits until then, so references from other roots bind to a root that
        // is completely loaded. If anything here throws, the root is not registered.
        resolveReferences();
        for (TComponent* c : m_loaded)
            c->Loaded();
        m_root->Loaded();
        if (!m_root->Name().isEmpty())
            registerRoot(m_root, m_declaredName.isEmpty() ? m_root->Name() : m_declaredName);
    }

private:
    // A component reference read from a resource. It cannot be bound at once, since the component
    // it names may stand further down the tree or in a descendant's resource.
    struct Fixup {
        TComponent* holder;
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
        // Tries Form1, then Form1_1, then Form1_2 until the owner has no other component of that
        // name. Finding the root itself ends the search, so a descendant resource that repeats the
        // name Form1 leaves an instance already called Form1_1 as it is. Without an owner nothing
        // can clash.
        for (int n = 1; owner && owner->FindComponent(name) && owner->FindComponent(name) != m_root; ++n)
            name = tree.name + QStringLiteral("_%1").arg(n);
        guarded(tree.name, tree.line, tree.column, [&] { m_root->SetName(name); });
    }

    template <class F> void guarded(const QString& path, int line, int column, F&& action)
    {
        // Gives an error from a setter or constructor its place in the resource. An EReadError
        // already names the innermost place and passes unchanged; wrapping it again would put a
        // second, outer position in front.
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
        // Several resources of a chain may mention the same component; the set makes sure its
        // Loaded is called once.
        if (m_seen.insert(c).second) {
            c->SetLoading(true);
            m_loaded.push_back(c);
        }
    }

    // Creates or finds one component, places it under parent, then reads its properties and its
    // children. owner is who will own newly created components; null means the root.
    void applyChild(const TResourceObject& node, TComponent* parent, const QString& parentPath,
                    TComponent* owner = nullptr)
    {
        if (!owner)
            owner = m_root;
        const QString path = parentPath + QLatin1Char('.') + (node.name.isEmpty() ? node.className : node.name);
        TComponent* component = nullptr;
        switch (node.kind) {
        case TResourceObject::Kind::Inline:
            fail(path, node.line, node.column, QStringLiteral("inline frames are not supported"));
        case TResourceObject::Kind::Inherited:
            // An inherited component must already exist in the root, from an earlier resource or
            // from code, and be of exactly the declared class apart from letter case.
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
            // Has to run before the creation, because the length of m_created is then the position
            // the new component will get.
            checkIndex(node, nullptr, path);
            guarded(path, node.line, node.column, [&] {
                component = meta->CreateComponent(owner);
                m_created.push_back(component);
                markLoaded(component);
                component->SetName(node.name);
            });
            break;
        }
        }
        // Done for inherited components too, so one follows the parent under which this resource
        // lists it. The parent is in place before any property is set.
        guarded(path, node.line, node.column, [&] { component->SetParentComponent(parent); });
        // References read from here on belong to this component. Its own properties are all read
        // before a child changes the field.
        m_holder = component;
        applyProperties(component, node.properties, path);
        for (const TResourceObject& child : node.children)
            applyChild(child, component, path, component->OwnerOfReadChildren() ? component->OwnerOfReadChildren() : owner);
    }

    // `[n]` states where the component stands (from 0) in the order the resources created
    // the root's components; a new one (nullptr) would stand at the end. The order is only
    // checked: a descendant that moves an inherited component is refused, not reordered.
    void checkIndex(const TResourceObject& node, TComponent* inherited, const QString& path) const
    {
        if (!node.index)
            return;
        // If earlier resources created three components, at 0 to 2, a new one may state [3] but
        // not [2].
        qsizetype position = qsizetype(m_created.size());
        if (inherited) {
            const auto found = std::find(m_created.begin(), m_created.end(), inherited);
            // Components made in code, for example by a constructor, are not in the list.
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
        // Follows a dotted name one part at a time. For Font.Size the first pass fetches the Font
        // object and the second sets Size on it. The path grows with each part, so an error names
        // the part that failed.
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
                // For Items.Strings this is the Items property itself, one part before the end;
                // plain Items with a list is accepted as well.
                setValue(object, *info, p.value, path);
                return;
            }
            if (info->kind != TPropKind::Object)
                fail(path, p.line, p.column, QStringLiteral("Property %1 has no sub-properties").arg(parts[i]));
            // The sub-object must already exist, as none is created here. m_holder stays at the
            // enclosing component.
            object = info->getObject(object);
            if (!object)
                fail(path, p.line, p.column, QStringLiteral("Property %1 is not assigned").arg(parts[i]));
        }
    }

    void setValue(TPersistent* object, const TPropInfo& info, const TResourceValue& v, const QString& path)
    {
        using K = TResourceValue::Kind;
        const int line = v.line, column = v.column;
        // Does not return, as fail throws; the cases below rely on that when they use a value
        // right after the check.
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
            // Checked after the conversion above: $FF00000F has become -16777201, while the
            // decimal 4278190095 is still above 2147483647 and is refused.
            if (value < info.minValue || value > info.maxValue)
                fail(path, line, column, QStringLiteral("Value %1 out of range").arg(value));
            set([&] { info.setInteger(object, value); });
            return;
        }
        case TPropKind::Float:
            // A whole number is accepted for a Float property; the reverse is not true of Integer.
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
            // Only the words True and False count, in any letter case; 0 and 1 are refused.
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
            // Each element sets the bit of its ordinal: values 0 and 2 give 1 + 4 = 5. An empty
            // set gives 0 and a repeated element changes nothing. Ordinals stop at 63, the last
            // bit of the mask.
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
            // The whole list is checked before it is assigned, so a wrong element leaves the
            // property untouched.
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
            // Nothing is assigned yet, not even nil, which is kept as an empty reference and set
            // to null in finish. The property description is held by address, so it must stay in
            // place until then, or longer if the reference has to wait for another root.
            m_fixups.push_back({m_holder, object, &info, nil ? QString() : v.text, path, line, column});
            return;
        }
        case TPropKind::Event: {
            if (v.kind != K::Identifier || v.text.contains(QLatin1Char('.')))
                bad();
            // Looked up in the root's class and bound to the root, whichever component has the
            // event. The signature must be the same as the event type.
            const TMethodInfo* method = m_root->ClassType()->FindMethod(v.text);
            if (!method)
                fail(path, line, column, QStringLiteral("Method %1 not found in %2").arg(v.text, m_root->ClassName()));
            if (method->signature != info.eventType)
                fail(path, line, column, QStringLiteral("Method %1 does not fit %2").arg(v.text, info.name));
            set([&] { info.setEvent(object, method->bind(m_root)); });
            return;
        }
        case TPropKind::Object: {
            // Only a collection can be given as a whole; other objects are set through dotted
            // names. The existing items are cleared first, so a descendant's list replaces the
            // inherited one instead of adding to it.
            auto* collection = dynamic_cast<TCollection*>(info.getObject(object));
            if (v.kind != K::Collection || !collection)
                bad();
            set([&] { collection->Clear(); });
            for (size_t i = 0; i < v.items.size(); ++i) {
                const TResourceItem& item = v.items[i];
                // The index becomes part of the path, as in Columns[0], so an error tells which
                // item it belongs to.
                const QString itemPath = path + QStringLiteral("[%1]").arg(i);
                TCollectionItem* added = nullptr;
                guarded(itemPath, item.line, item.column, [&] { added = collection->Add(); });
                applyProperties(added, item.properties, itemPath);
            }
            return;
        }
        }
    }

    // nullptr when not found; waits set when the reference names another root that this load
    // group has not loaded yet.
    TComponent* resolve(const QString& reference, bool& waits) const
    {
        const QStringList parts = reference.split(QLatin1Char('.'));
        waits = false;
        // A component inside the root goes before the root's own name, and that before other
        // roots. The root has to be tried here because it registers only at the end of finish.
        TComponent* c = m_root->FindComponent(parts[0]);
        if (!c && m_root->Name().compare(parts[0], Qt::CaseInsensitive) == 0)
            c = m_root;
        // Only a dotted name can point into another root. For DM.Conn with no DM in the current
        // group the reference waits, while a single unknown name is an error at once.
        if (!c && parts.size() > 1) {
            c = findRoot(parts[0], false);
            if (!c) {
                waits = true;
                return nullptr;
            }
        }
        // Once the first part is found, a missing later part is an error, not a reason to wait.
        return c ? walk(c, parts) : nullptr;
    }

    void resolveReferences()
    {
        for (const Fixup& f : m_fixups) {
            TComponent* target = nullptr;
            if (!f.reference.isEmpty()) {
                bool waits = false;
                target = resolve(f.reference, waits);
                if (waits) {
                    // From here the entry outlives the loader, and the rest of the loading goes on
                    // with this property still unset.
                    addPending({f.holder, f.target, f.property, f.reference, f.path, f.line, f.column, {}});
                    continue;
                }
                if (!target)
                    fail(f.path, f.line, f.column, QStringLiteral("Component %1 not found").arg(f.reference));
            }
            bool fits = true;
            // Also reached with a null target, which is how nil clears a value set by a
            // constructor or an ancestor.
            guarded(f.path, f.line, f.column, [&] { fits = f.property->setReference(f.target, target); });
            if (!fits)
                fail(f.path, f.line, f.column,
                     QStringLiteral("%1 is not a %2").arg(f.reference, f.property->referenceClass()->ClassName()));
        }
        m_fixups.clear();
    }

    static void addPending(PendingReference p)
    {
        GlobalRoots& g = globalRoots();
        QMutexLocker lock(&g.mutex);
        // A newer load of the same property replaces what still waited.
        g.pending.erase(std::remove_if(g.pending.begin(), g.pending.end(),
                                       [&](const PendingReference& q) { return q.target == p.target && q.property == p.property; }),
                        g.pending.end());
        // Watched from now on, so the entry disappears if the component is freed before the other
        // root comes.
        g.FreeNotification(p.holder);
        g.pending.push_back(std::move(p));
    }

    TComponent* m_root;
    // Kept in a field because a nested target, such as a collection item, does not tell which
    // component it belongs to.
    TComponent* m_holder = nullptr;   // the component whose properties are being read
    QString m_expectedClass;
    QString m_declaredName;
    std::vector<Fixup> m_fixups;
    // In the order in which Loaded will be called; the root is not in it.
    std::vector<TComponent*> m_loaded;
    std::vector<TComponent*> m_created;  // by `object`, in creation order, over every resource
    std::set<TComponent*> m_seen;
};

} // namespace

bool InitInheritedComponent(TComponent* instance, const TMetaClass* rootAncestor)
{
    std::vector<const TMetaClass*> chain;
    // Collects the classes from the instance's own up to, but not including, rootAncestor. For
    // TDerived and TBase below it the chain is reversed to TBase, TDerived, because the
    // descendant's resource refers to components the ancestor's one creates.
    for (const TMetaClass* c = instance->ClassType(); c && c != rootAncestor; c = c->ClassParent())
        chain.push_back(c);
    std::reverse(chain.begin(), chain.end());

    Loader loader(instance);
    bool any = false;
    for (const TMetaClass* c : chain) {
        const std::optional<TResourceData> res = FindFormResource(c->ClassName());
        // A class without a resource adds nothing of its own and is passed over.
        if (!res)
            continue;
        // The tree lasts for one pass only; names and references the loader needs later are
        // copied.
        const TResourceObject tree = ParseResourceUtf8(res->data, res->path.section(QLatin1Char('/'), -1));
        loader.setExpectedClass(c->ClassName());
        loader.apply(tree);
        any = true;
    }
    // Without any resource the instance gets no Loaded call and is not registered, and the caller
    // learns it from the false.
    if (any)
        loader.finish();
    return any;
}

TComponent* CreateComponentFromResource(const TMetaClass* metaClass, TComponent* owner)
{
    // Deletes the component if loading throws or no resource exists; on success the pointer passes
    // to the caller.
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
    // The caller gives the order, ancestor first. With an empty list finish still runs, so the
    // instance gets its Loaded call and, if it has a name, is registered.
    Loader loader(instance);
    for (const TResourceObject* tree : resources)
        loader.apply(*tree);
    loader.finish();
}

TComponent* FindGlobalComponent(const QString& name)
{
    GlobalRoots& g = globalRoots();
    QMutexLocker lock(&g.mutex);
    // Unlike FindLoadedRoot this goes from the oldest root and looks only at current names: with
    // Form1 and Form1_1 loaded, Form1 gives the first here and the second there. The load group
    // does not matter.
    for (const RootEntry& e : g.roots)
        if (e.root->Name().compare(name, Qt::CaseInsensitive) == 0)
            return e.root;
    return nullptr;
}

TComponent* FindLoadedRoot(const QString& resourceName)
{
    return findRoot(resourceName, true);
}

void RegisterGlobalComponent(TComponent* root)
{
    // For roots that did not come through a Loader; references waiting for this name are bound
    // here as well.
    registerRoot(root, root->Name());
}

void UnregisterGlobalComponent(TComponent* root)
{
    GlobalRoots& g = globalRoots();
    QMutexLocker lock(&g.mutex);
    g.roots.erase(std::remove_if(g.roots.begin(), g.roots.end(), [&](const RootEntry& e) { return e.root == root; }),
                  g.roots.end());
    // The component may still have references waiting, and their entries must go when it is freed,
    // so the notification stays in that case. References already bound to the root are not reset.
    const bool holds = std::any_of(g.pending.begin(), g.pending.end(), [&](const PendingReference& p) { return p.holder == root; });
    if (!holds)
        g.RemoveFreeNotification(root);
}

namespace {

[[noreturn]] void failPending(const PendingReference& p)
{
    fail(p.path, p.line, p.column, p.error.isEmpty() ? QStringLiteral("Component %1 not found").arg(p.reference) : p.error);
}

} // namespace

void CheckPendingReferences()
{
    GlobalRoots& g = globalRoots();
    std::vector<PendingReference> waiting;
    {
        QMutexLocker lock(&g.mutex);
        // Ends the load group even if an error is raised below. Roots loaded so far are now found
        // only by searches over any group.
        ++g.group;
        // Works on a copy, because binding runs setters without the lock and changes the list.
        waiting = g.pending;
    }
    std::optional<PendingReference> first;
    for (PendingReference& p : waiting) {
        // Still waiting: a root of that name from an earlier load, if one is left.
        if (p.error.isEmpty()) {
            if (TComponent* root = findRoot(p.reference.section(QLatin1Char('.'), 0, 0), true)) {
                // The outcome is kept in both the copy and the list, so an entry that failed is
                // reported again by the next check without a new attempt here.
                p.error = bindPending(p, root);
                QMutexLocker lock(&g.mutex);
                for (auto it = g.pending.begin(); it != g.pending.end(); ++it) {
                    if (it->target != p.target || it->property != p.property)
                        continue;
                    if (p.error.isEmpty())
                        erasePending(g, it);
                    else
                        it->error = p.error;
                    break;
                }
                if (p.error.isEmpty())
                    continue;
            }
        }
        // Goes on after the first failure, so one bad reference does not keep the others from
        // being bound; only the first is raised.
        if (!first)
            first = p;
    }
    if (first)
        failPending(*first);
}

void CheckPendingReferences(const TComponent* holder)
{
    // Unlike the check over all holders, this one binds nothing and leaves the group as it is, so
    // a reference that is merely still waiting raises too. The entry is copied to raise after the
    // lock is released.
    std::optional<PendingReference> first;
    {
        GlobalRoots& g = globalRoots();
        QMutexLocker lock(&g.mutex);
        for (const PendingReference& p : g.pending)
            if (p.holder == holder) {
                first = p;
                break;
            }
    }
    if (first)
        failPending(*first);
}

int PendingReferenceCount()
{
    GlobalRoots& g = globalRoots();
    QMutexLocker lock(&g.mutex);
    // Counts entries that failed to bind as well as those still waiting.
    return int(g.pending.size());
}
