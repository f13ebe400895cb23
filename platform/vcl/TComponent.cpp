/*
 * Maintains the ownership tree and the free-notification links between components. Construction
 * with an owner goes through InsertComponent; destruction marks the subtree, tells the linked
 * components, deletes the owned ones from the last back and then leaves the owner. A
 * free-notification link is stored on both sides, so whichever component goes first can take
 * itself out of the other's list. Names are compared with the owner's other components both on
 * renaming and on insertion.
 */
#include "vcl/TComponent.h"

#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"

#include <algorithm>

VELMOR_REGISTER_CLASS(TComponent, c)
{
    c.Property("Tag", &TComponent::Tag, &TComponent::SetTag)
        .Property("Left", &TComponent::DesignLeft, &TComponent::SetDesignLeft)
        .Property("Top", &TComponent::DesignTop, &TComponent::SetDesignTop);
}

// Accepts ASCII letters, digits and underscores, with no digit in front: "Button1" passes,
// "1Button" and an empty text do not.
bool IsValidIdent(const QString& name)
{
    if (name.isEmpty())
        return false;
    auto alpha = [](QChar c) { return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_'); };
    if (!alpha(name[0]))
        return false;
    return std::all_of(name.begin(), name.end(), [&](QChar c) { return alpha(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')); });
}

TComponent::TComponent(TComponent* owner)
{
    // Only the TComponent part of the new object exists here, so an owner's Notification override
    // must not use it as its final class.
    if (owner)
        owner->InsertComponent(this);
}

TComponent::~TComponent()
{
    // Comes first so that the components notified below already see IsDestroying() on this one and
    // on what it owns.
    Destroying();
    // Tell everyone who asked; they drop their references to us.
    while (!m_freeNotifies.empty()) {
        TComponent* other = m_freeNotifies.back();
        // The link is removed from both sides before the call, so the loop shrinks the list and
        // the other component holds no link back.
        m_freeNotifies.pop_back();
        auto& theirs = other->m_freeNotifies;
        theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
        other->Notification(this, TOperation::opRemove);
    }
    DestroyComponents();
    if (m_owner)
        m_owner->RemoveComponent(this);
}

void TComponent::Destroying()
{
    // Also ends repeated calls: a derived destructor such as ~TControl has already marked the
    // subtree.
    if (m_state & csDestroying)
        return;
    m_state |= csDestroying;
    for (TComponent* c : m_components)
        c->Destroying();
}

void TComponent::DestroyComponents()
{
    while (!m_components.empty()) {
        TComponent* c = m_components.back();
        c->BeforeDestruction();
        // Clears the child's m_owner, so its destructor does not call RemoveComponent a second
        // time.
        RemoveComponent(c);
        delete c;
    }
}

void TComponent::Free()
{
    BeforeDestruction();
    delete this;
}

void TComponent::SetName(const QString& name)
{
    if (name == m_name)
        return;
    if (!name.isEmpty() && !IsValidIdent(name))
        throw EComponentError(QStringLiteral("'%1' is not a valid component name").arg(name));
    if (m_owner && !name.isEmpty()) {
        TComponent* other = m_owner->FindComponent(name);
        // The lookup ignores case and finds this component itself when only the case changes, as
        // from "button1" to "Button1"; that is allowed.
        if (other && other != this)
            throw EComponentError(QStringLiteral("A component named %1 already exists").arg(name));
    }
    m_name = name;
}

TComponent* TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_components[size_t(index)];
}

int TComponent::ComponentIndex() const
{
    if (!m_owner)
        return -1;
    const auto& list = m_owner->m_components;
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

TComponent* TComponent::FindComponent(const QString& name) const
{
    // Unnamed components are never found, so one owner can hold several of them.
    if (name.isEmpty())
        return nullptr;
    // Names differing in length never match; most differ so.
    for (TComponent* c : m_components)
        if (c->m_name.size() == name.size() && c->m_name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component)
{
    if (component->m_owner)
        component->m_owner->RemoveComponent(component);
    if (!component->m_name.isEmpty() && FindComponent(component->m_name))
        throw EComponentError(QStringLiteral("A component named %1 already exists").arg(component->m_name));
    m_components.push_back(component);
    component->m_owner = this;
    Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component)
{
    auto it = std::find(m_components.begin(), m_components.end(), component);
    if (it == m_components.end())
        return;
    // Sent while the component is still listed and owned. An override must not add or remove
    // components of this owner, because the iterator is used afterwards.
    Notification(component, TOperation::opRemove);
    m_components.erase(it);
    component->m_owner = nullptr;
}

void TComponent::FreeNotification(TComponent* component)
{
    if (!component || component == this)
        return;
    // Checking one side is enough, since links are added to and removed from both lists together.
    if (std::find(m_freeNotifies.begin(), m_freeNotifies.end(), component) == m_freeNotifies.end()) {
        m_freeNotifies.push_back(component);
        component->m_freeNotifies.push_back(this);
    }
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    m_freeNotifies.erase(std::remove(m_freeNotifies.begin(), m_freeNotifies.end(), component), m_freeNotifies.end());
    if (component)
        component->m_freeNotifies.erase(std::remove(component->m_freeNotifies.begin(), component->m_freeNotifies.end(), this),
                                        component->m_freeNotifies.end());
}

void TComponent::SetLoading(bool loading)
{
    if (loading)
        m_state |= csLoading;
    else
        m_state &= ~unsigned(csLoading);
}

void TComponent::Loaded()
{
    SetLoading(false);
}

void TComponent::Notification(TComponent*, TOperation)
{
}

void TComponent::SetParentComponent(TComponent*)
{
}
