#pragma once
// What a data-aware control holds to hear from its data source. Not a component: the control
// owns it; it leaves its source when destroyed.
#include "data/DataTypes.h"

class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return m_source; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    // The source is enabled and its dataset open.
    bool Active() const;

protected:
    friend class TDataSource;
    virtual void ActiveChanged() {}
    virtual void DataSetChanged() {}
    virtual void DataSetScrolled() {}
    virtual void RecordChanged(TField* field) { Q_UNUSED(field); DataSetChanged(); }
    virtual void EditingChanged() {}
    virtual void LayoutChanged() { DataSetChanged(); }

private:
    void dataEvent(TDataEvent event, TField* field);
    TDataSource* m_source = nullptr;
    bool m_active = false;
};
