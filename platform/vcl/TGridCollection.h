#pragma once
// A collection that tells its grid panel about every change (items added, removed, edited).
#include "vcl/TCollection.h"

#include <functional>

class TGridCollection : public TCollection {
    VELMOR_CLASS(TGridCollection, TCollection)
    explicit TGridCollection(const TMetaClass* itemClass) : TCollection(itemClass) {}

    std::function<void()> OnChange;
    void Changed()
    {
        if (OnChange)
            OnChange();
    }

protected:
    void Notify(TCollectionItem*, bool) override { Changed(); }
};
