/*
 * Builds the regional settings used for dates, times, numbers and money, either from built-in
 * Spanish names or from a Qt locale. Date and time patterns are rewritten into the mask letters
 * that FormatDateTime reads. Currency layouts are found by formatting sample amounts and matching
 * their shape against two fixed tables, and ApplyCurrencyFormat later uses the same tables to lay
 * out an amount. FormatSettings() holds one shared, changeable instance, made from the system
 * locale on first use.
 */
#include "rtl/FormatSettings.h"

#include "rtl/Exception.h"

#include <QLocale>

#include <algorithm>

namespace {

// Format characters, such as direction marks, take no visible space; without this test one could
// be picked as the separator.
bool isInvisible(QChar c)
{
    return c.category() == QChar::Other_Format;
}

// The first separator of a Qt date or time pattern: not a letter, not quoted, not a blank.
QChar patternSeparator(const QString& pattern, QChar fallback)
{
    // For "d/M/yy" this gives '/', and for "d. M. yyyy" it gives '.'. The fallback is used when
    // the pattern holds only letters, blanks and quoted text.
    bool inQuote = false;
    for (QChar c : pattern) {
        if (c == QLatin1Char('\'')) {
            inQuote = !inQuote;
            continue;
        }
        if (inQuote || c.isLetter() || c.isSpace() || isInvisible(c))
            continue;
        return c;
    }
    return fallback;
}

// Qt's date/time pattern in the platform's mask letters. The given separator (a null QChar for
// none) becomes the mask's '/' or ':' so that a changed separator setting applies to it; other
// letters and mask characters are quoted so that they stay literal.
QString translatePattern(const QString& qt, QChar dateSep, QChar timeSep, bool widenYear)
{
    // As an example, "d 'de' MMMM 'de' yyyy" becomes "d' de 'mmmm' de 'yyyy". Literal text gathers
    // until the next token, so the blanks and the quoted word end up in one quoted piece.
    QString out;
    QString literal; // pending literal text, quoted when it holds letters or mask characters
    auto flush = [&] {
        if (literal.isEmpty())
            return;
        bool needsQuote = false;
        for (QChar c : literal)
            if (c.isLetter() || c == QLatin1Char('/') || c == QLatin1Char(':') || c == QLatin1Char('"'))
                needsQuote = true;
        // Text with an apostrophe goes inside double quotes, so that o'clock is not cut short at
        // its own apostrophe.
        if (needsQuote && !literal.contains(QLatin1Char('\'')))
            out += QLatin1Char('\'') + literal + QLatin1Char('\'');
        else if (needsQuote)
            out += QLatin1Char('"') + literal + QLatin1Char('"');
        else
            out += literal;
        literal.clear();
    };
    const int n = qt.size();
    int i = 0;
    while (i < n) {
        const QChar c = qt[i];
        if (c == QLatin1Char('\'')) {
            // Quoted text; '' is a quote character.
            int j = i + 1;
            // A pair of quotes standing alone is one apostrophe, not an empty quoted text.
            if (j < n && qt[j] == QLatin1Char('\'')) {
                literal += QLatin1Char('\'');
                i = j + 1;
                continue;
            }
            while (j < n) {
                if (qt[j] == QLatin1Char('\'')) {
                    if (j + 1 < n && qt[j + 1] == QLatin1Char('\'')) {
                        literal += QLatin1Char('\'');
                        j += 2;
                        continue;
                    }
                    break;
                }
                literal += qt[j++];
            }
            // Steps past the closing quote. If the quote was never closed, j is already n and the
            // outer loop ends.
            i = j + 1;
            continue;
        }
        int count = 1;
        while (i + count < n && qt[i + count] == c)
            ++count;
        QString token;
        switch (c.unicode()) {
        case 'd': token = QString(std::min(count, 4), QLatin1Char('d')); break;
        // Qt tells months from minutes by case, but the mask language does not: months become m
        // here and minutes become n below, so minutes need no h before them.
        case 'M':
        case 'L': token = QString(std::min(count, 4), QLatin1Char('m')); break;
        // With widenYear, "d/M/yy" turns into "d/m/yyyy".
        case 'y': token = (count <= 2 && !widenYear) ? QStringLiteral("yy") : QStringLiteral("yyyy"); break;
        case 'h':
        case 'H': token = count >= 2 ? QStringLiteral("hh") : QStringLiteral("h"); break;
        case 'm': token = count >= 2 ? QStringLiteral("nn") : QStringLiteral("n"); break;
        case 's': token = count >= 2 ? QStringLiteral("ss") : QStringLiteral("s"); break;
        case 'z': token = count >= 3 ? QStringLiteral("zzz") : QStringLiteral("z"); break;
        case 'a':
        case 'A':
            // "AP", "ap", "A" and "a" all name the locale's AM/PM texts.
            if (count == 1 && i + 1 < n && (qt[i + 1] == QLatin1Char('P') || qt[i + 1] == QLatin1Char('p')))
                ++count;
            token = QStringLiteral("ampm");
            break;
        case 't':
            // Time-zone names have no place in the platform's masks; drop the blank before it.
            while (!literal.isEmpty() && (literal.back().isSpace() || literal.back() == QLatin1Char('(')))
                literal.chop(1);
            if (i + count < n && qt[i + count] == QLatin1Char(')'))
                ++count;
            i += count;
            continue;
        default:
            // A run holds one character repeated, so it goes entirely to the token or entirely to
            // the literal.
            for (int k = 0; k < count; ++k) {
                if (!dateSep.isNull() && c == dateSep)
                    token += QLatin1Char('/');
                else if (!timeSep.isNull() && c == timeSep)
                    token += QLatin1Char(':');
                else {
                    literal += c;
                }
            }
            // Plain text is not flushed yet, so that it can join the literal text that follows.
            if (token.isEmpty()) {
                i += count;
                continue;
            }
            break;
        }
        flush();
        out += token;
        i += count;
    }
    flush();
    return out.trimmed();
}

// The locale's currency pattern read from a formatted amount: '$' the symbol, '1' the number.
QString currencyShape(const QLocale& locale, double amount, const QString& symbol)
{
    // "-1,50 €" gives "-1 $": the digits and the comma between them shrink to a single 1, and the
    // symbol turns into $. Characters that match none of the tests below are left out of the
    // shape.
    QString s = locale.toCurrencyString(amount);
    // The symbol becomes one control character before the scan, so that letters, dots or blanks
    // inside it are not taken for parts of the amount.
    if (!symbol.isEmpty())
        s.replace(symbol, QStringLiteral("\x01"));
    const QString group = locale.groupSeparator();
    const QString point = locale.decimalPoint();
    QString shape;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // A separator counts as part of the number only with a digit on both sides.
        const bool inNumber = i > 0 && s[i - 1].isDigit() && i + 1 < s.size() && s[i + 1].isDigit();
        if (inNumber && (group.contains(c) || point.contains(c)))
            continue;
        if (c.isDigit()) {
            if (!shape.endsWith(QLatin1Char('1')))
                shape += QLatin1Char('1');
        } else if (c == QChar(0x01)) {
            shape += QLatin1Char('$');
        } else if (c.isSpace()) {
            // Any kind of blank, including a no-break space, becomes one ordinary space, as the
            // shape tables have it.
            if (!shape.endsWith(QLatin1Char(' ')))
                shape += QLatin1Char(' ');
        } else if (c == QLatin1Char('-') || c == QChar(0x2212)) {
            // The Unicode minus sign is folded into the hyphen used in the tables.
            shape += QLatin1Char('-');
        } else if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            shape += c;
        }
    }
    return shape.trimmed();
}

