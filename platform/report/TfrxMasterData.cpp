/*
 * Publishes the dataset link inherited from TfrxComponent, which that class keeps but does not
 * register: a dataset component or its user name.
 */
#include "report/TfrxMasterData.h"

#include "report/TfrxDBDataset.h"
#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxMasterData, c)
{
    c.Property("DataSet", &TfrxMasterData::DataSet, &TfrxMasterData::SetDataSet);
    c.Property("DataSetName", &TfrxMasterData::DataSetName, &TfrxMasterData::SetDataSetName);
}

TfrxMasterData::TfrxMasterData(TComponent* owner) : TfrxBand(owner, TfrxBandKind::MasterData) {}
