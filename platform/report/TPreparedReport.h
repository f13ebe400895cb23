#pragma once
// The pages a report run produced. Finished pages are written to a temporary file as they are
// added; a few recently used pages stay decoded in memory, so a long report keeps memory
// bounded. Fonts and images are held once for the whole report and shared by every page.
#include "report/PreparedPage.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <memory>

class QTemporaryFile;

class TPreparedReport {
public:
    explicit TPreparedReport(int cachedPages = 8);
    ~TPreparedReport();
    TPreparedReport(const TPreparedReport&) = delete;
    TPreparedReport& operator=(const TPreparedReport&) = delete;

    void Clear();

    // The index of an equal font, added when new.
    quint16 AddFont(const PreparedFont& font);
    const PreparedFont& Font(int index) const;
    int FontCount() const { return int(m_fonts.size()); }

    // Encoded image data (BMP, PNG, JPEG) stored once; the key is derived from the bytes, so
    // the same logo on every page is one image. Raises EInvalidOperation for data no image
    // reader accepts.
    QString AddImage(const QByteArray& encoded);
    bool HasImage(const QString& key) const { return m_images.contains(key); }
    QByteArray ImageData(const QString& key) const;
    // Decoded once and kept, so painters see one image object per key (the PDF writer then
    // embeds it once).
    const QImage& Image(const QString& key) const;
    QSize ImageSize(const QString& key) const;
    int ImageCount() const { return int(m_images.size()); }

    void AddPage(PreparedPage page);
    int PageCount() const { return int(m_offsets.size()); }
    // Raises EListError for an index out of range, EReadError when the page store is damaged.
    std::shared_ptr<const PreparedPage> Page(int index) const;
    int CachedPageCount() const { return int(m_cache.size()); }

    // The prepared report as a file of its own ("save prepared report"); LoadFromFile replaces
    // the content and raises EReadError for a file that is not one, leaving the content as it was.
    void SaveToFile(const QString& fileName) const;
    void LoadFromFile(const QString& fileName);

private:
    struct CachedPage {
        int index;
        std::shared_ptr<const PreparedPage> page;
    };
    void remember(int index, std::shared_ptr<const PreparedPage> page) const;
    QTemporaryFile& store() const;

    int m_cacheSize;
    std::vector<PreparedFont> m_fonts;
    QHash<QString, QByteArray> m_images;
    mutable QHash<QString, QImage> m_decoded;
    std::vector<qint64> m_offsets;
    mutable std::unique_ptr<QTemporaryFile> m_store;
    qint64 m_storeEnd = 0;                     // where the next page goes in the store
    mutable std::vector<CachedPage> m_cache;   // most recent last
};
