#pragma once
// An owned, ordered list of items of one class; resources fill it with `< item … end >`.
// Freeing the collection frees its items.
#include "vcl/TPersistent.h"

#include <vector>

class TCollectionItem;

class TCollection : public TPersistent {
    VELMOR_CLASS(TCollection, TPersistent)
    // itemClass: TCollectionItem or a descendant registered with VELMOR_REGISTER_CLASS.
    explicit TCollection(const TMetaClass* itemClass);
    ~TCollection() override;

    const TMetaClass* ItemClass() const { return m_itemClass; }
    int Count() const { return int(m_items.size()); }
    // Raises EListError outside 0..Count()-1.
    TCollectionItem* Items(int index) const;
    template <class T> T* ItemsAs(int index) const { return static_cast<T*>(Items(index)); }
    // A new item of ItemClass() at the end.
    TCollectionItem* Add();
    void Delete(int index);
    void Clear();

protected:
    // After an item was added or is about to be removed.
    virtual void Notify(TCollectionItem* item, bool added);

private:
    friend class TCollectionItem;
    const TMetaClass* m_itemClass;
    std::vector<TCollectionItem*> m_items;
};
