/*
 * Measures text widths for one font by adding up the widths of its characters, which are measured
 * on first use and kept. The constructor tests whether such sums match Qt's own measurement. If
 * they don't, or the text holds a character outside the table, the whole string goes to
 * QFontMetricsF instead. Of hands out one shared instance per font.
 */
#include "report/FontAdvances_p.h"

#include "report/PageRenderer.h"

#include <cmath>
#include <memory>
#include <vector>

namespace report_detail {

namespace {

bool inTable(char16_t c)
{
    return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF);
}

} // namespace

FontAdvances::FontAdvances(const PreparedFont& font)
    : m_font(font), m_metrics(PreparedQFont(font)), m_ascent(m_metrics.ascent()), m_height(m_metrics.height())
{
    // NaN marks a slot as not yet measured, since zero is a possible width. It must be set before
    // the probes below, which already call charAdvance.
    m_advances.fill(std::nan(""));
    // Ligatures (or any shaping across characters) would make widths other than the sums.
    for (const char* probe : {"fi", "fl", "ff", "ffi", "ffl", "Th", "st", "ct", "AV", "To", "--", "..."}) {
        const QString s = QString::fromLatin1(probe);
        qreal sum = 0;
        for (QChar c : s)
            sum += charAdvance(c.unicode());
        // The comparison is exact: one differing probe sends all later text of this font to Qt.
        if (sum != m_metrics.horizontalAdvance(s)) {
            m_additive = false;
            break;
        }
    }
}

const FontAdvances& FontAdvances::Of(const PreparedFont& font)
{
    // A report uses a handful of fonts; the last one asked for is asked again most often.
    static std::vector<std::unique_ptr<FontAdvances>> cache;
    // Entries are held by pointer, so this one and references already returned stay valid when the
    // vector grows.
    static const FontAdvances* last = nullptr;
    if (last && last->m_font == font)
        return *last;
    for (const auto& f : cache)
        if (f->m_font == font)
            return *(last = f.get());
    cache.push_back(std::make_unique<FontAdvances>(font));
    return *(last = cache.back().get());
}

qreal FontAdvances::charAdvance(char16_t c) const
{
    // Callers must keep c below 256, the size of the table; inTable ensures that for text from
    // outside.
    qreal& a = m_advances[c];
    if (std::isnan(a))
        a = m_metrics.horizontalAdvance(QString(QChar(c)));
    return a;
}

bool FontAdvances::Sums(QStringView text) const
{
    if (!m_additive)
        return false;
    for (QChar c : text)
        if (!inTable(c.unicode()))
            return false;
    return true;
}

qreal FontAdvances::Advance(QStringView text) const
{
    if (!m_additive)
        return m_metrics.horizontalAdvance(text.toString());
    qreal sum = 0;
    for (QChar c : text) {
        // One character outside the table discards the partial sum, as shaping may depend on its
        // neighbours.
        if (!inTable(c.unicode()))
            return m_metrics.horizontalAdvance(text.toString());
        sum += charAdvance(c.unicode());
    }
    return sum;
}

} // namespace report_detail
