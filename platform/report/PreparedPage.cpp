/*
 * Gives a prepared page two other forms: its text in reading order, and its bytes in a data
 * stream. TextRows sorts and groups the text runs, and PlainText joins what it returns. The stream
 * operators come in pairs that must agree field by field, since the data carries no field names or
 * item lengths; a new field has to go into both. Reading reports failure through the stream's
 * status alone, which the caller has to check.
 */
#include "report/PreparedPage.h"

#include <algorithm>
#include <cmath>

std::vector<std::vector<const PreparedItem*>> PreparedPage::TextRows() const
{
    // These point into items, so the rows returned hold until items changes or the page goes away.
    std::vector<const PreparedItem*> runs;
    for (const PreparedItem& item : items)
        if (item.kind == PreparedItemKind::Text)
            runs.push_back(&item);
    // Reading order: by baseline, then left to right; runs within half a pixel share a line.
    std::stable_sort(runs.begin(), runs.end(), [](const PreparedItem* a, const PreparedItem* b) {
        const float ba = a->y + a->baseline, bb = b->y + b->baseline;
        if (std::fabs(ba - bb) > 0.5f)
            return ba < bb;
        return a->x < b->x;
    });
    std::vector<std::vector<const PreparedItem*>> rows;
    float lastBaseline = -1e9f;
    for (const PreparedItem* run : runs) {
        const float b = run->y + run->baseline;
        // Baselines 100.0 and 100.4 share a row; a next one at 115 starts a new row.
        if (rows.empty() || std::fabs(b - lastBaseline) > 0.5f)
            rows.emplace_back();
        rows.back().push_back(run);
        lastBaseline = b;
    }
    return rows;
}

QString PreparedPage::PlainText() const
{
    QString out;
    for (const auto& row : TextRows()) {
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        float lastRight = -1e9f;
        for (const PreparedItem* run : row) {
            // The start value marks a row's first run, which gets no blank. After a run ending at
            // 50, one starting at 50.3 is joined directly and one at 54 gets a blank.
            if (lastRight > -1e8f && run->x > lastRight + 0.5f)
                out += QLatin1Char(' ');
            out += run->text;
            lastRight = run->x + run->w;
        }
    }
    return out;
}

QDataStream& operator<<(QDataStream& out, const PreparedFont& font)
{
    // One bit per style: bold and underlined gives 1 | 4 = 5. The reader tests the same bits.
    const quint8 style = quint8((font.bold ? 1 : 0) | (font.italic ? 2 : 0) | (font.underline ? 4 : 0)
                                | (font.strikeOut ? 8 : 0));
    return out << font.family << qint16(font.pixelSize) << style;
}

QDataStream& operator>>(QDataStream& in, PreparedFont& font)
{
    qint16 size = 0;
    quint8 style = 0;
    in >> font.family >> size >> style;
    font.pixelSize = size;
    font.bold = style & 1;
    font.italic = style & 2;
    font.underline = style & 4;
    font.strikeOut = style & 8;
    return in;
}

QDataStream& operator<<(QDataStream& out, const PreparedPage& page)
{
    out << page.width << page.height << quint32(page.items.size());
    for (const PreparedItem& item : page.items) {
        // The kind leads because the reader chooses the fields after the common ones by it.
        out << quint8(item.kind) << item.x << item.y << item.w << item.h << item.color;
        switch (item.kind) {
        case PreparedItemKind::Text: out << item.baseline << item.font << item.text; break;
        case PreparedItemKind::Line: out << item.penWidth; break;
        case PreparedItemKind::Fill: break;
        case PreparedItemKind::Image: out << item.text; break;
        }
    }
    out << quint32(page.bands.size());
    for (const PreparedBand& band : page.bands)
        out << band.name << band.top << band.height << quint8(band.kind);
    return out;
}

QDataStream& operator>>(QDataStream& in, PreparedPage& page)
{
    quint32 count = 0;
    in >> page.width >> page.height >> count;
    page.items.clear();
    // The count comes from the stream, so a damaged one must not reserve a huge block. Above
    // 100000 items the vector simply grows as they are read.
    page.items.reserve(std::min<quint32>(count, 100000));
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        PreparedItem item;
        quint8 kind = 0;
        in >> kind >> item.x >> item.y >> item.w >> item.h >> item.color;
        // The test relies on Image being the last enumerator. Past an unknown kind the reader
        // could not tell which fields follow, so it stops.
        if (kind > quint8(PreparedItemKind::Image)) {
            in.setStatus(QDataStream::ReadCorruptData);
            break;
        }
        item.kind = PreparedItemKind(kind);
        switch (item.kind) {
        case PreparedItemKind::Text: in >> item.baseline >> item.font >> item.text; break;
        case PreparedItemKind::Line: in >> item.penWidth; break;
        case PreparedItemKind::Fill: break;
        case PreparedItemKind::Image: in >> item.text; break;
        }
        page.items.push_back(std::move(item));
    }
    in >> count;
    page.bands.clear();
    // After a bad item the status is no longer Ok, so no bands are read.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        PreparedBand band;
        quint8 kind = 0;
        in >> band.name >> band.top >> band.height >> kind;
        if (kind > quint8(PreparedBandKind::Summary)) {
            in.setStatus(QDataStream::ReadCorruptData);
            break;
        }
        band.kind = PreparedBandKind(kind);
        page.bands.push_back(std::move(band));
    }
    return in;
}
