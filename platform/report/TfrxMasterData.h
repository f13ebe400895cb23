#pragma once
// Prints once per record of its dataset, with the group headers above it and the group
// footers below it on the page.
#include "report/TfrxBand.h"

class TfrxDBDataset;

class TfrxMasterData : public TfrxBand {
    VELMOR_CLASS(TfrxMasterData, TfrxBand)
    explicit TfrxMasterData(TComponent* owner);

    TfrxDBDataset* DataSet() const { return m_dataSet; }
    void SetDataSet(TfrxDBDataset* dataSet);
    // The dataset's user name in the report, when DataSet is not set.
    const QString& DataSetName() const { return m_dataSetName; }
    void SetDataSetName(const QString& name) { m_dataSetName = name; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TfrxDBDataset* m_dataSet = nullptr;
    QString m_dataSetName;
};
