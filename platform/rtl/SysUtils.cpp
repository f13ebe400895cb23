/*
 * Converts numbers to and from text and trims, searches, cuts and quotes strings. The integer
 * readers end in parseInteger and the floating-point ones in the TryStrToFloat that takes
 * settings. Around these cores the Try forms report failure by their result, the Def forms
 * substitute a default and the plain forms raise EConvertError. Float readers called without
 * settings use FormatSettings() as it is at the time of the call, so changing its decimal
 * separator changes what they accept.
 */
#include "rtl/SysUtils.h"

#include "rtl/Exception.h"

#include <QLocale>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

bool isBlank(QChar c) { return c.unicode() <= 32; }

// Only the ASCII letters move, by the 32 that separates the cases: 'a' (97) becomes 'A' (65),
// while 'é' stays as it is.
QChar asciiUpper(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') ? QChar(char16_t(u - 32)) : c;
}

QChar asciiLower(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') ? QChar(char16_t(u + 32)) : c;
}

// The platform's integer syntax: leading blanks (spaces, tabs), sign, then decimal digits or a
// hexadecimal number introduced by '$', "0x" or 'x', and nothing after ("12 " is no integer,
// as for the platform). Hexadecimal text is read as the bits of the value, so "$FFFFFFFF" is
// -1 for a 32-bit target.
bool parseInteger(const QString& s, qint64& value, int bits)
{
    int i = 0;
    while (i < s.size() && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) {
        negative = s[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    // The sign has been taken before the prefix, so "-$10" is -16, while "$-10" fails because '-'
    // is no digit.
    if (i < s.size() && s[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == QLatin1Char('0') && (s[i + 1] == QLatin1Char('x') || s[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    } else if (i < s.size() && (s[i] == QLatin1Char('x') || s[i] == QLatin1Char('X'))) {
        base = 16;
        ++i;
    }
    // A text that ends after its blanks, sign or prefix has no digits and is refused.
    if (i >= s.size())
        return false;

    quint64 magnitude = 0;
    const quint64 hexLimit = bits == 64 ? std::numeric_limits<quint64>::max() : 0xFFFFFFFFull;
    // A negative decimal may go one further than a positive one: for 32 bits "-2147483648" is
    // accepted and "2147483648" is not.
    const quint64 decLimit = (bits == 64 ? quint64(std::numeric_limits<qint64>::max())
                                         : quint64(std::numeric_limits<qint32>::max())) + (negative ? 1 : 0);
    const quint64 limit = base == 16 ? hexLimit : decLimit;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        // Tested before multiplying, so magnitude cannot wrap. With limit 2147483647 and 214748364
        // read so far, a digit 7 gives (2147483647 - 7) / 10 = 214748364 and passes; a digit 8
        // gives 214748363 and is refused.
        if (magnitude > (limit - quint64(d)) / quint64(base))
            return false;
        magnitude = magnitude * quint64(base) + quint64(d);
    }
    if (base == 16) {
        qint64 v = bits == 64 ? qint64(magnitude) : qint64(qint32(quint32(magnitude)));
        value = negative ? -v : v;
    } else {
        // Negating while still unsigned lets 9223372036854775808, which has no positive qint64,
        // become the lowest value.
        value = negative ? qint64(0 - magnitude) : qint64(magnitude);
    }
    return true;
}

[[noreturn]] void invalidInteger(const QString& s)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
}

[[noreturn]] void invalidFloat(const QString& s)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(s));
}

} // namespace

