#pragma once
// A picture: a fixed image, or the image in a blob field of the current record (BMP, PNG or
// JPEG data). An empty blob prints nothing.
#include "report/TfrxComponent.h"

#include <QByteArray>


class TfrxPictureView : public TfrxComponent {
    VELMOR_CLASS(TfrxPictureView, TfrxComponent)
    explicit TfrxPictureView(TComponent* owner);

    const QString& DataField() const { return m_dataField; }
    void SetDataField(const QString& f) { m_dataField = f; }
    // Encoded image data shown when no field is bound.
    const QByteArray& Picture() const { return m_picture; }
    void SetPicture(const QByteArray& data) { m_picture = data; }

    // Centre in the box; an image larger than the box is scaled down keeping its proportions,
    // and with Stretched every image fills the box.
    bool Center() const { return m_center; }
    void SetCenter(bool v) { m_center = v; }
    bool Stretched() const { return m_stretched; }
    void SetStretched(bool v) { m_stretched = v; }
    bool KeepAspectRatio() const { return m_keepAspect; }
    void SetKeepAspectRatio(bool v) { m_keepAspect = v; }
    // Pictures are drawn opaque (on white), so PDFs need no transparency.
    bool Transparent() const { return false; }
    void SetTransparent(bool v);

    void LayOut(report_detail::ObjectLayout& layout, report_detail::LaidObject& laid, bool bandStretches) override;

private:
    QString m_dataField;
    QByteArray m_picture;
    bool m_center = false;
    bool m_stretched = false;
    bool m_keepAspect = true;
};
