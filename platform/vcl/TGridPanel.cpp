/*
 * Divides a panel's client area into columns and rows and sets the bounds of its child controls
 * from the cells they occupy. The setters of cell and control items store a value and then notify
 * their collection, whose OnChange handler calls LayoutCells on the owning panel. LayoutCells has
 * sizes() turn both cell collections into pixels, gives children named by an item their cells,
 * fills free cells with the remaining children, and applies the bounds at the end. The m_laying
 * flag keeps one layout from starting inside another, and layouts requested during loading are
 * dropped until Loaded runs one.
 */
#include "vcl/TGridPanel.h"

#include "rtl/Exception.h"
#include "vcl/TCellItem.h"
#include "vcl/TControlItem.h"
#include "vcl/TGridCollection.h"

#include <QPointer>
#include <cmath>
#include <set>

namespace {
const TEnumInfo kSizeStyle{QStringLiteral("TSizeStyle"),
                           {{QStringLiteral("ssAbsolute"), 0}, {QStringLiteral("ssPercent"), 1},
                            {QStringLiteral("ssAuto"), 2}}};

// An item being made or freed is told to the collection while only its base part exists;
// such an item is no cell yet (or any more).
TCellItem* cellAt(const TCollection* cells, int i)
{
    return dynamic_cast<TCellItem*>(cells->Items(i));
}

void changedIn(TCollection* c)
{
    // An item with no collection, or in a collection of another kind, gives null here and is
    // changed without notifying a panel.
    if (auto* g = dynamic_cast<TGridCollection*>(c))
        g->Changed();
}
} // namespace

VELMOR_REGISTER_CLASS(TGridCollection, c)
{
}

VELMOR_REGISTER_CLASS(TCellItem, c)
{
    c.Enum("SizeStyle", &TCellItem::SizeStyle, &TCellItem::SetSizeStyle, kSizeStyle);
    c.Property("Value", &TCellItem::Value, &TCellItem::SetValue);
}

TCellItem::TCellItem(TCollection* collection) : TCollectionItem(collection)
{
}

void TCellItem::SetSizeStyle(TSizeStyle v)
{
    m_sizeStyle = v;
    changedIn(Collection());
}

void TCellItem::SetValue(double v)
{
    // Checked before the store, so a refused value leaves the old size in place and starts no
    // layout.
    if (v < 0)
        throw EInvalidOperation(QStringLiteral("A cell size cannot be negative (%1)").arg(v));
    m_value = v;
    changedIn(Collection());
}

VELMOR_REGISTER_CLASS(TControlItem, c)
{
    c.Property("Control", &TControlItem::Control, &TControlItem::SetControl);
    c.Property("Column", &TControlItem::Column, &TControlItem::SetColumn);
    c.Property("Row", &TControlItem::Row, &TControlItem::SetRow);
    c.Property("ColumnSpan", &TControlItem::ColumnSpan, &TControlItem::SetColumnSpan);
    c.Property("RowSpan", &TControlItem::RowSpan, &TControlItem::SetRowSpan);
}

TControlItem::TControlItem(TCollection* collection) : TCollectionItem(collection)
{
}

void TControlItem::changed()
{
    changedIn(Collection());
}

void TControlItem::SetControl(TControl* c)
{
    // The item only refers to the control and does not own it; ControlRemoved clears the pointer
    // when the control leaves the panel.
    m_control = c;
    changed();
}

void TControlItem::SetColumn(int v)
{
    // A negative column is accepted here, but LayoutCells then ignores the item and treats its
    // control as unnamed.
    m_column = v;
    changed();
}

void TControlItem::SetRow(int v)
{
    m_row = v;
    changed();
}

void TControlItem::SetColumnSpan(int v)
{
    if (v < 1)
        throw EInvalidOperation(QStringLiteral("ColumnSpan must be at least 1 (%1)").arg(v));
    m_columnSpan = v;
    changed();
}

void TControlItem::SetRowSpan(int v)
{
    if (v < 1)
        throw EInvalidOperation(QStringLiteral("RowSpan must be at least 1 (%1)").arg(v));
    m_rowSpan = v;
    changed();
}

