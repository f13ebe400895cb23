#pragma once
// One parameter as a resource declares it in a client dataset's `Params` collection:
//     Params = < item DataType = ftSmallint Name = 'PSM_COD_EMPR' ParamType = ptInput end >
// The dataset turns the items into its TParams when loading ends.
#include "data/DataTypes.h"
#include "vcl/TCollectionItem.h"

#include <QString>

class TParamItem : public TCollectionItem {
    VELMOR_CLASS(TParamItem, TCollectionItem)
    explicit TParamItem(TCollection* collection) : TCollectionItem(collection) {}

    const QString& Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    TFieldType DataType() const { return m_dataType; }
    void SetDataType(TFieldType type) { m_dataType = type; }
    TParamType ParamType() const { return m_paramType; }
    void SetParamType(TParamType kind) { m_paramType = kind; }

private:
    QString m_name;
    TFieldType m_dataType = ftUnknown;
    TParamType m_paramType = ptUnknown;
};
