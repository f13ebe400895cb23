#pragma once
// A grid over the data source's dataset: one row per record of the current order, one column
// per TColumn (or per visible field when Columns is empty). It asks the dataset only for the
// cells it paints (calculated fields are computed for those rows as they are painted), follows
// the dataset's current record and moves it when the user picks a row. Cells show the fields'
// DisplayText; headings the column titles. Editing in the grid is not offered: dgEditing is
// kept as a flag only.
#include "data/TDataLink.h"
#include "vcl/TWinControl.h"

#include <memory>

class QTableView;
class QAbstractItemModel;
class TColumn;
class TDBGridColumns;
class TDataSource;
class TFont;
class DBGridModel;

enum TDBGridOption : unsigned {
    dgEditing = 1u << 0, dgAlwaysShowEditor = 1u << 1, dgTitles = 1u << 2, dgIndicator = 1u << 3,
    dgColumnResize = 1u << 4, dgColLines = 1u << 5, dgRowLines = 1u << 6, dgTabs = 1u << 7,
    dgRowSelect = 1u << 8, dgAlwaysShowSelection = 1u << 9, dgConfirmDelete = 1u << 10,
    dgCancelOnExit = 1u << 11, dgMultiSelect = 1u << 12,
};
using TDBGridOptions = unsigned;

class TDBGrid : public TWinControl {
    VELMOR_CLASS(TDBGrid, TWinControl)
    explicit TDBGrid(TComponent* owner);
    ~TDBGrid() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    TDBGridColumns* Columns() const { return m_columns.get(); }
    TDBGridOptions Options() const { return m_options; }
    void SetOptions(TDBGridOptions options);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    TFont* TitleFont() const { return m_titleFont.get(); }

    // What the grid shows now: the fields of its columns, left to right (visible ones only).
    int VisibleColumnCount() const;
    TField* ColumnField(int visibleIndex) const;
    QString ColumnTitle(int visibleIndex) const;
    int ColumnWidth(int visibleIndex) const;
    // The text of a cell, as painted; row is 0-based in the dataset's current order.
    QString CellText(int row, int visibleIndex) const;

    QTableView* View() const;
    QAbstractItemModel* Model() const;

    // Called by the columns when one changed.
    void LayoutChanged();

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;
    TColor DefaultColor() const override { return clWindow; }
    bool WantsKey(QChar key) const override;

private:
    friend class DBGridModel;
    class Link;
    void rebuild();
    void syncCurrent();
    void applyOptions();
    void userPicked(int row);
    void reportError();

    std::unique_ptr<Link> m_link;
    std::unique_ptr<TDBGridColumns> m_columns;
    std::unique_ptr<TFont> m_titleFont;
    DBGridModel* m_model = nullptr;   // a child of the view
    TDBGridOptions m_options = dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines |
                               dgTabs | dgConfirmDelete | dgCancelOnExit;
    bool m_readOnly = false;
    bool m_syncing = false;
    bool m_errorPending = false;
    std::exception_ptr m_error;
};
