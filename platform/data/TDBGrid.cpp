/*
 * Shows a dataset's records in a Qt table view whose model stores nothing and asks the grid for
 * each count, heading and cell. Dataset events come in through the private link and end in
 * rebuild(), which resets the model and the widths, in syncCurrent(), which only moves the view's
 * current cell, or in a plain repaint. The other way, a new current cell in the view goes to
 * userPicked(), which moves the dataset. m_syncing is raised while the grid moves the view itself,
 * so the two directions do not feed each other.
 */
#include "data/TDBGrid.h"

#include "data/DBGridModel_p.h"
#include "data/TColumn.h"
#include "data/TDBGridColumns.h"
#include "data/TDataSet.h"
#include "data/TDataSource.h"
#include "data/TField.h"
#include "vcl/TApplication.h"
#include "vcl/TFont.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>

namespace {
// Decides the alignment in data(): the listed types go right, and whatever falls to the default,
// dates and booleans included, goes left.
bool isNumeric(const TField* f)
{
    switch (f->DataType()) {
    case ftSmallint: case ftInteger: case ftWord: case ftLargeint: case ftAutoInc: case ftFloat:
    case ftCurrency: case ftBCD: case ftFMTBcd: case ftSingle: case ftExtended: case ftShortint:
    case ftByte: case ftLongWord:
        return true;
    default:
        return false;
    }
}
}  // namespace

// The grid's link to its source: every change of the dataset reaches the grid here.
class TDBGrid::Link : public TDataLink {
public:
    explicit Link(TDBGrid* grid) : m_grid(grid) {}

protected:
    void ActiveChanged() override { m_grid->rebuild(); }
    void DataSetChanged() override { m_grid->rebuild(); }
    void LayoutChanged() override { m_grid->rebuild(); }
    void DataSetScrolled() override { m_grid->syncCurrent(); }
    void RecordChanged(TField*) override
    {
        // A changed value leaves the rows and columns as they are, so the cells are announced for
        // repainting and the model is not reset, which would lose the current cell.
        if (m_grid->m_model)
            emit m_grid->m_model->dataChanged(m_grid->m_model->index(0, 0),
                                              m_grid->m_model->index(m_grid->m_model->rowCount() - 1,
                                                                     m_grid->m_model->columnCount() - 1));
    }

private:
    TDBGrid* m_grid;
};

TDBGrid::TDBGrid(TComponent* owner)
    : TWinControl(owner, new QTableView), m_link(std::make_unique<Link>(this)),
      m_columns(std::make_unique<TDBGridColumns>(this)), m_titleFont(std::make_unique<TFont>())
{
    QTableView* view = View();
    m_model = new DBGridModel(this, view);
    view->setModel(m_model);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows have one fixed height, the font's height plus 4 pixels: a font 16 pixels high gives
    // rows of 20.
    view->verticalHeader()->setDefaultSectionSize(QFontMetrics(view->font()).height() + 4);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // setModel() gives the view a new selection model, so this connection has to come after it.
    // The view is the context object, which ends the connection with the view.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                     [this](const QModelIndex& current, const QModelIndex&) {
                         if (!m_syncing && current.isValid())
                             userPicked(current.row());
                     });
    m_titleFont->OnChange = [this] { View()->horizontalHeader()->setFont(m_titleFont->ToQFont()); };
    SetTabStop(true);
    SetBounds(Left(), Top(), 320, 120);
    applyOptions();
}

TDBGrid::~TDBGrid()
{
    // The link is declared before the columns and the title font and so outlives them; leaving the
    // source here keeps dataset events from reaching a half-destroyed grid.
    m_link->SetDataSource(nullptr);
}

TDataSource* TDBGrid::DataSource() const { return m_link->DataSource(); }
TDataSet* TDBGrid::DataSet() const { return m_link->DataSet(); }

QTableView* TDBGrid::View() const { return static_cast<QTableView*>(Widget()); }
QAbstractItemModel* TDBGrid::Model() const { return m_model; }

void TDBGrid::SetDataSource(TDataSource* source)
{
    // The notification moves along with the link, so that Notification() hears of the source in
    // use and not of one left earlier.
    if (TDataSource* old = m_link->DataSource())
        old->RemoveFreeNotification(this);
    m_link->SetDataSource(source);
    if (source)
        source->FreeNotification(this);
    rebuild();
}

void TDBGrid::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    // The source is going away; the link must let go of it now or it would keep a dangling
    // pointer.
    if (operation == TOperation::opRemove && component == m_link->DataSource()) {
        m_link->SetDataSource(nullptr);
        rebuild();
    }
}

void TDBGrid::Loaded()
{
    TWinControl::Loaded();
    rebuild();
}

void TDBGrid::SetOptions(TDBGridOptions options)
{
    m_options = options;
    applyOptions();
}

