/*
 * Ties one control to a column and row of a grid, with spans that let it cover several cells.
 */
#pragma once
// Which cell of a grid panel holds a control.
#include "vcl/TCollectionItem.h"

class TControl;

class TControlItem : public TCollectionItem {
    VELMOR_CLASS(TControlItem, TCollectionItem)
    explicit TControlItem(TCollection* collection);

    TControl* Control() const { return m_control; }
    void SetControl(TControl* c);
    int Column() const { return m_column; }
    void SetColumn(int v);
    int Row() const { return m_row; }
    void SetRow(int v);
    int ColumnSpan() const { return m_columnSpan; }
    void SetColumnSpan(int v);
    int RowSpan() const { return m_rowSpan; }
    void SetRowSpan(int v);

private:
    void changed();
    TControl* m_control = nullptr;
    // Column and row start at -1, below the first index of 0, so a new item names no cell yet.
    int m_column = -1, m_row = -1, m_columnSpan = 1, m_rowSpan = 1;
};
