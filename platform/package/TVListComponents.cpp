/*
 * Holds borrowed pointers to components and relies on free notifications to learn when one is
 * destroyed. Storing a component registers the list with it, and taking out its last entry
 * withdraws that registration through release. The same component may sit in several entries, so
 * release searches the list first and must run after the entry is gone.
 */
#include "package/TVListComponents.h"

#include "rtl/Exception.h"

#include <algorithm>

TVListComponents* gRntmComps = nullptr;

VELMOR_REGISTER_CLASS(TVListComponents, c)
{
}

TVListComponents::TVListComponents(TComponent* owner) : TComponent(owner)
{
}

TVListComponents::~TVListComponents()
{
    Clear();
}

void TVListComponents::check(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

int TVListComponents::Add(TComponent* component)
{
    m_items.push_back(component);
    if (component)
        component->FreeNotification(this);
    return Count() - 1;
}

TComponent* TVListComponents::Items(int index) const
{
    check(index);
    return m_items[std::size_t(index)];
}

void TVListComponents::SetItems(int index, TComponent* component)
{
    check(index);
    TComponent* old = m_items[std::size_t(index)];
    m_items[std::size_t(index)] = component;
    if (component)
        component->FreeNotification(this);
    // Storing the component an entry already holds keeps the watch; another entry may still hold
    // the old one, which release checks.
    if (old && old != component)
        release(old);
}

int TVListComponents::IndexOf(const TComponent* component) const
{
    const auto it = std::find(m_items.begin(), m_items.end(), component);
    return it == m_items.end() ? -1 : int(it - m_items.begin());
}

void TVListComponents::Delete(int index)
{
    check(index);
    TComponent* old = m_items[std::size_t(index)];
    m_items.erase(m_items.begin() + index);
    if (old)
        release(old);
}

void TVListComponents::Clear()
{
    std::vector<TComponent*> items;
    items.swap(m_items);
    // The swap has emptied m_items, so IndexOf finds nothing and each non-null component loses its
    // registration.
    for (TComponent* c : items)
        if (c && IndexOf(c) < 0)
            c->RemoveFreeNotification(this);
}

// Stops watching component once no entry holds it.
void TVListComponents::release(TComponent* component)
{
    if (IndexOf(component) < 0)
        component->RemoveFreeNotification(this);
}

void TVListComponents::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // Replaces every entry of a component that was added more than once.
    if (operation == TOperation::opRemove)
        std::replace(m_items.begin(), m_items.end(), component, static_cast<TComponent*>(nullptr));
}
