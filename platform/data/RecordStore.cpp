/*
 * Appends rows to one flat vector of cells; a row's index follows from the cell count divided by
 * the row width.
 */
#include "data/RecordStore.h"

#include "rtl/Exception.h"

void RecordStore::Reset(int columns)
{
    m_cells.clear();
    m_columns = columns;
}

Variant* RecordStore::AppendRow()
{
    m_cells.resize(m_cells.size() + size_t(m_columns));
    return Row(RowCount() - 1);
}

int RecordStore::AppendRow(std::vector<Variant>&& values)
{
    if (int(values.size()) != m_columns)
        throw EDatabaseError(QStringLiteral("A row of %1 values does not fit %2 columns")
                                 .arg(values.size()).arg(m_columns));
    for (Variant& v : values)
        m_cells.push_back(std::move(v));
    return RowCount() - 1;
}

int RecordStore::AppendRow(const std::vector<Variant>& values)
{
    std::vector<Variant> copy = values;
    // std::move is needed to select the moving overload; without it this method would call itself
    // without end.
    return AppendRow(std::move(copy));
}
