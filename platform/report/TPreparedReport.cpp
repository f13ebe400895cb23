/*
 * Keeps a report as tables of fonts and encoded images plus length-prefixed page records in a
 * temporary file. AddPage appends a record, notes its offset and caches the page; Page answers
 * from the cache or reads the record back by its offset. SaveToFile writes both tables and then
 * the pages, fetched one by one through Page. LoadFromFile fills a second report and takes over
 * its members only once the whole file has been read. The offsets mean something only together
 * with the store they were made for, so the two are cleared and moved together.
 */
#include "report/TPreparedReport.h"

#include "rtl/Exception.h"
#include "rtl/WholeFile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryFile>
#include <algorithm>

namespace {
constexpr quint32 kMagic = 0x56505250;   // "VPRP"
// LoadFromFile accepts exactly this number, so a change in how fonts, images or pages are streamed
// needs a new one.
constexpr quint32 kVersion = 2;   // 2: bands carry their kind

void setUp(QDataStream& s)
{
    // A fixed stream version keeps the encoding of Qt's types the same whichever later Qt reads
    // the file.
    s.setVersion(QDataStream::Qt_6_4);
    // Doubles are written as 32-bit floats: half the space, but about seven significant digits
    // survive.
    s.setFloatingPointPrecision(QDataStream::SinglePrecision);
}

// The page store is this process's own: in the machine's byte order, nothing is swapped.
void setUpStore(QDataStream& s)
{
    // AddPage and Page must both use this set-up. Saved files use setUp alone and so keep
    // QDataStream's default big-endian order, readable on another machine.
    setUp(s);
    s.setByteOrder(QSysInfo::ByteOrder == QSysInfo::LittleEndian ? QDataStream::LittleEndian : QDataStream::BigEndian);
}
} // namespace

// At least one page is cached, so remember() never erases from an empty vector.
TPreparedReport::TPreparedReport(int cachedPages) : m_cacheSize(std::max(1, cachedPages)) {}

// Defined here because the header only forward-declares QTemporaryFile, which unique_ptr needs
// complete to delete.
TPreparedReport::~TPreparedReport() = default;

void TPreparedReport::Clear()
{
    m_fonts.clear();
    m_images.clear();
    m_decoded.clear();
    m_offsets.clear();
    m_cache.clear();
    // Destroying the QTemporaryFile also removes it from disk; the next AddPage makes a new one
    // and starts at offset 0. Pages already handed out live on through their shared pointers,
    // references to fonts and images do not.
    m_store.reset();
    m_storeEnd = 0;
}

quint16 TPreparedReport::AddFont(const PreparedFont& font)
{
    for (size_t i = 0; i < m_fonts.size(); ++i)
        if (m_fonts[i] == font)
            return quint16(i);
    // At most 65535 fonts, so the last index is 65534 and the casts to quint16 lose nothing.
    if (m_fonts.size() >= 0xFFFF)
        throw EOutOfResources(QStringLiteral("Too many fonts in one prepared report"));
    m_fonts.push_back(font);
    return quint16(m_fonts.size() - 1);
}

const PreparedFont& TPreparedReport::Font(int index) const
{
    if (index < 0 || index >= int(m_fonts.size()))
        throw EListError(QStringLiteral("Font index out of bounds (%1)").arg(index));
    return m_fonts[size_t(index)];
}

QString TPreparedReport::AddImage(const QByteArray& encoded)
{
    // The SHA-1 of the encoded bytes: the same picture saved as PNG and as BMP gets two keys.
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(encoded, QCryptographicHash::Sha1).toHex());
    if (m_images.contains(key))
        return key;
    QByteArray copy = encoded;
    QBuffer buffer(&copy);
    QImageReader reader(&buffer);
    // canRead only checks that a reader recognises the data; the pixels are decoded later, in
    // Image.
    if (!reader.canRead())
        throw EInvalidOperation(QStringLiteral("Unsupported image format"));
    m_images.insert(key, encoded);
    return key;
}

QByteArray TPreparedReport::ImageData(const QString& key) const
{
    // An unknown key gives an empty array, not an exception.
    return m_images.value(key);
}

const QImage& TPreparedReport::Image(const QString& key) const
{
    // The reference returned points into m_decoded, so use or copy it before asking for another
    // key, whose insertion may move the entries. An unknown key or undecodable data gives a null
    // image, which is kept like any other.
    auto it = m_decoded.find(key);
    if (it == m_decoded.end()) {
        QImage image = QImage::fromData(m_images.value(key));
        if (image.hasAlphaChannel()) {
            // Composed on white once: the PDF then needs no soft mask (no transparency).
            QImage opaque(image.size(), QImage::Format_RGB32);
            opaque.fill(Qt::white);
            QPainter p(&opaque);
            p.drawImage(0, 0, image);
            p.end();
            image = opaque;
        }
        it = m_decoded.insert(key, image);
    }
    return *it;
}

QSize TPreparedReport::ImageSize(const QString& key) const
{
    return Image(key).size();
}

