/*
 * Keeps a collection of items in step with the parameters of a TParams, matching them by index.
 * Adding an item claims or appends a parameter, and removing one drops it. Items hold no pointer
 * to their parameter: each access looks it up again, and their own fields serve when there is
 * none.
 */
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
        // With two parameters already parsed, items 0 and 1 describe those, and item 2 appends a
        // third.
        if (item->Index() >= m_target.Count())
            m_target.Add(QString(), ftUnknown, ptUnknown);
    } else if (item->Index() < m_target.Count()) {
        m_target.Remove(item->Index());
    }
}

TParamItem::TParamItem(TCollection* collection) : TCollectionItem(collection) {}

TParam* TParamItem::Param() const
{
    auto* params = dynamic_cast<TParamsCollection*>(Collection());
    return params && Index() < params->Target().Count() ? &params->Target().Items(Index()) : nullptr;
}

QString TParamItem::Name() const { return Param() ? Param()->Name() : m_name; }
TFieldType TParamItem::DataType() const { return Param() ? Param()->DataType() : m_dataType; }
TParamType TParamItem::ParamType() const { return Param() ? Param()->ParamType() : m_paramType; }

void TParamItem::SetName(const QString& name)
{
    // Stored in the item too, because Name() reads this copy while no parameter matches.
    m_name = name;
    if (TParam* p = Param())
        p->SetName(name);
}

void TParamItem::SetDataType(TFieldType type)
{
    m_dataType = type;
    if (TParam* p = Param())
        p->SetDataType(type);
}

void TParamItem::SetParamType(TParamType kind)
{
    m_paramType = kind;
    if (TParam* p = Param())
        p->SetParamType(kind);
}
