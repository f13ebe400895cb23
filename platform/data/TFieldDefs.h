#pragma once
// The ordered column descriptions of a dataset; the column index is the position in a
// RecordStore row. Names are matched without regard to case.
#include "data/TFieldDef.h"

#include <vector>

class TFieldDefs {
public:
    // Raises EDatabaseError "Duplicate name '%s' in TFieldDefs" for a name already present.
    TFieldDef& Add(const QString& name, TFieldType type, int size = 0, bool required = false);
    void Clear() { m_defs.clear(); }
    int Count() const { return int(m_defs.size()); }
    // Raises EListError "List index out of bounds (%d)".
    const TFieldDef& Items(int index) const;
    TFieldDef& Items(int index);
    const TFieldDef& operator[](int index) const { return Items(index); }
    int IndexOf(const QString& name) const;   // -1 when absent
    const TFieldDef* Find(const QString& name) const;
    auto begin() const { return m_defs.begin(); }
    auto end() const { return m_defs.end(); }

private:
    std::vector<TFieldDef> m_defs;
};
