#pragma once
// A panel that lays its children out in a grid of columns and rows (absolute sizes in pixels
// first, then percentages of what is left). A child fills its cell when aligned alClient;
// otherwise its anchors place it (left/top by default, both sides stretch it, neither centres).
// A child named in no ControlCollection item takes the next free cell.
#include "vcl/TPanel.h"

#include <memory>
#include <vector>

class TGridCollection;
class TCellItem;
class TControlItem;

class TGridPanel : public TPanel {
    VELMOR_CLASS(TGridPanel, TPanel)
    explicit TGridPanel(TComponent* owner);
    ~TGridPanel() override;

    TGridCollection* ColumnCollection() const { return m_columns.get(); }
    TGridCollection* RowCollection() const { return m_rows.get(); }
    TGridCollection* ControlCollection() const { return m_controls.get(); }

    // The cells' pixel sizes for the current client area.
    std::vector<int> ColumnWidths() const;
    std::vector<int> RowHeights() const;

    void LayoutCells();
    void Realign() override { LayoutCells(); }

protected:
    void BoundsChanged() override;
    void Loaded() override;
    void ControlInserted(TControl* control) override;
    void ControlRemoved(TControl* control) override;

private:
    std::vector<int> sizes(const TGridCollection* cells, int total) const;

    std::unique_ptr<TGridCollection> m_columns, m_rows, m_controls;
    bool m_laying = false;
};
