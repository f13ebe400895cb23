/*
 * Keeps column descriptions in insertion order and finds them by a linear scan that ignores case;
 * Add uses the same scan to refuse duplicates.
 */
#include "data/TFieldDefs.h"

#include "rtl/Exception.h"

TFieldDef& TFieldDefs::Add(const QString& name, TFieldType type, int size, bool required)
{
    if (IndexOf(name) >= 0)
        throw EDatabaseError(QStringLiteral("Duplicate name '%1' in TFieldDefs").arg(name));
    m_defs.emplace_back(name, type, size, required);
    // Points into the vector, so a later Add may reallocate and leave this reference dangling.
    // Pointers from Find have the same limit.
    return m_defs.back();
}

const TFieldDef& TFieldDefs::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_defs[size_t(index)];
}

TFieldDef& TFieldDefs::Items(int index)
{
    return const_cast<TFieldDef&>(static_cast<const TFieldDefs*>(this)->Items(index));
}

int TFieldDefs::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < m_defs.size(); ++i)
        if (m_defs[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

const TFieldDef* TFieldDefs::Find(const QString& name) const
{
    int i = IndexOf(name);
    return i < 0 ? nullptr : &m_defs[size_t(i)];
}
