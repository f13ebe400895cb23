#include "report/TfrxMasterData.h"

#include "report/TfrxDBDataset.h"
#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxMasterData, c)
{
    c.Property("DataSet", &TfrxMasterData::DataSet, &TfrxMasterData::SetDataSet);
    c.Property("DataSetName", &TfrxMasterData::DataSetName, &TfrxMasterData::SetDataSetName);
}

TfrxMasterData::TfrxMasterData(TComponent* owner) : TfrxBand(owner, TfrxBandKind::MasterData) {}

void TfrxMasterData::SetDataSet(TfrxDBDataset* dataSet)
{
    if (m_dataSet)
        RemoveFreeNotification(m_dataSet);
    m_dataSet = dataSet;
    if (dataSet)
        FreeNotification(dataSet);
}

void TfrxMasterData::Notification(TComponent* component, TOperation operation)
{
    TfrxBand::Notification(component, operation);
    if (operation == TOperation::opRemove && component == m_dataSet)
        m_dataSet = nullptr;
}
