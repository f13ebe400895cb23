#pragma once
// A bitmap as resources hold it (Glyph.Data, Picture.Data): the platform's stream of a
// 32-bit length followed by a BMP file. Any image format Qt reads is accepted too.
#include "vcl/ClassRegistry.h"
#include "vcl/TPersistent.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

class TBitmap : public TPersistent {
    VELMOR_CLASS(TBitmap, TPersistent)
    TBitmap() = default;

    const QImage& Image() const { return m_image; }
    void SetImage(const QImage& image);
    bool Empty() const { return m_image.isNull(); }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    void Assign(const TBitmap* other);

    // The stream form; EReadError "Bitmap image is not valid" for bytes that are no image.
    void SetData(const QByteArray& data);
    QByteArray Data() const;
    // A bitmap file's bytes (no length prefix), as the resources of a library hold them.
    void LoadFromBytes(const QByteArray& bytes);
    // The image of a bitmap resource by name (ResourceStore's LoadBitmap), so a form resource
    // can name a picture kept as its own file ("Glyph.ResourceName = 'BTNACEPTAR'").
    const QString& ResourceName() const { return m_resourceName; }
    void SetResourceName(const QString& name);

    // Told after every change; the control that shows the bitmap sets it.
    std::function<void()> OnChange;

private:
    QImage m_image;
    QString m_resourceName;
};
