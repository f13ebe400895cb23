#include "data/TParamsCollection.h"

#include "data/TParamItem.h"
#include "data/TParams.h"

TParamsCollection::TParamsCollection(TParams& target)
    : TCollection(TParamItem::StaticClass()), m_target(target)
{
}

void TParamsCollection::Notify(TCollectionItem* item, bool added)
{
    TCollection::Notify(item, added);
    if (added) {
        if (item->Index() >= m_target.Count())
            m_target.Add(QString(), ftUnknown, ptUnknown);
    } else if (item->Index() < m_target.Count()) {
        m_target.Remove(item->Index());
    }
}

TParamItem::TParamItem(TCollection* collection) : TCollectionItem(collection) {}

TParam& TParamItem::Param() const
{
    return static_cast<TParamsCollection*>(Collection())->Target().Items(Index());
}

QString TParamItem::Name() const { return Param().Name(); }
void TParamItem::SetName(const QString& name) { Param().SetName(name); }
TFieldType TParamItem::DataType() const { return Param().DataType(); }
void TParamItem::SetDataType(TFieldType type) { Param().SetDataType(type); }
TParamType TParamItem::ParamType() const { return Param().ParamType(); }
void TParamItem::SetParamType(TParamType kind) { Param().SetParamType(kind); }
