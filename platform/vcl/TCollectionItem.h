#pragma once
// One element of a TCollection (a grid column, a panel's row). The collection owns it: the
// constructor appends it, the destructor takes it out again.
#include "vcl/TPersistent.h"

class TCollection;

class TCollectionItem : public TPersistent {
    VELMOR_CLASS(TCollectionItem, TPersistent)
    explicit TCollectionItem(TCollection* collection);
    ~TCollectionItem() override;

    TCollection* Collection() const { return m_collection; }
    int Index() const;

private:
    friend class TCollection;
    TCollection* m_collection = nullptr;
};