void TDBGrid::applyOptions()
{
    QTableView* view = View();
    view->horizontalHeader()->setVisible(m_options & dgTitles);
    view->verticalHeader()->setVisible(m_options & dgIndicator);
    // The view has a single switch for its lines, so either flag turns on both directions:
    // dgRowLines alone also draws the column lines.
    view->setShowGrid((m_options & (dgColLines | dgRowLines)) != 0);
    view->setSelectionBehavior((m_options & dgRowSelect) ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    view->horizontalHeader()->setSectionResizeMode((m_options & dgColumnResize) ? QHeaderView::Interactive : QHeaderView::Fixed);
    view->setTabKeyNavigation(m_options & dgTabs);
}

bool TDBGrid::WantsKey(QChar key) const
{
    // Claims Tab under the same flag that turns on the view's tab navigation in applyOptions();
    // without it Tab is left to move the focus.
    return key == QLatin1Char('\t') && (m_options & dgTabs);
}

int TDBGrid::VisibleColumnCount() const
{
    TDataSet* ds = DataSet();
    if (!m_link->Active() || !ds)
        return 0;
    int n = 0;
    if (m_columns->Count() == 0) {
        for (TField* f : ds->Fields())
            n += f->Visible() ? 1 : 0;
    } else {
        for (int i = 0; i < m_columns->Count(); ++i)
            n += m_columns->Items(i)->Visible() ? 1 : 0;
    }
    return n;
}

namespace {
// The visibleIndex-th shown column: its TColumn (nullptr for a default column) and field.
std::pair<TColumn*, TField*> shownColumn(const TDBGridColumns& columns, TDataSet* ds, int visibleIndex)
{
    // n counts shown columns only, because the increment is reached just for visible ones. With
    // fields A, B (hidden) and C, index 1 passes A, skips B and returns C. An index out of range
    // ends in a pair of null pointers.
    int n = 0;
    if (columns.Count() == 0) {
        for (TField* f : ds->Fields())
            if (f->Visible() && n++ == visibleIndex)
                return {nullptr, f};
    } else {
        for (int i = 0; i < columns.Count(); ++i) {
            TColumn* c = columns.Items(i);
            if (c->Visible() && n++ == visibleIndex)
                return {c, c->Field()};
        }
    }
    return {nullptr, nullptr};
}
}  // namespace

TField* TDBGrid::ColumnField(int visibleIndex) const
{
    if (!m_link->Active())
        return nullptr;
    return shownColumn(*m_columns, DataSet(), visibleIndex).second;
}

QString TDBGrid::ColumnTitle(int visibleIndex) const
{
    if (!m_link->Active())
        return QString();
    auto [column, field] = shownColumn(*m_columns, DataSet(), visibleIndex);
    if (column)
        return column->Title()->Caption();
    return field ? field->DisplayLabel() : QString();
}

int TDBGrid::ColumnWidth(int visibleIndex) const
{
    if (!m_link->Active())
        return 64;
    auto [column, field] = shownColumn(*m_columns, DataSet(), visibleIndex);
    if (column)
        return column->Width();
    // A default column is as wide as its display width in average characters plus 4 pixels: 10
    // characters of 7 pixels give 74.
    return field ? field->DisplayWidth() * QFontMetrics(View()->font()).averageCharWidth() + 4 : 64;
}

QString TDBGrid::CellText(int row, int visibleIndex) const
{
    TField* f = ColumnField(visibleIndex);
    if (!f)
        return QString();
    return DataSet()->DisplayTextAt(row, f);
}

void TDBGrid::LayoutChanged()
{
    rebuild();
}

void TDBGrid::rebuild()
{
    // Events may arrive before the constructor has made the model, and during loading the columns
    // may be incomplete; Loaded() calls again once they are read.
    if (IsLoading() || !m_model)
        return;
    // Lets the next failing paint be reported again; reportError() stays silent from its first
    // report until this point.
    m_errorPending = false;
    m_syncing = true;
    m_model->reset();
    QHeaderView* header = View()->horizontalHeader();
    for (int i = 0; i < m_model->columnCount(); ++i)
        header->resizeSection(i, ColumnWidth(i));
    m_syncing = false;
    syncCurrent();
}

void TDBGrid::syncCurrent()
{
    TDataSet* ds = DataSet();
    if (!m_link->Active() || !ds || ds->RecordCount() == 0 || m_model->columnCount() == 0)
        return;
    // RecNo counts from 1 and the view from 0, so record 5 is row 4. During an insert RecNo is -1,
    // which the lower bound turns into row 0.
    const int row = std::max(0, ds->RecNo() - 1);
    // Keeps the column the user was in; without a current cell the view answers -1 and the first
    // column is taken.
    const int column = std::max(0, View()->currentIndex().column());
    m_syncing = true;
    View()->setCurrentIndex(m_model->index(row, column));
    m_syncing = false;
}

void TDBGrid::userPicked(int row)
{
    TDataSet* ds = DataSet();
    if (!m_link->Active() || !ds)
        return;
    // Moving may first post a pending edit and can therefore throw, so it runs under the
    // application's guard and not bare inside a Qt signal.
    Application()->Guard(this, [&] {
        // SetRecNo() ends an edit even when the position stays the same, so picking another cell
        // of the current row must not call it.
        if (ds->RecNo() != row + 1)
            ds->SetRecNo(row + 1);
    });
}

void TDBGrid::reportError()
{
    // Painting cannot raise; the failure goes to the application's handler once, after the paint.
    if (m_errorPending)
        return;
    m_errorPending = true;
    // The exception is captured by value, since m_error may be overwritten before the timer fires.
    // With the view as context the call is dropped if the view is gone by then.
    QTimer::singleShot(0, View(), [this, error = m_error] { Application()->HandleException(this, error); });
}

// ---------------------------------------------------------------- model

int DBGridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_grid->m_link->Active())
        return 0;
    return m_grid->DataSet()->RecordCount();
}

int DBGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_grid->VisibleColumnCount();
}

QVariant DBGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole) {
        // While the dataset's controls are disabled the view may still hold an older row count.
        if (!m_grid->m_link->Active() || index.row() >= m_grid->DataSet()->RecordCount())
            return {};
        // Reading a cell can run calculation handlers, and an exception must not travel through
        // Qt's painting code; the cell stays empty and the error is reported later.
        try {
            return m_grid->CellText(index.row(), index.column());
        } catch (...) {
            m_grid->m_error = std::current_exception();
            m_grid->reportError();
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole) {
        TField* f = m_grid->ColumnField(index.column());
        if (f && isNumeric(f))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

QVariant DBGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_grid->ColumnTitle(section);
    // An empty text keeps the row header blank, where the default model would number the rows.
    return QString();
}