QString Trim(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    // For an all-blank text b has already reached e, so this loop does not run and the result is
    // empty.
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

QString TrimLeft(const QString& s)
{
    qsizetype b = 0;
    while (b < s.size() && isBlank(s[b]))
        ++b;
    return s.mid(b);
}

QString TrimRight(const QString& s)
{
    qsizetype e = s.size();
    while (e > 0 && isBlank(s[e - 1]))
        --e;
    return s.left(e);
}

QString UpperCase(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        c = asciiUpper(c);
    return out;
}

QString LowerCase(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        c = asciiLower(c);
    return out;
}

// Unlike UpperCase, toUpper also converts letters outside ASCII and may change the length: "ß"
// becomes "SS".
QString AnsiUpperCase(const QString& s) { return s.toUpper(); }
QString AnsiLowerCase(const QString& s) { return s.toLower(); }

// The first differing code after folding to upper case decides the order; if one text begins the
// other, the shorter comes first. Because letters fold upwards, '_' (95) sorts after 'z', which
// counts as 'Z' (90).
int CompareText(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int d = int(asciiUpper(a[i]).unicode()) - int(asciiUpper(b[i]).unicode());
        if (d != 0)
            return d;
    }
    return int(a.size() - b.size());
}

bool SameText(const QString& a, const QString& b)
{
    return a.size() == b.size() && CompareText(a, b) == 0;
}

int Pos(const QString& sub, const QString& s, int offset)
{
    if (sub.isEmpty() || offset < 1 || offset > s.size())
        return 0;
    // indexOf counts from 0 and gives -1 for an absent sub, which the added 1 turns into 0.
    return int(s.indexOf(sub, offset - 1)) + 1;
}

QString Copy(const QString& s, int index, int count)
{
    // An index below 1 moves to 1 without shortening count: Copy("abcd", -1, 2) is "ab".
    if (index < 1)
        index = 1;
    if (count <= 0 || index > s.size())
        return QString();
    return s.mid(index - 1, count);
}

