#pragma once
// Connects data-aware controls to a dataset: the dataset tells its sources what changed, and
// each source passes it to its data links (and to OnDataChange / OnStateChange).
#include "data/DataTypes.h"
#include "vcl/TComponent.h"

#include <vector>

class TDataLink;

class TDataSource : public TComponent {
    VELMOR_CLASS(TDataSource, TComponent)
    explicit TDataSource(TComponent* owner);
    ~TDataSource() override;

    TDataSet* DataSet() const { return m_dataSet; }
    void SetDataSet(TDataSet* dataSet);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    TDataSetState State() const;

    TDataChangeEvent OnDataChange;
    TDataSourceNotifyEvent OnStateChange;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TDataSet;
    friend class TDataLink;
    void dataEvent(TDataEvent event, TField* field);
    void notifyLinks(TDataEvent event, TField* field);

    TDataSet* m_dataSet = nullptr;
    bool m_enabled = true;
    std::vector<TDataLink*> m_links;
};
