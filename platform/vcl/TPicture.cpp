/*
 * Keeps the picture as one TBitmap and answers size, emptiness and pixel queries from it. SetData
 * splits resource bytes into a class name and a payload: a TBitmap payload goes to the bitmap's
 * own reader, the other known classes are decoded by Qt and stored as the bitmap's image. Data()
 * therefore writes a TBitmap stream whatever class came in.
 */
#include "vcl/TPicture.h"

#include "rtl/Exception.h"
#include "vcl/TBitmap.h"

#include <QtEndian>

VELMOR_REGISTER_CLASS(TPicture, c)
{
    c.Property("Data", &TPicture::Data, &TPicture::SetData);
    c.Property("ResourceName", [](const TPicture& p) { return p.Bitmap()->ResourceName(); },
               [](TPicture& p, const QString& name) { p.Bitmap()->SetResourceName(name); });
}

TPicture::TPicture() : m_bitmap(std::make_unique<TBitmap>())
{
    // OnChange is looked up at each call, so a handler assigned later still runs. Putting another
    // handler on the bitmap would cut the picture's notifications.
    m_bitmap->OnChange = [this] {
        if (OnChange)
            OnChange();
    };
}

TPicture::~TPicture() = default;

const QImage& TPicture::Image() const
{
    return m_bitmap->Image();
}

bool TPicture::Empty() const
{
    return m_bitmap->Empty();
}

int TPicture::Width() const
{
    return m_bitmap->Width();
}

int TPicture::Height() const
{
    return m_bitmap->Height();
}

void TPicture::SetData(const QByteArray& data)
{
    if (data.isEmpty()) {
        m_bitmap->SetImage(QImage());
        return;
    }
    // Read as unsigned, so a length above 127 does not turn negative. With 7 and "TBitmap", the
    // name fills bytes 1 to 7 and the payload starts at 8.
    const int n = quint8(data[0]);
    if (data.size() < 1 + n)
        throw EReadError(QStringLiteral("Picture data is truncated"));
    const QString cls = QString::fromLatin1(data.mid(1, n));
    QByteArray rest = data.mid(1 + n);
    if (cls.compare(QLatin1String("TBitmap"), Qt::CaseInsensitive) == 0) {
        m_bitmap->SetData(rest);
        return;
    }
    static const char* const kKnown[] = {"TPngImage", "TPNGObject", "TJPEGImage", "TGIFImage", "TIcon", "TMetafile"};
    bool known = false;
    for (const char* k : kKnown)
        known = known || cls.compare(QLatin1String(k), Qt::CaseInsensitive) == 0;
    if (!known)
        throw EReadError(QStringLiteral("Unknown picture format %1").arg(cls));
    // Some graphics put their byte count first.
    if (rest.size() >= 4 && qFromLittleEndian<quint32>(rest.constData()) == quint32(rest.size() - 4))
        rest = rest.mid(4);
    // Qt finds the format from the bytes; the class name only admits them. A failed decode throws
    // before SetImage, so the old image stays.
    QImage image;
    if (!image.loadFromData(rest))
        throw EReadError(QStringLiteral("%1 image is not valid").arg(cls));
    m_bitmap->SetImage(image);
}

QByteArray TPicture::Data() const
{
    if (m_bitmap->Empty())
        return QByteArray();
    QByteArray out;
    // The length of "TBitmap"; SetData needs the two to agree.
    out.append(char(7));
    out.append("TBitmap");
    return out + m_bitmap->Data();
}

void TPicture::LoadFromFile(const QString& fileName)
{
    QImage image;
    if (!image.load(fileName))
        throw EInvalidOperation(QStringLiteral("Cannot read the picture %1").arg(fileName));
    m_bitmap->SetImage(image);
}