QString StringReplace(const QString& s, const QString& from, const QString& to, ReplaceFlag flags)
{
    if (from.isEmpty())
        return s;
    const Qt::CaseSensitivity cs = (flags & ReplaceFlag::IgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (flags & ReplaceFlag::ReplaceAll) {
        QString out = s;
        return out.replace(from, to, cs);
    }
    const qsizetype at = s.indexOf(from, 0, cs);
    if (at < 0)
        return s;
    return s.left(at) + to + s.mid(at + from.size());
}

QString StringOfChar(QChar c, int count)
{
    return count > 0 ? QString(count, c) : QString();
}

QString QuotedStr(const QString& s)
{
    QString out = s;
    // Inner quotes are doubled before the outer ones go on, so DequotedStr can tell them from the
    // closing mark: it's becomes 'it''s'.
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

// A text not starting with the quote comes back unchanged; an unterminated one keeps what was
// read up to its end.
QString DequotedStr(const QString& s, QChar quote)
{
    if (s.isEmpty() || s[0] != quote)
        return s;
    QString out;
    for (qsizetype i = 1; i < s.size(); ++i) {
        if (s[i] == quote) {
            // A doubled quote stands for one, and the extra step skips its second half. A single
            // one closes the text, and what follows it is dropped: 'it''s' now gives it's.
            if (i + 1 < s.size() && s[i + 1] == quote) {
                out += quote;
                ++i;
                continue;
            }
            return out;
        }
        out += s[i];
    }
    return out;
}

QString IntToStr(qint64 value) { return QString::number(value); }

QString IntToHex(quint64 value, int digits)
{
    QString out = QString::number(value, 16).toUpper();
    if (out.size() < digits)
        out.prepend(QString(digits - out.size(), QLatin1Char('0')));
    return out;
}

QString IntToHex(qint64 value, int digits) { return IntToHex(quint64(value), digits); }
QString IntToHex(quint32 value, int digits) { return IntToHex(quint64(value), digits); }
// Narrowing to quint32 first keeps the sign from spreading into the upper half, which would make
// -1 sixteen F's.
QString IntToHex(qint32 value, int digits) { return IntToHex(quint64(quint32(value)), digits); }

// value is written only on success; on failure the caller's variable keeps what it held.
bool TryStrToInt(const QString& s, int& value)
{
    qint64 v = 0;
    if (!parseInteger(s, v, 32))
        return false;
    value = int(v);
    return true;
}

bool TryStrToInt64(const QString& s, qint64& value)
{
    return parseInteger(s, value, 64);
}

int StrToInt(const QString& s)
{
    int v = 0;
    if (!TryStrToInt(s, v))
        invalidInteger(s);
    return v;
}

qint64 StrToInt64(const QString& s)
{
    qint64 v = 0;
    if (!TryStrToInt64(s, v))
        invalidInteger(s);
    return v;
}

int StrToIntDef(const QString& s, int defaultValue)
{
    int v = 0;
    return TryStrToInt(s, v) ? v : defaultValue;
}

qint64 StrToInt64Def(const QString& s, qint64 defaultValue)
{
    qint64 v = 0;
    return TryStrToInt64(s, v) ? v : defaultValue;
}

// Blanks, sign, digits with at most one decimal separator, optional exponent "E[sign]digits".
// No thousands separators: "1,234" is not a number when ',' is not the decimal separator.
bool TryStrToFloat(const QString& text, long double& value, const TFormatSettings& settings)
{
    const QString s = Trim(text);
    // c collects the number in the form handed to strtold, with '.' in place of the settings'
    // separator: "3,5" under a ',' separator becomes "3.5".
    QByteArray c;
    c.reserve(s.size());
    qsizetype i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        c += char(s[i++].unicode());
    int mantissaDigits = 0;
    bool seenSeparator = false;
    for (; i < s.size(); ++i) {
        const QChar ch = s[i];
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            c += char(ch.unicode());
            ++mantissaDigits;
        } else if (ch == settings.DecimalSeparator && !seenSeparator) {
            c += '.';
            seenSeparator = true;
        } else {
            break;
        }
    }
    // Digits may stand on either side of the separator, so "5." and ".5" pass this test, but a
    // separator alone does not.
    if (mantissaDigits == 0)
        return false;
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        c += 'e';
        ++i;
        if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
            c += char(s[i++].unicode());
        int expDigits = 0;
        for (; i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9'); ++i) {
            c += char(s[i].unicode());
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    // Whatever the scans did not take, such as a second separator or a unit after the number,
    // makes the text invalid.
    if (i != s.size())
        return false;
    errno = 0;
    char* end = nullptr;
    const long double v = std::strtold(c.constData(), &end);
    // Overflow to infinity is refused, while a number too small to represent, such as "1e-5000",
    // is accepted as strtold returns it. errno is cleared beforehand because a successful call
    // would leave an older ERANGE in place.
    if (end != c.constData() + c.size() || (errno == ERANGE && std::isinf(v)))
        return false;
    value = v;
    return true;
}

bool TryStrToFloat(const QString& s, long double& value)
{
    return TryStrToFloat(s, value, FormatSettings());
}

bool TryStrToFloat(const QString& s, double& value)
{
    long double v = 0;
    // Where long double is wider than double, it can hold magnitudes that double cannot; these
    // fail here.
    if (!TryStrToFloat(s, v) || std::fabs(v) > (long double)std::numeric_limits<double>::max())
        return false;
    value = double(v);
    return true;
}

long double StrToFloat(const QString& s, const TFormatSettings& settings)
{
    long double v = 0;
    if (!TryStrToFloat(s, v, settings))
        invalidFloat(s);
    return v;
}

long double StrToFloat(const QString& s)
{
    return StrToFloat(s, FormatSettings());
}

long double StrToFloatDef(const QString& s, long double defaultValue)
{
    long double v = 0;
    return TryStrToFloat(s, v) ? v : defaultValue;
}

QString BoolToStr(bool value, bool useBoolStrs)
{
    if (useBoolStrs)
        return value ? QStringLiteral("True") : QStringLiteral("False");
    // True is "-1" in this form, so code reading it back as an integer must test for non-zero, not
    // for 1.
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}
