#pragma once
// The grid's table model: rows are the dataset's records in its current order, asked for only
// as the view paints them.
#include <QAbstractTableModel>

class TDBGrid;

class DBGridModel : public QAbstractTableModel {
public:
    explicit DBGridModel(TDBGrid* grid, QObject* parent) : QAbstractTableModel(parent), m_grid(grid) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    TDBGrid* m_grid;
};