QTemporaryFile& TPreparedReport::store() const
{
    if (!m_store) {
        m_store = std::make_unique<QTemporaryFile>();
        if (!m_store->open())
            throw EInOutError(QStringLiteral("Cannot create the page store: %1").arg(m_store->errorString()));
    }
    return *m_store;
}

void TPreparedReport::AddPage(PreparedPage page)
{
    QTemporaryFile& file = store();
    const qint64 offset = m_storeEnd;   // kept, not asked of the file for every page
    // Encoded in memory first, because the length has to stand before the page.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        setUpStore(out);
        out << page;
    }
    // Page moves the file position when it reads, so each write seeks first.
    file.seek(offset);
    // The length goes through a stream with default settings, not setUpStore; Page reads it back
    // the same way.
    QDataStream header(&file);
    header << quint32(bytes.size());
    if (file.write(bytes) != bytes.size())
        throw EInOutError(QStringLiteral("Cannot write the page store: %1").arg(file.errorString()));
    // Offset and end move only after the write check, so a page that throws is not counted and the
    // next one starts at the same place. A first page of 100 bytes puts the end at 104: 4 for the
    // length, 100 for the page.
    m_offsets.push_back(offset);
    m_storeEnd = file.pos();
    remember(int(m_offsets.size()) - 1, std::make_shared<const PreparedPage>(std::move(page)));
}

void TPreparedReport::remember(int index, std::shared_ptr<const PreparedPage> page) const
{
    // The front entry is the least recently used one. Callers add only a page that is not cached
    // yet, so an index occurs once.
    if (int(m_cache.size()) >= m_cacheSize)
        m_cache.erase(m_cache.begin());
    m_cache.push_back({index, std::move(page)});
}

std::shared_ptr<const PreparedPage> TPreparedReport::Page(int index) const
{
    if (index < 0 || index >= PageCount())
        throw EListError(QStringLiteral("Page index out of bounds (%1)").arg(index));
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        if (it->index == index) {
            // Copied before the erase, which invalidates the iterator; pushing it to the back
            // marks it as the most recent.
            CachedPage hit = *it;
            m_cache.erase(it);
            m_cache.push_back(hit);
            return hit.page;
        }
    }
    QTemporaryFile& file = store();
    file.seek(m_offsets[size_t(index)]);
    QDataStream header(&file);
    quint32 size = 0;
    header >> size;
    const QByteArray bytes = file.read(size);
    auto page = std::make_shared<PreparedPage>();
    QDataStream in(bytes);
    setUpStore(in);
    in >> *page;
    // One check covers both a short read and a page that does not decode. It comes before
    // remember(), so a damaged page never enters the cache.
    if (bytes.size() != qint64(size) || in.status() != QDataStream::Ok)
        throw EReadError(QStringLiteral("The page store is damaged (page %1)").arg(index + 1));
    remember(index, page);
    return page;
}

void TPreparedReport::SaveToFile(const QString& fileName) const
{
    // Built in memory, then put in place whole: a short write leaves the old file as it was.
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    QDataStream out(&file);
    setUp(out);
    // LoadFromFile reads in this same order, each table led by its count; change both together.
    out << kMagic << kVersion << quint32(m_fonts.size());
    for (const PreparedFont& font : m_fonts)
        out << font;
    out << quint32(m_images.size());
    for (auto it = m_images.begin(); it != m_images.end(); ++it)
        out << it.key() << it.value();
    out << quint32(PageCount());
    for (int i = 0; i < PageCount(); ++i)
        out << *Page(i);
    file.close();
    QString why;
    if (!WriteWholeFile(fileName, bytes, &why))
        throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, why));
}

void TPreparedReport::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    QDataStream in(&file);
    setUp(in);
    quint32 magic = 0, version = 0, count = 0;
    in >> magic >> version;
    if (magic != kMagic || version != kVersion)
        throw EReadError(QStringLiteral("\"%1\" is not a prepared report").arg(fileName));

    TPreparedReport loaded(m_cacheSize);
    in >> count;
    // A damaged count could run to billions; the status check ends the loop at the first failed
    // read.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        PreparedFont font;
        in >> font;
        // Appended without AddFont's search, so positions in the file stay the indexes even if two
        // fonts are equal.
        loaded.m_fonts.push_back(font);
    }
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString key;
        QByteArray data;
        in >> key >> data;
        loaded.m_images.insert(key, data);
    }
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        PreparedPage page;
        in >> page;
        if (in.status() == QDataStream::Ok)
            loaded.AddPage(std::move(page));
    }
    if (in.status() != QDataStream::Ok)
        throw EReadError(QStringLiteral("\"%1\" is damaged").arg(fileName));

    // Nothing of the old content is touched before this point. Clear also drops the decoded
    // images, which belong to the old keys.
    Clear();
    m_fonts = std::move(loaded.m_fonts);
    m_images = std::move(loaded.m_images);
    m_offsets = std::move(loaded.m_offsets);
    m_store = std::move(loaded.m_store);
    m_storeEnd = loaded.m_storeEnd;
    m_cache = std::move(loaded.m_cache);
}
