#pragma once
// One `item … end` of a dataset's Params collection in a resource. In a TParamsCollection it
// writes through to the dataset's TParams entry at the same position; in any other collection
// it keeps the values itself for its dataset to read.
#include "data/DataTypes.h"
#include "vcl/TCollectionItem.h"

#include <QString>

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

    // The parameter it describes; nullptr outside a TParamsCollection.
    TParam* Param() const;

private:
    QString m_name;
    TFieldType m_dataType = ftUnknown;
    TParamType m_paramType = ptUnknown;
};
