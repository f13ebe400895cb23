/*
 * Holds a font's name, height, style and colour, registers them for resources and turns them into
 * a QFont. The height in pixels is the one stored size: Size is computed from it, and SetSize goes
 * through SetHeight. Setters return early on an equal value and otherwise call OnChange.
 */
#include "vcl/TFont.h"

#include "rtl/Exception.h"
#include "vcl/ControlTables_p.h"

#include <cmath>

namespace {
// Maps charset names to numbers and back; nullopt reports a name or number that has no entry.
const TIdentMap kCharsets{
    [](const QString& ident) -> std::optional<qint64> {
        if (ident.compare(QLatin1String("ANSI_CHARSET"), Qt::CaseInsensitive) == 0)
            return 0;
        if (ident.compare(QLatin1String("DEFAULT_CHARSET"), Qt::CaseInsensitive) == 0)
            return 1;
        return std::nullopt;
    },
    [](qint64 v) -> std::optional<QString> {
        if (v == 1)
            return QString(QStringLiteral("DEFAULT_CHARSET"));
        if (v == 0)
            return QString(QStringLiteral("ANSI_CHARSET"));
        return std::nullopt;
    }};
} // namespace

VELMOR_REGISTER_CLASS(TFont, c)
{
    c.Property("Name", &TFont::Name, &TFont::SetName);
    c.Property("Size", &TFont::Size, &TFont::SetSize);
    c.Property("Height", &TFont::Height, &TFont::SetHeight);
    c.Set("Style", &TFont::Style, &TFont::SetStyle, vcltables::FontStyles);
    c.Integer("Color", &TFont::Color, &TFont::SetColor, ColorIdents());
    // The platform writes the character set; text is UTF-16 here, so only the default set is read.
    c.Integer("Charset", [](const TFont&) { return 1; }, [](TFont&, int cs) {
        // 0 and 1 are accepted but not kept, so the getter answers 1 after either.
        if (cs != 0 && cs != 1)
            throw EInvalidOperation(QStringLiteral("Font charset %1 is not supported").arg(cs));
    }, kCharsets);
}

TFont::TFont() = default;

void TFont::changed()
{
    if (OnChange)
        OnChange();
}

void TFont::SetName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    changed();
}

// Points and pixels at 96 per inch, rounded as the platform's MulDiv rounds.
int TFont::Size() const
{
    // The sign flips: height -11 gives -8.25, rounded to -8, so 8 points. A positive height of 16
    // reads as size -12.
    return -int(std::lround(m_height * 72.0 / 96.0));
}

void TFont::SetSize(int points)
{
    // 8 points are 10.67 pixels, so the height becomes -11. Rounding loses detail: height -10
    // reads as size 8, and setting 8 gives -11.
    SetHeight(-int(std::lround(points * 96.0 / 72.0)));
}

void TFont::SetHeight(int pixels)
{
    if (pixels == m_height)
        return;
    m_height = pixels;
    changed();
}

void TFont::SetStyle(TFontStyles style)
{
    if (style == m_style)
        return;
    m_style = style;
    changed();
}

void TFont::SetColor(TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    changed();
}

void TFont::Assign(const TFont& other)
{
    if (*this == other)
        return;
    // The fields are written directly because the setters would call OnChange for each value that
    // differs.
    m_name = other.m_name;
    m_height = other.m_height;
    m_style = other.m_style;
    m_color = other.m_color;
    changed();
}

bool TFont::operator==(const TFont& other) const
{
    // OnChange takes no part, so fonts with different holders can be equal.
    return m_name == other.m_name && m_height == other.m_height && m_style == other.m_style && m_color == other.m_color;
}

QFont TFont::ToQFont() const
{
    QFont f(m_name);
    // A positive height is the cell height, internal leading included: about 1.2 em.
    const int pixels = m_height < 0 ? -m_height : std::max(1, int(std::lround(m_height / 1.2)));
    // Height -11 gives 11 pixels, and 13 gives 10.83, rounded to 11. Height 0 ends up as 1, since
    // Qt needs a pixel size above zero.
    f.setPixelSize(std::max(1, pixels));
    f.setBold(m_style & fsBold);
    f.setItalic(m_style & fsItalic);
    f.setUnderline(m_style & fsUnderline);
    f.setStrikeOut(m_style & fsStrikeOut);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}
