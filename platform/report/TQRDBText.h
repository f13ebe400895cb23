#pragma once
// A field of the current record as text (the field's own text form). Bound to no dataset or
// no field it prints nothing.
#include "report/TQRPrintable.h"

class TDataSet;

class TQRDBText : public TQRPrintable {
    VELMOR_CLASS(TQRDBText, TQRPrintable)
    explicit TQRDBText(TComponent* owner);

    TDataSet* DataSet() const { return m_dataSet; }
    void SetDataSet(TDataSet* d) { m_dataSet = d; }
    const QString& DataField() const { return m_dataField; }
    void SetDataField(const QString& f) { m_dataField = f; }
    // Raises EDatabaseError for a field the dataset lacks.
    QString PrintText() const override;

private:
    TDataSet* m_dataSet = nullptr;
    QString m_dataField;
};
