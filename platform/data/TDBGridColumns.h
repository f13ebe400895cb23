#pragma once
// The columns of a data grid. Without columns of its own the grid shows every visible field.
#include "vcl/TCollection.h"

class TColumn;
class TDBGrid;

class TDBGridColumns : public TCollection {
    VELMOR_CLASS(TDBGridColumns, TCollection)
    explicit TDBGridColumns(TDBGrid* grid);

    TDBGrid* Grid() const { return m_grid; }
    TColumn* Add();
    TColumn* Items(int index) const;

protected:
    void Notify(TCollectionItem* item, bool added) override;

private:
    TDBGrid* m_grid;
};
