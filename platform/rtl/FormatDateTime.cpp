/*
 * Prints a date-time value through a mask by decoding the value once into its calendar parts and
 * then walking the mask from left to right, one run of equal characters at a time. Each step adds
 * text to a single output string. Masks that stand for other masks, such as the short date, are
 * expanded by the same walk, so they share the decoded parts and the output but start with their
 * own letter context. Names, separators and nested masks come from the settings passed in.
 */
#include "rtl/FormatDateTime.h"

#include "rtl/DateTime.h"
#include "rtl/QuoteState.h"

namespace {

struct Parts {
    int year, month, day, hour, minute, second, msec, weekDay;
};

class Formatter {
public:
    Formatter(TDateTime value, const TFormatSettings& settings)
        : m_settings(settings)
    {
        // Decoding happens once here, so a nested mask prints the same instant as the mask around
        // it.
        DecodeDateTime(value, m_p.year, m_p.month, m_p.day, m_p.hour, m_p.minute, m_p.second, m_p.msec);
        m_p.weekDay = DayOfWeek(value);
    }

    // The output is not cleared first, so a Formatter serves for one run.
    QString run(const QString& format)
    {
        append(format, 0);
        return m_out;
    }

private:
    static bool startsWithCI(const QString& f, int i, const char* word)
    {
        const QString w = QLatin1String(word);
        return f.mid(i, w.size()).compare(w, Qt::CaseInsensitive) == 0;
    }

    // Whether an am/pm marker follows in the format, outside quotes: the hour is then 12-hour.
    static bool twelveHourAhead(const QString& f, int i)
    {
        // The scan covers the whole rest of this mask, not just the next token. It may start with
        // fresh quote state because the caller stands on an unquoted h. Quoting() is asked first
        // for each character, so that the state follows every quote passed.
        QuoteState quotes;
        for (; i < f.size(); ++i)
            if (!quotes.Quoting(f[i])
                && (startsWithCI(f, i, "am/pm") || startsWithCI(f, i, "a/p") || startsWithCI(f, i, "ampm")))
                return true;
        return false;
    }

    // The width is a minimum: 7 at width 2 gives 07, while 12 at width 1 stays 12.
    void number(int v, int width) { m_out += QString::number(v).rightJustified(width, QLatin1Char('0')); }

    // The caller's mask runs at depth 0 and nested masks at depths 1 and 2; anything deeper adds
    // no text.
    void append(const QString& f, int depth)
    {
        // Nested forms (c, ddddd, t...) expand one level deep only, so a format naming itself
        // cannot recurse without end.
        if (depth > 2)
            return;
        QChar last; // the last letter seen, upper case: m right after h means minutes
        int i = 0;
        const int n = f.size();
        while (i < n) {
            const QChar c = f[i];
            int count = 1;
            while (i + count < n && f[i + count] == c)
                ++count;
            QChar token = c.toUpper();
            if (c.unicode() < 128 && c.isLetter()) {
                // Separators and quoted text leave the last letter alone, so in "hh:mm" the m
                // still follows h and prints minutes. In "hh:mm dd/mm" the second mm follows d and
                // prints the month.
                if (token == QLatin1Char('M') && last == QLatin1Char('H'))
                    token = QLatin1Char('N');
                last = token;
            }
            switch (token.unicode()) {
            case 'Y':
                if (count <= 2)
                    number(m_p.year % 100, 2);
                else
                    number(m_p.year, 4);
                i += count;
                break;
            case 'M':
                if (count <= 2)
                    number(m_p.month, count);
                else if (count == 3)
                    m_out += m_settings.ShortMonthNames[m_p.month - 1];
                else
                    m_out += m_settings.LongMonthNames[m_p.month - 1];
                i += count;
                break;
            case 'D':
                switch (count) {
                case 1: case 2: number(m_p.day, count); break;
                // The name arrays start at index 0 and weekDay at 1, which is Sunday in the order
                // the settings keep.
                case 3: m_out += m_settings.ShortDayNames[m_p.weekDay - 1]; break;
                case 4: m_out += m_settings.LongDayNames[m_p.weekDay - 1]; break;
                case 5: append(m_settings.ShortDateFormat, depth + 1); break;
                default: append(m_settings.LongDateFormat, depth + 1); break;
                }
                i += count;
                break;
            case 'H': {
                // On the 12-hour clock 0 becomes 12, 12 stays as it is and 13 becomes 1.
                int h = m_p.hour;
                if (twelveHourAhead(f, i + count)) {
                    if (h == 0)
                        h = 12;
                    else if (h > 12)
                        h -= 12;
                }
                number(h, count >= 2 ? 2 : 1);
                i += count;
                break;
            }
            case 'N':
                number(m_p.minute, count >= 2 ? 2 : 1);
                i += count;
                break;
            case 'S':
                number(m_p.second, count >= 2 ? 2 : 1);
                i += count;
                break;
            case 'Z':
                number(m_p.msec, count >= 3 ? 3 : 1);
                i += count;
                break;
            case 'T':
                append(count == 1 ? m_settings.ShortTimeFormat : m_settings.LongTimeFormat, depth + 1);
                i += count;
                break;
            case 'C':
                append(m_settings.ShortDateFormat, depth + 1);
                // Milliseconds count too, so a time just past midnight is still printed.
                if (m_p.hour || m_p.minute || m_p.second || m_p.msec) {
                    m_out += QLatin1Char(' ');
                    append(m_settings.LongTimeFormat, depth + 1);
                }
                i += count;
                break;
            case 'A':
                if (startsWithCI(f, i, "am/pm")) {
                    // The marker's own letters are copied, which keeps their case: "AM/PM" gives
                    // PM in the afternoon, taken from offset 3. The index then moves by the
                    // marker's length, since the run count covers only equal letters.
                    m_out += f.mid(m_p.hour >= 12 ? i + 3 : i, 2);
                    i += 5;
                } else if (startsWithCI(f, i, "a/p")) {
                    m_out += f[m_p.hour >= 12 ? i + 2 : i];
                    i += 3;
                } else if (startsWithCI(f, i, "ampm")) {
                    m_out += m_p.hour >= 12 ? m_settings.TimePMString : m_settings.TimeAMString;
                    i += 4;
                } else {
                    // An a that starts no marker is plain text.
                    m_out += c;
                    ++i;
                }
                break;
            case '/':
                m_out += m_settings.DateSeparator;
                ++i;
                break;
            case ':':
                m_out += m_settings.TimeSeparator;
                ++i;
                break;
            case '\'':
            case '"': {
                const int end = f.indexOf(c, i + 1);
                // A quote left open makes the rest of the mask literal. Otherwise the text between
                // the quotes is copied without being read as mask letters.
                if (end < 0) {
                    m_out += f.mid(i + 1);
                    i = n;
                } else {
                    m_out += f.mid(i + 1, end - i - 1);
                    i = end + 1;
                }
                break;
            }
            default:
                m_out += c;
                ++i;
                break;
            }
        }
    }

    // Held by reference, so the settings must outlive the Formatter.
    const TFormatSettings& m_settings;
    Parts m_p{};
    QString m_out;
};

} // namespace

QString FormatDateTime(const QString& format, TDateTime value)
{
    return FormatDateTime(format, value, FormatSettings());
}

QString FormatDateTime(const QString& format, TDateTime value, const TFormatSettings& settings)
{
    // An empty mask prints the value in the general "c" form.
    return Formatter(value, settings).run(format.isEmpty() ? QStringLiteral("c") : format);
}