VELMOR_REGISTER_CLASS(TGridPanel, c)
{
    c.Object("ColumnCollection", &TGridPanel::ColumnCollection);
    c.Object("RowCollection", &TGridPanel::RowCollection);
    c.Object("ControlCollection", &TGridPanel::ControlCollection);
}

TGridPanel::TGridPanel(TComponent* owner)
    : TPanel(owner), m_columns(std::make_unique<TGridCollection>(TCellItem::StaticClass())),
      m_rows(std::make_unique<TGridCollection>(TCellItem::StaticClass())),
      m_controls(std::make_unique<TGridCollection>(TControlItem::StaticClass()))
{
    // Two columns and two rows of half each, as a new grid panel has.
    for (TGridCollection* c : {m_columns.get(), m_rows.get()})
        for (int i = 0; i < 2; ++i)
            static_cast<TCellItem*>(c->Add())->SetValue(50);
    // The handlers are attached only after the starting cells are added, so building those
    // triggers no layout on a panel still under construction.
    for (TGridCollection* c : {m_columns.get(), m_rows.get(), m_controls.get()})
        c->OnChange = [this] { LayoutCells(); };
}

TGridPanel::~TGridPanel()
{
    // The collections outlive this body, and a change reported from then on would lay out a
    // half-destroyed panel. With the handler empty, Changed does nothing.
    for (TGridCollection* c : {m_columns.get(), m_rows.get(), m_controls.get()})
        c->OnChange = nullptr;
}

std::vector<int> TGridPanel::sizes(const TGridCollection* cells, int total) const
{
    const int n = cells->Count();
    std::vector<int> out(size_t(n), 0);
    double percentSum = 0;
    int fixed = 0;
    for (int i = 0; i < n; ++i) {
        auto* c = cellAt(cells, i);
        if (!c)
            continue;
        if (c->SizeStyle() == TSizeStyle::ssPercent)
            percentSum += c->Value();
        else {
            // The rounded size is what gets summed, so the space left for percentages is counted
            // in the whole pixels really handed out.
            out[size_t(i)] = int(std::lround(c->Value()));
            fixed += out[size_t(i)];
        }
    }
    // Percentages share what the fixed cells leave, in proportion to their values; the
    // last one takes the rounding remainder so the cells fill the panel exactly.
    const int left = std::max(0, total - fixed);
    int given = 0, last = -1;
    for (int i = 0; i < n; ++i) {
        auto* c = cellAt(cells, i);
        if (!c || c->SizeStyle() != TSizeStyle::ssPercent)
            continue;
        // Values are weights and need not add up to 100. With a total of 100, a fixed cell of 20
        // and three cells of value 50, left is 80 and each gets floor(80 * 50 / 150) = 26; the
        // last then gains 80 - 78 = 2 and becomes 28. If the fixed cells exceed the total, left is
        // 0 and percentage cells collapse to 0.
        out[size_t(i)] = percentSum > 0 ? int(std::floor(left * c->Value() / percentSum)) : 0;
        given += out[size_t(i)];
        last = i;
    }
    if (last >= 0 && percentSum > 0)
        out[size_t(last)] += left - given;
    return out;
}

std::vector<int> TGridPanel::ColumnWidths() const
{
    int l = 0, t = 0, w = ClientWidth(), h = ClientHeight();
    AdjustClientRect(l, t, w, h);
    return sizes(m_columns.get(), w);
}

std::vector<int> TGridPanel::RowHeights() const
{
    int l = 0, t = 0, w = ClientWidth(), h = ClientHeight();
    AdjustClientRect(l, t, w, h);
    return sizes(m_rows.get(), h);
}

