/*
 * Converts colours between the stored 32-bit value, QColor and text. A system colour is looked up
 * in the fixed palette, while a plain one already holds its red, green and blue bytes. The name
 * table serves both directions of the text conversion, and ColorIdents wraps those same two
 * lookups for the resource loader. Both tables are constant, so the functions share no changing
 * state.
 */
#include "vcl/Graphics.h"

#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"

#include <array>
#include <utility>

namespace {

// The system colours as a default Windows installation shows them, so the module's windows
// look the same on every desktop.
constexpr std::array<TColor, 31> kSystemPalette = {
    RGB(200, 200, 200), // 0 scroll bar
    RGB(0, 0, 0),       // 1 background
    RGB(153, 180, 209), // 2 active caption
    RGB(191, 205, 219), // 3 inactive caption
    RGB(240, 240, 240), // 4 menu
    RGB(255, 255, 255), // 5 window
    RGB(100, 100, 100), // 6 window frame
    RGB(0, 0, 0),       // 7 menu text
    RGB(0, 0, 0),       // 8 window text
    RGB(0, 0, 0),       // 9 caption text
    RGB(180, 180, 180), // 10 active border
    RGB(244, 247, 252), // 11 inactive border
    RGB(171, 171, 171), // 12 application workspace
    RGB(0, 120, 215),   // 13 highlight
    RGB(255, 255, 255), // 14 highlight text
    RGB(240, 240, 240), // 15 button face
    RGB(160, 160, 160), // 16 button shadow
    RGB(109, 109, 109), // 17 grey text
    RGB(0, 0, 0),       // 18 button text
    RGB(0, 0, 0),       // 19 inactive caption text
    RGB(255, 255, 255), // 20 button highlight
    RGB(105, 105, 105), // 21 3-D dark shadow
    RGB(227, 227, 227), // 22 3-D light
    RGB(0, 0, 0),       // 23 tooltip text
    RGB(255, 255, 225), // 24 tooltip background
    RGB(0, 0, 0),       // 25 (unused)
    RGB(0, 102, 204),   // 26 hot light
    RGB(185, 209, 234), // 27 gradient active caption
    RGB(215, 228, 242), // 28 gradient inactive caption
    RGB(51, 153, 255),  // 29 menu highlight
    RGB(240, 240, 240), // 30 menu bar
};

// Twenty plain colours, thirty system colours (number 25 has no name) and the two special values.
// The size must match the list: a larger one would leave entries with value 0 and a null name. No
// value occurs twice, so the order does not affect a lookup.
const std::array<std::pair<TColor, const char*>, 52> kNames = {{
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"}, {clSkyBlue, "clSkyBlue"}, {clCream, "clCream"}, {clMedGray, "clMedGray"},
    {clScrollBar, "clScrollBar"}, {clBackground, "clBackground"}, {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"}, {clMenu, "clMenu"}, {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"}, {clMenuText, "clMenuText"}, {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"}, {clActiveBorder, "clActiveBorder"}, {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"}, {clHighlight, "clHighlight"}, {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"}, {clBtnShadow, "clBtnShadow"}, {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"}, {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"}, {cl3DDkShadow, "cl3DDkShadow"}, {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"}, {clInfoBk, "clInfoBk"}, {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"}, {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"}, {clMenuBar, "clMenuBar"}, {clNone, "clNone"}, {clDefault, "clDefault"},
}};

} // namespace

TColor ColorToRGB(TColor color)
{
    // A top byte of FF marks a system colour. clBtnFace is 0xFF00000F, so the index is 15 and the
    // result 0x00F0F0F0. Other values pass unchanged, clNone and clDefault included, since their
    // top bytes are 1F and 20.
    if ((std::uint32_t(color) & 0xFF000000u) == 0xFF000000u) {
        const std::uint32_t index = std::uint32_t(color) & 0x00FFFFFFu;
        // Number 25 has a palette slot only to keep the later indexes in place, so it is refused
        // like a number past the end.
        if (index >= kSystemPalette.size() || index == 25)
            throw EConvertError(QStringLiteral("Invalid system colour %1").arg(ColorToString(color)));
        return kSystemPalette[index];
    }
    return color;
}

QColor ColorToQColor(TColor color)
{
    // Tested before ColorToRGB, which would let both values through, and their low bytes would
    // then be taken for a real colour.
    if (color == clNone || color == clDefault)
        return QColor();
    const TColor rgb = ColorToRGB(color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TColor QColorToColor(const QColor& color)
{
    // Alpha is dropped. An invalid QColor has zero components and so gives black, which means
    // clNone does not survive a round trip through QColor.
    return RGB(color.red(), color.green(), color.blue());
}

bool ColorToIdent(TColor color, QString& ident)
{
    // ident is written only on a match; on false it keeps what the caller had in it.
    for (const auto& [value, name] : kNames)
        if (value == color) {
            ident = QLatin1String(name);
            return true;
        }
    return false;
}

bool IdentToColor(const QString& ident, TColor& color)
{
    for (const auto& [value, name] : kNames)
        if (ident.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            color = value;
            return true;
        }
    return false;
}

QString ColorToString(TColor color)
{
    QString name;
    if (ColorToIdent(color, name))
        return name;
    // The unsigned cast keeps a system colour from printing as a negative number. Zero padding
    // makes 0x12AB come out as $000012AB, which StringToColor reads back.
    return QLatin1Char('$') + QStringLiteral("%1").arg(std::uint32_t(color), 8, 16, QLatin1Char('0')).toUpper();
}

TColor StringToColor(const QString& text)
{
    const QString t = text.trimmed();
    TColor color = 0;
    // Names go first; only text that is not a name is read as a number.
    if (IdentToColor(t, color))
        return color;
    bool ok = false;
    qint64 value = 0;
    if (t.startsWith(QLatin1Char('$')))
        value = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = t.mid(2).toLongLong(&ok, 16);
    else
        value = t.toLongLong(&ok, 10);
    // Signed and unsigned 32-bit spellings are both accepted, from -2147483648 to 4294967295.
    // Empty text fails through ok. The last test refuses a sign after the prefix, as in $-5.
    if (!ok || value < -qint64(0x80000000LL) || value > qint64(0xFFFFFFFFLL) || t.mid(1).startsWith(QLatin1Char('-')))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    // Going through 32 unsigned bits makes both spellings meet: $FF00000F and -16777201 each give
    // clBtnFace.
    return TColor(std::uint32_t(value));
}

const TIdentMap& ColorIdents()
{
    static const TIdentMap map{
        [](const QString& ident) -> std::optional<qint64> {
            TColor c = 0;
            if (IdentToColor(ident, c))
                return qint64(c);
            return std::nullopt;
        },
        [](qint64 value) -> std::optional<QString> {
            QString name;
            if (ColorToIdent(TColor(value), name))
                return name;
            return std::nullopt;
        }};
    return map;
}
