#pragma once
// The rows of an open dataset: one flat block of values, ColumnCount() per row, in the order of
// the dataset's field definitions. Rows are only appended; a dataset deletes a row by dropping it
// from its order, so a row's index (its bookmark) stays valid while the dataset is open.
#include "rtl/Variant.h"

#include <vector>

class RecordStore {
public:
    // Clears the rows and fixes the row width.
    void Reset(int columns);
    void Clear() { m_cells.clear(); }
    void Reserve(int rows) { m_cells.reserve(size_t(rows) * size_t(m_columns)); }

    int ColumnCount() const { return m_columns; }
    int RowCount() const { return m_columns == 0 ? 0 : int(m_cells.size() / size_t(m_columns)); }

    // A new row of Empty values (Empty reads as null), returned for filling; the pointer holds
    // until the next append.
    Variant* AppendRow();
    // values.size() must equal ColumnCount(); raises EDatabaseError otherwise. Returns the row index.
    int AppendRow(std::vector<Variant>&& values);
    int AppendRow(const std::vector<Variant>& values);

    const Variant* Row(int row) const { return m_cells.data() + size_t(row) * size_t(m_columns); }
    Variant* Row(int row) { return m_cells.data() + size_t(row) * size_t(m_columns); }
    const Variant& Value(int row, int column) const { return Row(row)[column]; }
    Variant& Value(int row, int column) { return Row(row)[column]; }

private:
    int m_columns = 0;
    std::vector<Variant> m_cells;
};
