#pragma once
// One `item … end` of a dataset's Params collection in a resource; it writes through to the
// dataset's TParams entry at the same position.
#include "data/DataTypes.h"
#include "vcl/TCollectionItem.h"

class TParam;

class TParamItem : public TCollectionItem {
    VELMOR_CLASS(TParamItem, TCollectionItem)
    explicit TParamItem(TCollection* collection);

    QString Name() const;
    void SetName(const QString& name);
    TFieldType DataType() const;
    void SetDataType(TFieldType type);
    TParamType ParamType() const;
    void SetParamType(TParamType kind);

    TParam& Param() const;
};
