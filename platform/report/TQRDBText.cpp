/*
 * Fetches the bound field's text afresh on each call, so the result follows the dataset's cursor.
 */
#include "report/TQRDBText.h"

#include "data/TDataSet.h"
#include "data/TField.h"
#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TQRDBText, c)
{
    c.Property("DataSet", &TQRDBText::DataSet, &TQRDBText::SetDataSet);
    c.Property("DataField", &TQRDBText::DataField, &TQRDBText::SetDataField);
}

TQRDBText::TQRDBText(TComponent* owner) : TQRPrintable(owner) {}

QString TQRDBText::PrintText() const
{
    // Tested left to right: the dataset pointer must be known non-null before Active and IsEmpty
    // are called.
    if (!m_dataSet || m_dataField.isEmpty() || !m_dataSet->Active() || m_dataSet->IsEmpty())
        return QString();
    return m_dataSet->FieldByName(m_dataField)->AsString();
}
