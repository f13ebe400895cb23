#pragma once
// An image property (TImage.Picture). Resources store it as the graphic's class name (a length
// byte and the name, "TBitmap", "TPngImage", "TJPEGImage") followed by that graphic's data.
#include "vcl/ClassRegistry.h"
#include "vcl/TPersistent.h"

#include <QByteArray>
#include <QImage>
#include <functional>
#include <memory>

class TBitmap;

class TPicture : public TPersistent {
    VELMOR_CLASS(TPicture, TPersistent)
    TPicture();
    ~TPicture() override;

    // The image as a bitmap; setting its image changes the picture.
    TBitmap* Bitmap() const { return m_bitmap.get(); }
    const QImage& Image() const;
    bool Empty() const;
    int Width() const;
    int Height() const;

    // EReadError for an unknown graphic class or bytes that are no image.
    void SetData(const QByteArray& data);
    QByteArray Data() const;
    // Any format Qt reads; EInvalidOperation naming the file when it cannot be read.
    void LoadFromFile(const QString& fileName);

    std::function<void()> OnChange;

private:
    std::unique_ptr<TBitmap> m_bitmap;
};
