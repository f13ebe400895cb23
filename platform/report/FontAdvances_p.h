#pragma once
// Text widths for layout, as QFontMetricsF gives them, without shaping every run. Report fonts
// are laid out without kerning or hinting, so the width of a text in the Latin-1 range is the
// sum of its characters' advances; those are measured once per font and kept. A font whose
// ligatures change that sum, and any text outside that range, is measured by Qt as before.
#include "report/PreparedPage.h"

#include <QFontMetricsF>
#include <QString>
#include <array>

namespace report_detail {

class FontAdvances {
public:
    explicit FontAdvances(const PreparedFont& font);

    // The cached advances of the report font equal to `font`; held for the process's life.
    static const FontAdvances& Of(const PreparedFont& font);

    const PreparedFont& Font() const { return m_font; }
    const QFontMetricsF& Metrics() const { return m_metrics; }
    qreal Advance(QStringView text) const;
    // True when Advance(text) is the sum of its characters' advances, so that the width of
    // any split of the text is the sum of the parts' widths.
    bool Sums(QStringView text) const;
    qreal Ascent() const { return m_ascent; }
    qreal Height() const { return m_height; }

private:
    qreal charAdvance(char16_t c) const;

    PreparedFont m_font;
    QFontMetricsF m_metrics;
    qreal m_ascent, m_height;
    bool m_additive = true;
    mutable std::array<qreal, 256> m_advances;
};

} // namespace report_detail
