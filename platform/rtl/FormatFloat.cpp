#include "rtl/FormatFloat.h"

#include "rtl/QuoteState.h"
#include "rtl/SysUtils.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Significant digits the platform's extended values carry into text.
constexpr int kExtendedDigits = 18;

bool isQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

std::vector<QString> splitSections(const QString& format)
{
    std::vector<QString> sections(1);
    QuoteState quotes;
    for (QChar c : format) {
        if (!quotes.Quoting(c) && c == QLatin1Char(';')) {
            if (sections.size() == 3)
                break; // the platform reads three sections at most
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

bool isExponentAt(const QString& s, int i)
{
    return (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e')) && i + 1 < s.size()
        && (s[i + 1] == QLatin1Char('+') || s[i + 1] == QLatin1Char('-'));
}

// What a section asks for, read before the value is rounded.
struct Layout {
    int intPlaceholders = 0;
    int minIntDigits = 0;  // placeholders from the first integer '0' to the decimal point
    int decimals = 0;      // placeholders after the decimal point
    int minDecimals = 0;   // up to the last '0' after the decimal point
    bool grouping = false;
    bool scientific = false;
};

Layout analyse(const QString& s)
{
    Layout l;
    QuoteState quotes;
    bool afterPoint = false;
    int firstZero = -1; // index among the integer placeholders
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (quotes.Quoting(c))
            continue;
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (afterPoint) {
                ++l.decimals;
                if (c == QLatin1Char('0'))
                    l.minDecimals = l.decimals;
            } else {
                if (c == QLatin1Char('0') && firstZero < 0)
                    firstZero = l.intPlaceholders;
                ++l.intPlaceholders;
            }
        } else if (c == QLatin1Char('.')) {
            afterPoint = true;
        } else if (c == QLatin1Char(',')) {
            if (!afterPoint)
                l.grouping = true;
        } else if (isExponentAt(s, i)) {
            l.scientific = true;
            break; // what follows is the exponent's own digits and literals
        }
    }
    if (firstZero >= 0)
        l.minIntDigits = l.intPlaceholders - firstZero;
    if (l.scientific)
        l.grouping = false;
    return l;
}

// A non-negative value as decimal digits: value = 0.digits x 10^exponent, no trailing zeros;
// empty digits for zero.
struct Decimal {
    QByteArray digits;
    int exponent = 0;
    bool isZero() const { return digits.isEmpty(); }
};

Decimal toDecimal(Extended magnitude)
{
    Decimal d;
    if (magnitude == 0)
        return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", kExtendedDigits - 1, magnitude);
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits += *p;
    d.exponent = std::atoi(p + 1) + 1;
    while (d.digits.endsWith('0'))
        d.digits.chop(1);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the next one.
void roundTo(Decimal& d, int keep)
{
    if (keep >= d.digits.size())
        return;
    if (keep < 0) {
        d = Decimal();
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.truncate(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.prepend('1');
            ++d.exponent;
        } else {
            d.digits[i] = char(d.digits[i] + 1);
        }
    }
    while (d.digits.endsWith('0'))
        d.digits.chop(1);
    if (d.digits.isEmpty())
        d.exponent = 0;
}

struct Rendered {
    QString integer;    // integer digits, at least minIntDigits long (scientific: exactly the placeholders)
    QString fraction;   // significant decimal digits (no trailing zeros)
    int exponent = 0;   // scientific only
};

Rendered place(const Decimal& value, const Layout& l)
{
    Rendered r;
    Decimal d = value;
    if (l.scientific) {
        const int significant = std::max(1, l.intPlaceholders + l.decimals);
        roundTo(d, significant);
        QString all = QString::fromLatin1(d.digits);
        if (d.isZero()) {
            r.exponent = 0;
        } else {
            r.exponent = d.exponent - l.intPlaceholders;
        }
        while (all.size() < l.intPlaceholders)
            all += QLatin1Char('0');
        r.integer = all.left(l.intPlaceholders);
        r.fraction = all.mid(l.intPlaceholders);
        while (r.fraction.endsWith(QLatin1Char('0')))
            r.fraction.chop(1);
        return r;
    }
    roundTo(d, d.exponent + l.decimals);
    const QString digits = QString::fromLatin1(d.digits);
    if (!d.isZero()) {
        if (d.exponent > 0) {
            r.integer = digits.left(d.exponent);
            while (r.integer.size() < d.exponent)
                r.integer += QLatin1Char('0');
            r.fraction = digits.mid(d.exponent);
        } else {
            r.fraction = QString(-d.exponent, QLatin1Char('0')) + digits;
        }
    }
    while (r.integer.size() < l.minIntDigits)
        r.integer.prepend(QLatin1Char('0'));
    return r;
}

QString render(const QString& s, const Layout& l, const Rendered& r, bool minus,
               const TFormatSettings& settings)
{
    QString out;
    if (minus)
        out += QLatin1Char('-');
    const int width = l.scientific ? int(r.integer.size()) : std::max<int>(r.integer.size(), l.minIntDigits);
    const int fractionShown = std::max<int>(r.fraction.size(), l.minDecimals);
    int intIndex = 0;   // integer placeholders met so far
    int fracIndex = 0;  // decimal placeholders met so far
    bool afterPoint = false;
    QChar quote;

    auto emitDigit = [&](int fromRight) {
        out += r.integer[width - 1 - fromRight];
        if (l.grouping && fromRight > 0 && fromRight % 3 == 0)
            out += settings.ThousandSeparator;
    };

    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
            continue;
        }
        if (isQuote(c)) {
            quote = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (afterPoint) {
                if (fracIndex < fractionShown)
                    out += fracIndex < r.fraction.size() ? r.fraction[fracIndex] : QLatin1Char('0');
                ++fracIndex;
            } else {
                // Placeholder p stands for the digit p places left of the units one; the first
                // placeholder also takes every digit beyond the mask's width.
                const int fromRight = l.intPlaceholders - 1 - intIndex;
                if (intIndex == 0) {
                    for (int k = width - 1; k >= fromRight; --k)
                        if (k >= 0)
                            emitDigit(k);
                } else if (fromRight < width) {
                    emitDigit(fromRight);
                }
                ++intIndex;
            }
        } else if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
            if (l.intPlaceholders == 0)
                for (int k = width - 1; k >= 0; --k)
                    emitDigit(k);
            if (fractionShown > 0)
                out += settings.DecimalSeparator;
        } else if (c == QLatin1Char(',')) {
            // grouping only: the separators come with the digits
        } else if (isExponentAt(s, i)) {
            out += c;
            const bool always = s[i + 1] == QLatin1Char('+');
            if (r.exponent < 0)
                out += QLatin1Char('-');
            else if (always)
                out += QLatin1Char('+');
            int minDigits = 0;
            int j = i + 2;
            while (j < s.size() && s[j] == QLatin1Char('0') && minDigits < 4) {
                ++minDigits;
                ++j;
            }
            out += QString::number(std::abs(r.exponent)).rightJustified(minDigits, QLatin1Char('0'));
            i = j - 1;
            // The mantissa's placeholders are all behind us now.
            afterPoint = true;
            fracIndex = l.decimals;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString FormatFloat(const QString& format, Extended value)
{
    return FormatFloat(format, value, FormatSettings());
}

namespace {

// fallback: the general form when the mask asks for none (or the value does not fit it).
QString formatDecimal(const QString& format, const Decimal& magnitude, bool negative,
                      const std::function<QString()>& fallback, const TFormatSettings& settings)
{
    const std::vector<QString> sections = splitSections(format);
    if (sections[0].isEmpty())
        return fallback();

    auto sectionFor = [&](int index) -> const QString* {
        if (index < int(sections.size()) && !sections[index].isEmpty())
            return &sections[index];
        return nullptr;
    };

    const QString* section = &sections[0];
    bool minus = false;
    if (magnitude.isZero()) {
        if (const QString* zero = sectionFor(2))
            section = zero;
    } else if (negative) {
        if (const QString* negativeSection = sectionFor(1))
            section = negativeSection;
        else
            minus = true;
    }

    Layout layout = analyse(*section);
    if (!layout.scientific && magnitude.exponent > kExtendedDigits)
        return fallback();
    Rendered r = place(magnitude, layout);
    if (!magnitude.isZero() && r.integer.count(QLatin1Char('0')) == r.integer.size()
        && r.fraction.isEmpty()) {
        // Rounded away to nothing: print it as zero, not as a signed or negative zero.
        const QString* zero = sectionFor(2);
        section = zero ? zero : &sections[0];
        minus = false;
        layout = analyse(*section);
        r = place(Decimal(), layout);
    }
    return render(*section, layout, r, minus, settings);
}

} // namespace

QString FormatFloat(const QString& format, Extended value, const TFormatSettings& settings)
{
    if (!std::isfinite(value))
        return FloatToStr(value, settings);
    return formatDecimal(format, toDecimal(std::fabs(value)), value < 0,
                         [&] { return FloatToStr(value, settings); }, settings);
}

QString FormatCurr(const QString& format, Currency value)
{
    return FormatCurr(format, value, FormatSettings());
}

QString FormatCurr(const QString& format, Currency value, const TFormatSettings& settings)
{
    const quint64 raw = value.raw < 0 ? quint64(0) - quint64(value.raw) : quint64(value.raw);
    Decimal d;
    if (raw != 0) {
        d.digits = QByteArray::number(raw);
        d.exponent = int(d.digits.size()) - 4; // four implied decimals
        while (d.digits.endsWith('0'))
            d.digits.chop(1);
    }
    return formatDecimal(format, d, value.raw < 0,
                         [&] { return FloatToStr(static_cast<Extended>(value.raw) / 10000.0L, settings); },
                         settings);
}

QString MaskLiteral(const QString& text)
{
    // A quote of one kind is written inside the other kind; text holding both is split.
    QString out;
    QString run;
    QChar quote = QLatin1Char('"');
    for (QChar c : text) {
        if (c == quote) {
            if (!run.isEmpty())
                out += quote + run + quote;
            run.clear();
            quote = quote == QLatin1Char('"') ? QLatin1Char('\'') : QLatin1Char('"');
        }
        run += c;
    }
    if (!run.isEmpty())
        out += quote + run + quote;
    return out;
}
