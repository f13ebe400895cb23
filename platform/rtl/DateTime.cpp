/*
 * Converts between day-count values, calendar fields and text. Encoding checks the fields and
 * computes a day number counted from 1 January 0001, which kDateDelta shifts to the value's own
 * origin; decoding first rounds the value to a Stamp and then reverses that count. Text is read by
 * a Scanner that scanDate and scanTime move forward, and the date-time reader runs both on the
 * same Scanner. The StrTo functions wrap their TryStrTo counterparts and turn a false result into
 * EConvertError.
 */
#include "rtl/DateTime.h"

#include "rtl/Exception.h"
#include "rtl/FormatDateTime.h"
#include "rtl/QuoteState.h"

#include <QDateTime>

#include <cmath>

namespace {

constexpr qint64 kMSecsPerDay = 86400000;
// Days from 1 January 0001 (day 1) to 30 December 1899.
constexpr int kDateDelta = 693594;

// The first index is 1 for a leap year, the second is the month less one.
const int kMonthDays[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                               {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

// Whole days before the date from 1 January 0001, the day itself counted.
int daysFromEra(int year, int month, int day)
{
    // For 30 December 1899 the months before give 334, so day becomes 364. With y = 1898 the sum
    // is 692770 + 474 - 18 + 4 + 364 = 693594, which is kDateDelta, so that date encodes to 0.
    const int leap = IsLeapYear(year) ? 1 : 0;
    for (int m = 0; m < month - 1; ++m)
        day += kMonthDays[leap][m];
    const int y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + day;
}

// The value split into whole days (towards zero) and milliseconds of the day.
struct Stamp {
    // Same origin as TDateTime, so it can be negative; msec never is.
    qint64 day;
    qint64 msec;
};

// The day and the time are rounded apart: a time that rounds up to 24:00 moves to the next
// calendar day, which before 1899 is the value one day nearer to zero (-1.9999999999 is
// 30 December 1899 at midnight, not 28 December).
bool toStamp(TDateTime value, Stamp& out)
{
    // A coarse filter with one day of slack at each end. It keeps NaN, infinity and huge values
    // away from the integer conversions below, whose results would be undefined; the exact bounds
    // are tested after the carry.
    if (!std::isfinite(value) || value < MinDateTime - 1 || value > MaxDateTime + 1)
        return false;
    const double day = std::trunc(value);
    out.day = static_cast<qint64>(day);
    // The sign is dropped because the fraction is a time of day in negative values too: -1.25
    // gives day -1 and 21600000 ms, which is 06:00.
    out.msec = std::llround(std::fabs(value - day) * kMSecsPerDay);
    if (out.msec >= kMSecsPerDay) {
        out.msec -= kMSecsPerDay;
        ++out.day;
    }
    // Tested last because the carry can push a value just below the upper limit onto a day past
    // the calendar.
    return out.day >= qint64(MinDateTime) && out.day <= qint64(MaxDateTime);
}

Stamp stampOrThrow(TDateTime value)
{
    Stamp st{};
    if (!toStamp(value, st))
        throw EConvertError(QStringLiteral("Invalid argument to date decode"));
    return st;
}

void civilFromDays(qint64 dayNumber, int& year, int& month, int& day)
{
    // dayNumber counts from 1 January 0001 = 1.
    qint64 t = dayNumber - 1;
    // Peels off cycles of 400, 100, 4 and 1 years, leaving in t the zero-based day within the
    // year. The day number must be 1 or more, since division of a negative t would truncate the
    // wrong way; the smallest day toStamp accepts gives exactly 1.
    int y = 1;
    const qint64 d400 = 146097, d100 = 36524, d4 = 1461;
    y += int(t / d400) * 400;
    t %= d400;
    qint64 i = t / d100;
    // The last day of a 400-year cycle would otherwise open a fifth century. For 31 December 400,
    // t is 146096 and 146096 / 36524 is 4; held at 3, the remaining steps add 96 and 3 years and
    // end on day 365 of year 400.
    if (i == 4)
        i = 3;
    y += int(i) * 100;
    t -= i * d100;
    y += int(t / d4) * 4;
    t %= d4;
    i = t / 365;
    // The same limit for the last day of a leap year: t = 1460 gives 4, but the day still belongs
    // to the fourth year.
    if (i == 4)
        i = 3;
    y += int(i);
    t -= i * 365;
    const int leap = IsLeapYear(y) ? 1 : 0;
    int m = 0;
    // Ends within the table because t is less than the length of year y.
    while (t >= kMonthDays[leap][m]) {
        t -= kMonthDays[leap][m];
        ++m;
    }
    year = y;
    month = m + 1;
    day = int(t) + 1;
}

// ---- text scanning ------------------------------------------------------------------------

struct Scanner {
    // Held by reference, so the text must outlive the scanner. Each reading method skips blanks
    // first, and a failed one leaves pos at the token it could not read, past those blanks.
    const QString& s;
    int pos = 0;

    void blanks()
    {
        while (pos < s.size() && s[pos] == QLatin1Char(' '))
            ++pos;
    }
    // Only blanks are left.
    bool finished()
    {
        blanks();
        return pos >= s.size();
    }
    // Also reports how many digits were read, leading zeros included, because the callers treat
    // "24" and "0024" as different years and ".5" and ".05" as different fractions.
    bool number(int& value, int& digits)
    {
        blanks();
        int p = pos;
        qint64 v = 0;
        while (p < s.size() && s[p] >= QLatin1Char('0') && s[p] <= QLatin1Char('9')) {
            v = v * 10 + (s[p].unicode() - '0');
            // Stops long digit runs before they can overflow. Values up to 99999 pass here, and
            // the range checks of the encoders judge them later.
            if (v > 99999)
                return false;
            ++p;
        }
        if (p == pos)
            return false;
        digits = p - pos;
        value = int(v);
        pos = p;
        return true;
    }
    bool oneOf(const QString& chars)
    {
        blanks();
        if (pos < s.size() && chars.contains(s[pos])) {
            ++pos;
            return true;
        }
        return false;
    }
    bool character(QChar c)
    {
        blanks();
        if (pos < s.size() && s[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    // Locales write "p.\u00a0m." with a no-break space; a typed blank matches it too.
    bool word(const QString& w)
    {
        blanks();
        // An empty word must not match, or an empty TimeAMString would turn every time into a
        // morning one.
        if (w.isEmpty() || pos + w.size() > s.size())
            return false;
        for (int i = 0; i < w.size(); ++i) {
            const QChar a = s[pos + i], b = w[i];
            if (a.isSpace() && b.isSpace())
                continue;
            if (a.toCaseFolded() != b.toCaseFolded())
                return false;
        }
        pos += w.size();
        return true;
    }
};

enum class DateOrder { MDY, DMY, YMD };

DateOrder dateOrder(const QString& format)
{
    // The first m, d or y decides and the rest is not looked at: "dd/mm/yyyy" gives DMY,
    // "yyyy-mm-dd" gives YMD. A format with none of them counts as DMY.
    for (QChar c : format) {
        switch (c.toLower().unicode()) {
        case 'm': return DateOrder::MDY;
        case 'd': return DateOrder::DMY;
        case 'y': return DateOrder::YMD;
        default: break;
        }
    }
    return DateOrder::DMY;
}

// The date separator, and the separators that the short date format writes as literals: a
// format set to "yyyy-mm-dd" prints dashes whatever the separator setting, and reads them back.
QString dateSeparators(const TFormatSettings& settings)
{
    QString seps(settings.DateSeparator);
    QuoteState quotes;
    // Quoting() comes first in the condition so that it is called for each character and can
    // follow the quotes. The slash is left out because in a format it stands for the date
    // separator, which is in the list already; invisible format characters are left out as well.
    // With DateSeparator '/' and "dd.mm.yyyy" the result is "/.".
    for (QChar c : settings.ShortDateFormat)
        if (!quotes.Quoting(c) && !c.isLetterOrNumber() && !c.isSpace() && c != QLatin1Char('/')
            && !seps.contains(c) && c.category() != QChar::Other_Format)
            seps += c;
    return seps;
}

int currentYear()
{
    return QDate::currentDate().year();
}

bool scanDate(Scanner& sc, TDateTime& value, const TFormatSettings& settings)
{
    int n1, n2, n3 = 0, l1, l2, l3 = 0;
    const QString separators = dateSeparators(settings);
    if (!sc.number(n1, l1) || !sc.oneOf(separators) || !sc.number(n2, l2))
        return false;
    int y, m, d, yLen;
    const DateOrder order = dateOrder(settings.ShortDateFormat);
    // oneOf() skips blanks even when it finds no separator, so the position is kept to put the
    // scanner back right after the second number.
    const int saved = sc.pos;
    if (sc.oneOf(separators)) {
        // A second separator demands a third number, so "1/2/" is refused rather than read as a
        // date without a year.
        if (!sc.number(n3, l3))
            return false;
        switch (order) {
        case DateOrder::MDY: y = n3; yLen = l3; m = n1; d = n2; break;
        case DateOrder::DMY: y = n3; yLen = l3; d = n1; m = n2; break;
        case DateOrder::YMD: y = n1; yLen = l1; m = n2; d = n3; break;
        }
    } else {
        sc.pos = saved;
        y = currentYear();
        yLen = 4;
        // Without a year, YMD and MDY both leave month before day; only DMY has the day first.
        if (order == DateOrder::DMY) {
            d = n1;
            m = n2;
        } else {
            m = n1;
            d = n2;
        }
    }
    // The number of digits counts, not the value: "0024" stays year 24. With the current year 2024
    // and a window of 50, base is 1974: 80 becomes 1980, while 30 first becomes 1930, lies before
    // base and moves to 2030. A window of 0 keeps the current century.
    if (yLen <= 2) {
        const int window = settings.TwoDigitYearCenturyWindow;
        const int base = currentYear() - window;
        y += base / 100 * 100;
        if (window > 0 && y < base)
            y += 100;
    }
    return TryEncodeDate(y, m, d, value);
}

bool scanTime(Scanner& sc, TDateTime& value, const TFormatSettings& settings)
{
    int hour, minute = 0, second = 0, msec = 0, len;
    if (!sc.number(hour, len))
        return false;
    // Records whether a time separator was seen, since a lone number is a time only with a suffix:
    // "5 PM" is read, "5" is not.
    bool separated = false;
    if (sc.character(settings.TimeSeparator)) {
        separated = true;
        if (!sc.number(minute, len))
            return false;
        if (sc.character(settings.TimeSeparator)) {
            if (!sc.number(second, len))
                return false;
            if (sc.character(settings.DecimalSeparator)) {
                // The digits are a decimal fraction of a second, so they are padded to three
                // places: ".5" becomes 500 and ".05" becomes 50. More than three digits are
                // refused.
                if (!sc.number(msec, len) || len > 3)
                    return false;
                for (; len < 3; ++len)
                    msec *= 10;
            }
        }
    }
    // Stays -1 without a suffix, and the hour is then taken on the 24-hour clock. The settings'
    // own strings are tried before the plain "AM" and "PM".
    int baseHour = -1;
    if (sc.word(settings.TimeAMString) || sc.word(QStringLiteral("AM")))
        baseHour = 0;
    else if (sc.word(settings.TimePMString) || sc.word(QStringLiteral("PM")))
        baseHour = 12;
    if (baseHour >= 0) {
        // With a suffix only hours 1 to 12 are valid. Twelve counts as 0 before the half-day is
        // added, so 12 AM gives 0, 12 PM gives 12 and 5 PM gives 17.
        if (hour == 0 || hour > 12)
            return false;
        if (hour == 12)
            hour = 0;
        hour += baseHour;
    } else if (!separated) {
        return false;
    }
    return TryEncodeTime(hour, minute, second, msec, value);
}

// The whole text is one value that scan reads; blanks may follow it. value is untouched on failure.
bool scanWhole(const QString& s, TDateTime& value, const TFormatSettings& settings,
               bool (*scan)(Scanner&, TDateTime&, const TFormatSettings&))
{
    Scanner sc{s};
    TDateTime v;
    // The scan may succeed and store a date although other text follows, as in "1/2/2024 x". The
    // local v holds that result back until finished() agrees.
    if (!scan(sc, v, settings) || !sc.finished())
        return false;
    value = v;
    return true;
}

QString quoted(const QString& s)
{
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

} // namespace

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInAMonth(int year, int month)
{
    if (month < 1 || month > 12)
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return kMonthDays[IsLeapYear(year) ? 1 : 0][month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& value)
{
    // The order of the tests matters: the month is known to be 1 to 12 before it indexes the
    // table.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1
        || day > kMonthDays[IsLeapYear(year) ? 1 : 0][month - 1])
        return false;
    value = daysFromEra(year, month, day) - kDateDelta;
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& value)
{
    // 24:00 and a 60th second are refused, so the result is always below 1.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59
        || msec < 0 || msec > 999)
        return false;
    // Summed as whole milliseconds and divided once, so rounding happens only in the division:
    // 06:00 is 21600000 / 86400000 = 0.25.
    value = double((qint64(hour) * 3600000 + qint64(minute) * 60000 + qint64(second) * 1000 + msec))
        / double(kMSecsPerDay);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime v;
    if (!TryEncodeDate(year, month, day, v))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return v;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    TDateTime v;
    if (!TryEncodeTime(hour, minute, second, msec, v))
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return v;
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time)
{
    // Only the whole part of date and the unsigned fraction of time are used, so full date-time
    // values may be passed for either. Day -1 at 06:00 must become -1.25; adding would give -0.75,
    // which is 30 December 1899 at 18:00.
    const TDateTime day = std::trunc(date);
    const TDateTime t = std::fabs(time - std::trunc(time));
    return day < 0 ? day - t : day + t;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day)
{
    const Stamp st = stampOrThrow(value);
    civilFromDays(st.day + kDateDelta, year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec)
{
    const Stamp st = stampOrThrow(value);
    qint64 ms = st.msec;
    hour = int(ms / 3600000);
    ms %= 3600000;
    minute = int(ms / 60000);
    ms %= 60000;
    second = int(ms / 1000);
    msec = int(ms % 1000);
}

void DecodeDateTime(TDateTime value, int& year, int& month, int& day,
                    int& hour, int& minute, int& second, int& msec)
{
    // Both calls round the same value through toStamp, so a time that rounds up to midnight comes
    // with the date of the following day.
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
}

void DecodeDate(TDateTime value, quint16& year, quint16& month, quint16& day)
{
    // Goes through int locals because the int overload takes references. No part exceeds 9999, so
    // narrowing loses nothing.
    int y, m, d;
    DecodeDate(value, y, m, d);
    year = quint16(y);
    month = quint16(m);
    day = quint16(d);
}

void DecodeTime(TDateTime value, quint16& hour, quint16& minute, quint16& second, quint16& msec)
{
    int h, n, s, z;
    DecodeTime(value, h, n, s, z);
    hour = quint16(h);
    minute = quint16(n);
    second = quint16(s);
    msec = quint16(z);
}

int DayOfWeek(TDateTime value)
{
    // Works on the rounded day, as DecodeDate does. Value 0 gives 693594 % 7 + 1 = 7, a Saturday.
    const Stamp st = stampOrThrow(value);
    // Day 1 of the era (1 January 0001) was a Monday.
    return int((st.day + kDateDelta) % 7) + 1;
}

TDateTime Now()
{
    // The clock is read once, so date and time belong to the same instant even around midnight.
    // Date() and Time() each read it anew; take both from one Now() when they must agree.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return ComposeDateTime(EncodeDate(d.year(), d.month(), d.day()),
                           EncodeTime(t.hour(), t.minute(), t.second(), t.msec()));
}

TDateTime Date()
{
    return DateOf(Now());
}

TDateTime Time()
{
    return TimeOf(Now());
}

TDateTime DateOf(TDateTime value)
{
    // Truncation, not floor: -1.25 belongs to day -1, where floor would give -2.
    return std::trunc(value);
}

TDateTime TimeOf(TDateTime value)
{
    return std::fabs(value - std::trunc(value));
}

TDateTime IncDay(TDateTime value, int days)
{
    // Day and time are split before adding because the fraction changes its sign when the day
    // passes zero. Two days after -1.25 is 1.25, while plain addition would give 0.75 and so
    // another time.
    return ComposeDateTime(DateOf(value) + days, TimeOf(value));
}

TDateTime IncMonth(TDateTime value, int months)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    // Months are counted from year 0 so that the year carries by division. 31 January 2024 plus
    // one month is 24289, which gives year 2024 and month 2, and the day is cut to 29. A target
    // year outside 1 to 9999 ends in EConvertError.
    int index = y * 12 + (m - 1) + months;
    y = index / 12;
    m = index % 12 + 1;
    d = std::min(d, DaysInAMonth(y, m));
    return ComposeDateTime(EncodeDate(y, m, d), TimeOf(value));
}

TDateTime IncYear(TDateTime value, int years)
{
    // Inherits the clipping: 29 February 2024 plus one year is 28 February 2025.
    return IncMonth(value, years * 12);
}

QString DateToStr(TDateTime value)
{
    return DateToStr(value, FormatSettings());
}

QString DateToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(settings.ShortDateFormat, value, settings);
}

QString TimeToStr(TDateTime value)
{
    return TimeToStr(value, FormatSettings());
}

QString TimeToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(settings.LongTimeFormat, value, settings);
}

QString DateTimeToStr(TDateTime value)
{
    return DateTimeToStr(value, FormatSettings());
}

QString DateTimeToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(QStringLiteral("c"), value, settings);
}

bool TryStrToDate(const QString& s, TDateTime& value)
{
    return TryStrToDate(s, value, FormatSettings());
}

bool TryStrToDate(const QString& s, TDateTime& value, const TFormatSettings& settings)
{
    return scanWhole(s, value, settings, scanDate);
}

bool TryStrToTime(const QString& s, TDateTime& value)
{
    return TryStrToTime(s, value, FormatSettings());
}

bool TryStrToTime(const QString& s, TDateTime& value, const TFormatSettings& settings)
{
    return scanWhole(s, value, settings, scanTime);
}

bool TryStrToDateTime(const QString& s, TDateTime& value)
{
    return TryStrToDateTime(s, value, FormatSettings());
}

bool TryStrToDateTime(const QString& s, TDateTime& value, const TFormatSettings& settings)
{
    Scanner sc{s};
    TDateTime date;
    if (scanDate(sc, date, settings)) {
        // Stays 0 when only a date was given, which means midnight.
        TDateTime time = 0;
        // Once a date has been read, a bad remainder fails the whole text; there is no second
        // attempt as a time.
        if (!sc.finished() && !scanTime(sc, time, settings))
            return false;
        if (!sc.finished())
            return false;
        value = ComposeDateTime(date, time);
        return true;
    }
    // Starts again from the first character, so "14:30" is read as a time alone, on day 0.
    return TryStrToTime(s, value, settings);
}

TDateTime StrToDate(const QString& s)
{
    return StrToDate(s, FormatSettings());
}

TDateTime StrToDate(const QString& s, const TFormatSettings& settings)
{
    TDateTime v;
    if (!TryStrToDate(s, v, settings))
        throw EConvertError(quoted(s) + QStringLiteral(" is not a valid date"));
    return v;
}

TDateTime StrToTime(const QString& s)
{
    return StrToTime(s, FormatSettings());
}

TDateTime StrToTime(const QString& s, const TFormatSettings& settings)
{
    TDateTime v;
    if (!TryStrToTime(s, v, settings))
        throw EConvertError(quoted(s) + QStringLiteral(" is not a valid time"));
    return v;
}

TDateTime StrToDateTime(const QString& s)
{
    return StrToDateTime(s, FormatSettings());
}

TDateTime StrToDateTime(const QString& s, const TFormatSettings& settings)
{
    TDateTime v;
    if (!TryStrToDateTime(s, v, settings))
        throw EConvertError(quoted(s) + QStringLiteral(" is not a valid date and time"));
    return v;
}
