#pragma once
// A class as resources see it: its name, parent, factory, properties and methods; and the
// process-wide registry of classes by name (vcl/ClassRegistry.h tells how classes register).
#include "vcl/TMethodInfo.h"
#include "vcl/TPropInfo.h"

#include <QString>

#include <vector>

class TCollection;
class TCollectionItem;
class TComponent;

class TMetaClass {
public:
    using ComponentFactory = TComponent* (*)(TComponent* owner);
    using ItemFactory = TCollectionItem* (*)(TCollection* collection);

    TMetaClass(QString name, const TMetaClass* parent, ComponentFactory componentFactory, ItemFactory itemFactory);
    TMetaClass(const TMetaClass&) = delete;
    TMetaClass& operator=(const TMetaClass&) = delete;

    const QString& ClassName() const { return m_name; }
    const TMetaClass* ClassParent() const { return m_parent; }
    bool InheritsFrom(const TMetaClass* ancestor) const;

    // Component classes with a public (TComponent* owner) constructor can be created by name.
    bool CanCreate() const { return m_componentFactory != nullptr; }
    // Raises EComponentError when the class has no component factory (abstract or not a component).
    TComponent* CreateComponent(TComponent* owner) const;
    TCollectionItem* CreateItem(TCollection* collection) const;

    // Case-insensitive, from this class up to TPersistent; nullptr when absent.
    const TPropInfo* FindProperty(const QString& name) const;
    const TMethodInfo* FindMethod(const QString& name) const;
    // Declared by this class itself, in registration order.
    const std::vector<TPropInfo>& OwnProperties() const { return m_properties; }
    const std::vector<TMethodInfo>& OwnMethods() const { return m_methods; }

    // For TClassBuilder. A second property or method of the same name in one class is a
    // programming error and aborts with a message.
    void AddProperty(TPropInfo info);
    void AddMethod(TMethodInfo info);

private:
    QString m_name;
    const TMetaClass* m_parent;
    ComponentFactory m_componentFactory;
    ItemFactory m_itemFactory;
    std::vector<TPropInfo> m_properties;
    std::vector<TMethodInfo> m_methods;
};

// The registry of classes that resources can name. Names compare without regard to case.
void RegisterClass(const TMetaClass* metaClass);
void UnRegisterClass(const TMetaClass* metaClass);
// nullptr when no class of that name is registered.
const TMetaClass* GetClass(const QString& name);
// Raises EClassNotFound "Class <name> not found".
const TMetaClass* FindClass(const QString& name);
