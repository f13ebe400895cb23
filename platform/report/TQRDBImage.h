#pragma once
// The image in a blob field of the current record (BMP, PNG or JPEG); an empty blob prints
// nothing.
#include "report/TQRPrintable.h"

#include <QByteArray>

class TDataSet;

class TQRDBImage : public TQRPrintable {
    VELMOR_CLASS(TQRDBImage, TQRPrintable)
    explicit TQRDBImage(TComponent* owner);

    TDataSet* DataSet() const { return m_dataSet; }
    void SetDataSet(TDataSet* d) { m_dataSet = d; }
    const QString& DataField() const { return m_dataField; }
    void SetDataField(const QString& f) { m_dataField = f; }
    bool Center() const { return m_center; }
    void SetCenter(bool v) { m_center = v; }
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool v) { m_stretch = v; }

    QByteArray ImageData() const;

    std::optional<double> LayOut(report_detail::QRObjectLayout& layout, std::vector<PreparedItem>& out) override;

private:
    TDataSet* m_dataSet = nullptr;
    QString m_dataField;
    bool m_center = true;
    bool m_stretch = false;
};
