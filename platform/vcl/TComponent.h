#pragma once
// The root of the component tree. An owner frees what it owns, in reverse order of creation;
// a component being freed leaves its owner and tells everyone that asked for free notification.
#include "vcl/TPersistent.h"

#include <QString>
#include <functional>
#include <vector>

class TComponent;

// The plain event: the component that fired it.
using TNotifyEvent = std::function<void(TComponent* Sender)>;

enum class TOperation { opInsert, opRemove };

enum TComponentStateFlag : unsigned {
    csLoading = 1u << 0,
    csDestroying = 1u << 1,
    csReading = 1u << 2,
    csDesigning = 1u << 3,
};

class TComponent : public TPersistent {
    VELMOR_CLASS(TComponent, TPersistent)
    explicit TComponent(TComponent* owner);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    // ClassName() (the platform class name, "TForm") and ClassType() come from VELMOR_CLASS.

    const QString& Name() const { return m_name; }
    // Raises EComponentError for an invalid identifier or a name its owner already holds.
    virtual void SetName(const QString& name);

    TComponent* Owner() const { return m_owner; }
    int ComponentCount() const { return int(m_components.size()); }
    TComponent* Components(int index) const;
    int ComponentIndex() const;
    // Case-insensitive lookup among the owned components; nullptr when absent.
    TComponent* FindComponent(const QString& name) const;

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    // Ask to be told (Notification with opRemove) when component is freed.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    // Where a non-visual component sits on its form or data module in the designer; resources
    // carry it as `Left` and `Top`, which controls replace with their own geometry.
    int DesignLeft() const { return m_designLeft; }
    int DesignTop() const { return m_designTop; }
    void SetDesignLeft(int left) { m_designLeft = left; }
    void SetDesignTop(int top) { m_designTop = top; }
    unsigned ComponentState() const { return m_state; }
    bool IsLoading() const { return (m_state & csLoading) != 0; }
    bool IsDestroying() const { return (m_state & csDestroying) != 0; }
    void SetLoading(bool loading);

    // Called once after the component and everything it owns were read from a resource.
    virtual void Loaded();

    // The resource reader calls SetParentComponent with the component whose block encloses this
    // one in the resource (the root for top-level children): controls take it as their parent
    // window, other components ignore it. GetParentComponent gives it back (nullptr: none).
    virtual void SetParentComponent(TComponent* parent);
    virtual TComponent* GetParentComponent() const { return nullptr; }
    // The owner of the components a resource declares inside this one's block (and deeper),
    // or nullptr for the resource's root. A report template returns itself, so the names of
    // its pages, bands and views are unique within the template, not within the data module.
    virtual TComponent* OwnerOfReadChildren() { return nullptr; }

    // Frees the owned components (last first); the owner stays.
    void DestroyComponents();

    // Runs just before the component is deleted, while the whole object still exists (its
    // destructor runs after the derived parts are gone). Free and the owner call it.
    virtual void BeforeDestruction() {}
    // Frees the component as its owner would: BeforeDestruction, then delete.
    void Free();

protected:
    virtual void Notification(TComponent* component, TOperation operation);
    // Marks this component and everything it owns as being destroyed.
    void Destroying();

private:
    void notifyAll(TComponent* freed);

    QString m_name;
    TComponent* m_owner = nullptr;
    std::vector<TComponent*> m_components;     // owned, in creation order
    std::vector<TComponent*> m_freeNotifies;   // both sides are told when either goes
    int m_tag = 0;
    int m_designLeft = 0;
    int m_designTop = 0;
    unsigned m_state = 0;
};

// Whether text is a valid component name (a Pascal identifier).
bool IsValidIdent(const QString& name);
