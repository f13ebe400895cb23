/*
 * Holds the ordered field list and two name caches built from it. Adding, removing or clearing
 * only marks the caches stale, and the next FindField rebuilds them, so a batch of changes costs
 * one rebuild.
 */
#include "data/TFields.h"

#include "data/TDataSet.h"
#include "data/TField.h"
#include "rtl/Exception.h"

#include <algorithm>

TField* TFields::Fields(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_fields[size_t(index)];
}

void TFields::rehash() const
{
    m_byName.clear();
    m_exact.clear();
    // The first of two same-named fields wins, as a linear search would find it.
    for (auto it = m_fields.rbegin(); it != m_fields.rend(); ++it)
        m_byName.insert((*it)->FieldName().toUpper(), *it);
    // Only the winner of each case-insensitive name enters the exact cache. With fields "ID" then
    // "id", a search for "id" misses here, falls back to the upper-cased cache and still finds the
    // first field.
    for (TField* f : m_fields)
        if (m_byName.value(f->FieldName().toUpper()) == f)
            m_exact.insert(f->FieldName(), f);
    m_hashValid = true;
}

TField* TFields::FindField(const QString& name) const
{
    if (!m_hashValid)
        rehash();
    if (TField* f = m_exact.value(name, nullptr))
        return f;
    return m_byName.value(name.toUpper(), nullptr);
}

TField* TFields::FieldByName(const QString& name) const
{
    if (TField* f = FindField(name))
        return f;
    throw EDatabaseError(m_dataSet->ErrorPrefix() + QStringLiteral("Field '%1' not found").arg(name));
}

int TFields::IndexOf(const TField* field) const
{
    auto it = std::find(m_fields.begin(), m_fields.end(), field);
    return it == m_fields.end() ? -1 : int(it - m_fields.begin());
}

void TFields::add(TField* field)
{
    m_fields.push_back(field);
    m_hashValid = false;
}

void TFields::remove(TField* field)
{
    // Removing a field that is not in the list changes nothing.
    m_fields.erase(std::remove(m_fields.begin(), m_fields.end(), field), m_fields.end());
    m_hashValid = false;
}

void TFields::clear()
{
    m_fields.clear();
    m_hashValid = false;
}
