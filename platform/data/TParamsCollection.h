#pragma once
// The resource face of a TParams: `Params = < item DataType = ftSmallint Name = 'CODEMPR'
// ParamType = ptUnknown end >`. Item i is parameter i of the target, so items read after the
// SQL text (whose parsing already made the parameters) describe those parameters rather than
// add new ones. A dataset exposing Params owns one of these beside its TParams.
#include "vcl/TCollection.h"

class TParams;

class TParamsCollection : public TCollection {
    VELMOR_CLASS(TParamsCollection, TCollection)
    explicit TParamsCollection(TParams& target);

    TParams& Target() const { return m_target; }

protected:
    void Notify(TCollectionItem* item, bool added) override;

private:
    TParams& m_target;
};