// The platform's money shapes, by CurrencyFormat and NegCurrFormat: '$' the symbol, '1' the
// amount.
const char* const kPositiveShapes[4] = {"$1", "1$", "$ 1", "1 $"};
// The position in each table is the setting's value, so the order must stay as it is. For example,
// 8 is "-1 $".
const char* const kNegativeShapes[16] = {"($1)", "-$1", "$-1", "$1-", "(1$)", "-1$", "1-$", "1$-",
                                         "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};

int shapeIndex(const QString& shape, const char* const* shapes, int count, int fallback)
{
    // Shapes must match exactly, blanks included; an unlisted one takes the fallback.
    for (int i = 0; i < count; ++i)
        if (shape == QLatin1String(shapes[i]))
            return i;
    return fallback;
}

} // namespace

// Only the month and day names are filled in here. Day names start with Sunday, the order
// FromLocale also keeps.
TFormatSettings::TFormatSettings()
{
    static const char* shortMonths[12] = {"ene", "feb", "mar", "abr", "may", "jun",
                                          "jul", "ago", "sep", "oct", "nov", "dic"};
    static const char* longMonths[12] = {"enero", "febrero", "marzo", "abril", "mayo", "junio",
                                         "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
    static const char* shortDays[7] = {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};
    static const char* longDays[7] = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
    // The names hold accented letters, so they are read as UTF-8.
    for (int i = 0; i < 12; ++i) {
        ShortMonthNames[i] = QString::fromUtf8(shortMonths[i]);
        LongMonthNames[i] = QString::fromUtf8(longMonths[i]);
    }
    for (int i = 0; i < 7; ++i) {
        ShortDayNames[i] = QString::fromUtf8(shortDays[i]);
        LongDayNames[i] = QString::fromUtf8(longDays[i]);
    }
}

TFormatSettings TFormatSettings::FromLocale(const QString& localeName)
{
    const QLocale locale = localeName.isEmpty() ? QLocale::system() : QLocale(localeName);
    // QLocale answers an unknown name with the C locale instead of an error. Getting C without
    // having asked for C or POSIX therefore means that the name was not recognised. An empty name
    // skips this test and cannot throw.
    if (locale.language() == QLocale::C && !localeName.isEmpty()
        && localeName.compare(QLatin1String("C"), Qt::CaseInsensitive) != 0
        && localeName.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) != 0)
        throw EConvertError(QLatin1Char('\'') + localeName + QStringLiteral("' is not a valid locale name"));
    TFormatSettings fs;
    // The C/POSIX locale names no national conventions (its dates are "d MMM yyyy"); the
    // suite's own defaults stand then.
    if (locale.language() == QLocale::C)
        return fs;

    // The setting holds one character, so only the first of the locale's text is kept.
    fs.DecimalSeparator = locale.decimalPoint().isEmpty() ? QLatin1Char('.') : locale.decimalPoint().at(0);
    fs.ThousandSeparator = locale.groupSeparator().isEmpty() ? QLatin1Char(',') : locale.groupSeparator().at(0);
    // The list separator must differ from the decimal one, or "1,5,2" could not be split into its
    // values.
    fs.ListSeparator = fs.DecimalSeparator == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');

    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    const QString longTime = locale.timeFormat(QLocale::LongFormat);
    // Both separators have to be known before the patterns are translated, since they decide which
    // characters become '/' and ':' in the masks.
    fs.DateSeparator = patternSeparator(shortDate, QLatin1Char('/'));
    fs.TimeSeparator = patternSeparator(shortTime, QLatin1Char(':'));
    // Two-digit years are widened as the platform's own locale data has them: payroll dates
    // are read back and printed with their century.
    fs.ShortDateFormat = translatePattern(shortDate, fs.DateSeparator, QChar(), true);
    // With no separators given, a '/' or ':' in the long date is quoted and does not follow later
    // changes to the settings.
    fs.LongDateFormat = translatePattern(locale.dateFormat(QLocale::LongFormat), QChar(), QChar(), false);
    fs.ShortTimeFormat = translatePattern(shortTime, QChar(), fs.TimeSeparator, false);
    fs.LongTimeFormat = translatePattern(longTime, QChar(), fs.TimeSeparator, false);
    fs.TimeAMString = locale.amText();
    fs.TimePMString = locale.pmText();

    for (int i = 0; i < 12; ++i) {
        fs.ShortMonthNames[i] = locale.monthName(i + 1, QLocale::ShortFormat);
        fs.LongMonthNames[i] = locale.monthName(i + 1, QLocale::LongFormat);
    }
    for (int i = 0; i < 7; ++i) {
        const int qtDay = i == 0 ? 7 : i; // Qt counts from Monday = 1
        fs.ShortDayNames[i] = locale.dayName(qtDay, QLocale::ShortFormat);
        fs.LongDayNames[i] = locale.dayName(qtDay, QLocale::LongFormat);
    }

    fs.CurrencyString = locale.currencySymbol();
    const QString positive = locale.toCurrencyString(1.5);
    const int point = positive.indexOf(fs.DecimalSeparator);
    if (point >= 0) {
        int digits = 0;
        for (int i = point + 1; i < positive.size() && positive[i].isDigit(); ++i)
            ++digits;
        fs.CurrencyDecimals = digits;
    } else {
        fs.CurrencyDecimals = 0;
    }
    // A layout missing from the tables falls back to "$1", and to "-$1" for negative amounts.
    fs.CurrencyFormat = shapeIndex(currencyShape(locale, 1.5, fs.CurrencyString), kPositiveShapes, 4, 0);
    fs.NegCurrFormat = shapeIndex(currencyShape(locale, -1.5, fs.CurrencyString), kNegativeShapes, 16, 1);
    return fs;
}

// The number comes already formatted and without a sign, since the shape supplies the minus or
// brackets: "1,50" with the symbol € and NegCurrFormat 8 gives "-1,50 €".
QString ApplyCurrencyFormat(const TFormatSettings& settings, const QString& number, bool negative)
{
    // The settings can be changed freely, so the index is clamped to stay inside the table.
    const char* shape = negative ? kNegativeShapes[std::clamp(settings.NegCurrFormat, 0, 15)]
                                 : kPositiveShapes[std::clamp(settings.CurrencyFormat, 0, 3)];
    QString text;
    for (const char* c = shape; *c; ++c) {
        if (*c == '$')
            text += settings.CurrencyString;
        else if (*c == '1')
            text += number;
        else
            text += QLatin1Char(*c);
    }
    return text;
}

TFormatSettings& FormatSettings()
{
    // Built on the first call and then kept. Callers get a reference, so a change made through it
    // reaches every later call that formats without its own settings.
    static TFormatSettings instance = TFormatSettings::FromLocale();
    return instance;
}
