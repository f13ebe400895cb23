/*
 * Caches the field found by name and fires OnDataChange after link events, resolving the name
 * again when the name, layout or active state changes.
 */
#include "data/TFieldDataLink.h"

#include "data/TDataSet.h"
#include "data/TField.h"

void TFieldDataLink::SetFieldName(const QString& name)
{
    if (name == m_fieldName)
        return;
    m_fieldName = name;
    updateField();
    changed();
}

void TFieldDataLink::updateField()
{
    // Cleared first, so a FieldByName error for an unknown name leaves no stale pointer behind.
    m_field = nullptr;
    if (Active() && !m_fieldName.isEmpty())
        m_field = DataSet()->FieldByName(m_fieldName);
}

void TFieldDataLink::changed()
{
    if (OnDataChange)
        OnDataChange();
}

void TFieldDataLink::ActiveChanged()
{
    updateField();
    changed();
}

void TFieldDataLink::DataSetChanged()
{
    if (!m_field || !Active())
        updateField();
    changed();
}

void TFieldDataLink::RecordChanged(TField* field)
{
    // A null field counts as a change to whichever field is linked.
    if (!field || field == m_field)
        changed();
}

void TFieldDataLink::LayoutChanged()
{
    updateField();
    changed();
}