void TGridPanel::LayoutCells()
{
    // SetBounds and the item setters can lead back here, hence the m_laying test.
    if (m_laying || IsLoading() || IsDestroying() || !m_controls)
        return;
    m_laying = true;
    int l = 0, t = 0, w = ClientWidth(), h = ClientHeight();
    AdjustClientRect(l, t, w, h);
    const std::vector<int> cols = sizes(m_columns.get(), w), rows = sizes(m_rows.get(), h);
    const int nc = int(cols.size()), nr = int(rows.size());
    // Spans are cut at the grid's edge: with widths 30, 40, 30, column 1 and span 5 give x = l +
    // 30 and a width of 70. A start column past the last one gives the right edge and width 0.
    auto cellRect = [&](int col, int row, int cs, int rs, int& x, int& y, int& cw, int& ch) {
        x = l;
        y = t;
        for (int i = 0; i < col && i < nc; ++i)
            x += cols[size_t(i)];
        for (int i = 0; i < row && i < nr; ++i)
            y += rows[size_t(i)];
        cw = 0;
        ch = 0;
        for (int i = col; i < col + cs && i < nc; ++i)
            cw += cols[size_t(i)];
        for (int i = row; i < row + rs && i < nr; ++i)
            ch += rows[size_t(i)];
    };
    // Named children claim their cells in a first pass, so an unnamed child cannot take a cell
    // that a later item asks for.
    std::set<std::pair<int, int>> taken;
    std::vector<std::tuple<TControl*, int, int, int, int>> placed;
    std::set<TControl*> named;
    for (int i = 0; i < m_controls->Count(); ++i) {
        auto* item = dynamic_cast<TControlItem*>(m_controls->Items(i));
        if (!item || !item->Control() || item->Control()->Parent() != this || item->Column() < 0 || item->Row() < 0)
            continue;
        named.insert(item->Control());
        taken.insert({item->Column(), item->Row()});
        placed.emplace_back(item->Control(), item->Column(), item->Row(), item->ColumnSpan(), item->RowSpan());
    }
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (named.count(c))
            continue;
        // The next free cell, row by row.
        for (int cell = 0; cell < nc * nr; ++cell) {
            // With 3 columns, cell 4 is column 1, row 1. The insert succeeds only for a free cell,
            // and when none is left the child keeps its present bounds. An empty grid never enters
            // the loop, so nc is not 0 here.
            const int col = cell % nc, row = cell / nc;
            if (taken.insert({col, row}).second) {
                placed.emplace_back(c, col, row, 1, 1);
                break;
            }
        }
    }
    for (auto& [c, col, row, cs, rs] : placed) {
        int x, y, cw, ch;
        cellRect(col, row, cs, rs, x, y, cw, ch);
        // Starting from the present bounds keeps the child's own size along a direction that is
        // not stretched. For a cell at x = 100 that is 80 wide, a child 30 wide lands at 150 when
        // anchored right only and at 125 when centred.
        int cl = c->Left(), ct = c->Top(), cwid = c->Width(), chei = c->Height();
        const TAnchors a = c->Anchors();
        if (c->Align() == TAlign::alClient) {
            cl = x;
            ct = y;
            cwid = cw;
            chei = ch;
        } else {
            if ((a & akLeft) && (a & akRight)) {
                cl = x;
                cwid = cw;
            } else if (a & akRight) {
                cl = x + cw - cwid;
            } else if (a & akLeft) {
                cl = x;
            } else {
                cl = x + (cw - cwid) / 2;
            }
            if ((a & akTop) && (a & akBottom)) {
                ct = y;
                chei = ch;
            } else if (a & akBottom) {
                ct = y + ch - chei;
            } else if (a & akTop) {
                ct = y;
            } else {
                ct = y + (ch - chei) / 2;
            }
        }
        c->SetBounds(cl, ct, cwid, chei);
    }
    m_laying = false;
}

void TGridPanel::BoundsChanged()
{
    TPanel::BoundsChanged();
}

void TGridPanel::Loaded()
{
    TPanel::Loaded();
    LayoutCells();
}

void TGridPanel::ControlInserted(TControl*)
{
    LayoutCells();
}

void TGridPanel::ControlRemoved(TControl* control)
{
    // Its cell becomes free; no item is left pointing at it.
    for (int i = 0; i < m_controls->Count(); ++i) {
        // The item stays in the collection with its column and row. Clearing its control runs a
        // layout, which may give the cell to an unnamed child.
        auto* item = dynamic_cast<TControlItem*>(m_controls->Items(i));
        if (item && item->Control() == control)
            item->SetControl(nullptr);
    }
}
