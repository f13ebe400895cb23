/*
 * Keeps a collection's list in step with the lifetimes of its items: an item appends itself when
 * constructed and erases itself when destroyed, so Add only has to create one, and Delete and
 * Clear only have to delete. Notify is told of both changes while the item is in the list.
 */
#include "vcl/TCollection.h"

#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/TCollectionItem.h"

#include <algorithm>

VELMOR_REGISTER_CLASS(TCollection, c) {}

TCollection::TCollection(const TMetaClass* itemClass) : m_itemClass(itemClass)
{
    if (!itemClass || !itemClass->InheritsFrom(TCollectionItem::StaticClass()))
        throw EComponentError(QStringLiteral("A collection's item class must derive from TCollectionItem"));
}

TCollection::~TCollection()
{
    Clear();
}

TCollectionItem* TCollection::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_items[size_t(index)];
}

TCollectionItem* TCollection::Add()
{
    return m_itemClass->CreateItem(this);
}

void TCollection::Delete(int index)
{
    delete Items(index);
}

void TCollection::Clear()
{
    // Each deleted item erases itself from m_items, which is what ends the loop. When ~TCollection
    // calls this, a derived class's Notify override is no longer reached.
    while (!m_items.empty())
        delete m_items.back();
}

void TCollection::Notify(TCollectionItem*, bool)
{
}

VELMOR_REGISTER_CLASS(TCollectionItem, c) {}

TCollectionItem::TCollectionItem(TCollection* collection) : m_collection(collection)
{
    if (collection) {
        collection->m_items.push_back(this);
        collection->Notify(this, true);
    }
}

TCollectionItem::~TCollectionItem()
{
    if (m_collection) {
        // Sent before the erase, so Index() still gives the item's position.
        m_collection->Notify(this, false);
        auto& items = m_collection->m_items;
        items.erase(std::remove(items.begin(), items.end(), this), items.end());
    }
}

int TCollectionItem::Index() const
{
    if (!m_collection)
        return -1;
    const auto& items = m_collection->m_items;
    return int(std::find(items.begin(), items.end(), this) - items.begin());
}
