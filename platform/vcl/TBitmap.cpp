/*
 * Holds one QImage that is replaced only through SetImage, so OnChange follows each replacement.
 * The loaders decode first and store last.
 */
#include "vcl/TBitmap.h"

#include "rtl/Exception.h"
#include "vcl/ResourceStore.h"

#include <QBuffer>
#include <QtEndian>

VELMOR_REGISTER_CLASS(TBitmap, c)
{
    c.Property("Data", &TBitmap::Data, &TBitmap::SetData);
    c.Property("ResourceName", &TBitmap::ResourceName, &TBitmap::SetResourceName);
}

void TBitmap::SetResourceName(const QString& name)
{
    // The name is stored last: if loading throws, the old name stays, and an OnChange handler
    // still sees the old name.
    SetImage(name.isEmpty() ? QImage() : LoadBitmap(name));
    m_resourceName = name;
}

void TBitmap::SetImage(const QImage& image)
{
    m_image = image;
    if (OnChange)
        OnChange();
}

void TBitmap::Assign(const TBitmap* other)
{
    SetImage(other ? other->m_image : QImage());
}

void TBitmap::LoadFromBytes(const QByteArray& bytes)
{
    // Decoding into a local keeps the current picture when the bytes are invalid; empty bytes
    // clear it.
    QImage image;
    if (!bytes.isEmpty() && !image.loadFromData(bytes))
        throw EReadError(QStringLiteral("Bitmap image is not valid"));
    SetImage(image);
}

void TBitmap::SetData(const QByteArray& data)
{
    if (data.isEmpty()) {
        SetImage(QImage());
        return;
    }
    // The stream starts with the byte count of the bitmap file that follows.
    if (data.size() >= 6) {
        // A 1078-byte BMP file arrives as 1082 bytes with 1078 in front. Only when both length and
        // BM mark agree is the prefix cut off.
        const quint32 size = qFromLittleEndian<quint32>(data.constData());
        if (size == quint32(data.size() - 4) && data.mid(4, 2) == "BM") {
            LoadFromBytes(data.mid(4));
            return;
        }
    }
    LoadFromBytes(data);
}

QByteArray TBitmap::Data() const
{
    if (m_image.isNull())
        return QByteArray();
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    m_image.save(&buffer, "BMP");
    QByteArray out(4, '\0');
    qToLittleEndian<quint32>(quint32(bmp.size()), out.data());
    return out + bmp;
}
