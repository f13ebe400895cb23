// Grid columns, their titles and their collection.
#include "data/TColumn.h"
#include "data/TColumnTitle.h"
#include "data/TDBGrid.h"
#include "data/TDBGridColumns.h"
#include "data/TDataSet.h"
#include "data/TField.h"

#include <QFontMetrics>
#include <QTableView>
#include <QTimer>

QString TColumnTitle::Caption() const
{
    // An explicitly set empty caption still counts and gives a blank heading; without one the
    // field's label is used, or the bare field name while no field is found.
    if (m_caption)
        return *m_caption;
    TField* f = m_column->Field();
    return f ? f->DisplayLabel() : m_column->FieldName();
}

void TColumnTitle::SetCaption(const QString& caption)
{
    m_caption = caption;
    m_column->Changed();
}

TColumn::TColumn(TCollection* collection)
    : TCollectionItem(collection), m_title(std::make_unique<TColumnTitle>(this))
{
}

TColumn::~TColumn() = default;

TDBGrid* TColumn::Grid() const
{
    // Null for a column whose collection is not a TDBGridColumns; Changed then does nothing and
    // Field returns null.
    auto* columns = dynamic_cast<TDBGridColumns*>(Collection());
    return columns ? columns->Grid() : nullptr;
}

void TColumn::Changed()
{
    if (TDBGrid* grid = Grid())
        grid->LayoutChanged();
}

void TColumn::SetFieldName(const QString& name)
{
    m_fieldName = name;
    Changed();
}

TField* TColumn::Field() const
{
    TDBGrid* grid = Grid();
    TDataSet* ds = grid ? grid->DataSet() : nullptr;
    if (!ds || !ds->Active() || m_fieldName.isEmpty())
        return nullptr;
    return ds->FindField(m_fieldName);
}

int TColumn::Width() const
{
    // Zero is a width of its own; a negative value means derived. A DisplayWidth of 10 with
    // characters averaging 7 pixels gives 10 * 7 + 4 = 74, and 64 is used without a field or grid.
    if (m_width >= 0)
        return m_width;
    TField* f = Field();
    TDBGrid* grid = Grid();
    if (!f || !grid)
        return 64;
    return f->DisplayWidth() * QFontMetrics(grid->View()->font()).averageCharWidth() + 4;
}

void TColumn::SetWidth(int width)
{
    m_width = width;
    Changed();
}

void TColumn::SetVisible(bool visible)
{
    m_visible = visible;
    Changed();
}

// Items are created from the TColumn class, which is what makes the static_casts in Add and Items
// valid.
TDBGridColumns::TDBGridColumns(TDBGrid* grid) : TCollection(TColumn::StaticClass()), m_grid(grid) {}

TColumn* TDBGridColumns::Add() { return static_cast<TColumn*>(TCollection::Add()); }
TColumn* TDBGridColumns::Items(int index) const { return static_cast<TColumn*>(TCollection::Items(index)); }

void TDBGridColumns::Notify(TCollectionItem* item, bool added)
{
    TCollection::Notify(item, added);
    if (!m_grid)
        return;
    // An added item is told from its base constructor, before the column exists: its own
    // setters lay the grid out. A removed one is still listed: lay out once it is gone.
    if (!added) {
        // The lambda captures the grid pointer and not this collection; with the view as context,
        // the call is dropped if the view is destroyed first.
        TDBGrid* grid = m_grid;
        QTimer::singleShot(0, grid->View(), [grid] { grid->LayoutChanged(); });
    }
}
