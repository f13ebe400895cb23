/*
 * Reads the image bytes from the dataset's current record at the moment of layout and hands the
 * drawing to QRObjectLayout.
 */
#include "report/TQRDBImage.h"

#include "report/QRObjectLayout_p.h"

#include "data/TDataSet.h"
#include "data/TField.h"
#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TQRDBImage, c)
{
    c.Property("DataSet", &TQRDBImage::DataSet, &TQRDBImage::SetDataSet);
    c.Property("DataField", &TQRDBImage::DataField, &TQRDBImage::SetDataField);
    c.Property("Center", &TQRDBImage::Center, &TQRDBImage::SetCenter);
    c.Property("Stretch", &TQRDBImage::Stretch, &TQRDBImage::SetStretch);
}

TQRDBImage::TQRDBImage(TComponent* owner) : TQRPrintable(owner) {}

QByteArray TQRDBImage::ImageData() const
{
    // An unbound, closed or empty source gives no bytes instead of an error.
    if (!m_dataSet || m_dataField.isEmpty() || !m_dataSet->Active() || m_dataSet->IsEmpty())
        return QByteArray();
    const Variant v = m_dataSet->FieldByName(m_dataField)->Value();
    if (v.IsEmptyOrNull())
        return QByteArray();
    // Binary values pass unchanged; a string becomes one byte per character, which keeps only
    // codes up to 255.
    return v.IsArray() ? v.ToBytes() : v.ToString().toLatin1();
}

std::optional<double> TQRDBImage::LayOut(report_detail::QRObjectLayout& layout, std::vector<PreparedItem>& out)
{
    layout.LayOutImage(*this, out);
    // An image has no text lines whose height could be reported.
    return std::nullopt;
}
