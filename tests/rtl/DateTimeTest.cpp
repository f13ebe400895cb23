/*
 * Checks day-count date values, where the whole part counts days from 30 December 1899 and the
 * fraction is the time of day. The tests encode and decode known days, shift dates by days, months
 * and years, print values through masks and parse text back into values. Tables of rows hold the
 * expected results, and failures are checked both as EConvertError messages and as false results
 * from the Try functions. Settings are built inside each test, so expected texts rest on the
 * helpers here and on the defaults they leave alone.
 */
#include "rtl/DateTime.h"
#include "rtl/Exception.h"
#include "rtl/FormatDateTime.h"

#include <QDate>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Fixed settings so the tests do not depend on the machine's locale.
TFormatSettings colombian()
{
    // Day and month names are left at their defaults, which the mask tests expect to be Spanish,
    // such as "martes" and "marzo".
    TFormatSettings fs;
    fs.DateSeparator = QLatin1Char('/');
    fs.TimeSeparator = QLatin1Char(':');
    fs.DecimalSeparator = QLatin1Char('.');
    // The slash is a placeholder that prints DateSeparator, just as the colon below prints
    // TimeSeparator.
    fs.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    // The word "de" is quoted because a bare d would be read as the day.
    fs.LongDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
    fs.ShortTimeFormat = QStringLiteral("hh:nn");
    fs.LongTimeFormat = QStringLiteral("hh:nn:ss");
    fs.TimeAMString = QStringLiteral("a.m.");
    fs.TimePMString = QStringLiteral("p.m.");
    // Decides the century of two-digit years: the parsing test expects 99 to become 1999 and 20 to
    // become 2020.
    fs.TwoDigitYearCenturyWindow = 50;
    return fs;
}

// Starts from colombian() and replaces four fields, so the separators, the long date and the short
// time stay the same. It supplies a month-first date and a 12-hour clock for the round trips.
TFormatSettings american()
{
    TFormatSettings fs = colombian();
    fs.ShortDateFormat = QStringLiteral("m/d/yyyy");
    fs.LongTimeFormat = QStringLiteral("h:nn:ss ampm");
    fs.TimeAMString = QStringLiteral("AM");
    fs.TimePMString = QStringLiteral("PM");
    return fs;
}

// Decodes as UTF-8, so the tables can hold plain C strings.
QString q(const char* s)
{
    return QString::fromUtf8(s);
}

// Runs the callable and returns the message of the EConvertError it raises. Without an exception
// it returns a text that matches no expected message, so the comparison fails visibly. An
// exception of another type is not caught and fails the test by itself.
template <typename F>
std::string convertError(F&& f)
{
    try {
        f();
    } catch (const EConvertError& e) {
        return e.Message().toStdString();
    }
    return "<no EConvertError>";
}

} // namespace

TEST(DateEncoding, KnownDaysRoundTrip)
{
    struct Row { int y, m, d; double serial; int weekDay; };
    // Weekdays run from 1 for Sunday to 7 for Saturday, so day zero, a Saturday, gives 7.
    const Row rows[] = {
        {1, 1, 1, -693593, 2},       // first day of the calendar, a Monday
        {1600, 2, 29, -109512, 3},
        {1899, 12, 29, -1, 6},
        {1899, 12, 30, 0, 7},
        {1900, 1, 1, 2, 2},
        {1900, 3, 1, 61, 5},         // 1900 has no 29 February
        {2000, 2, 29, 36585, 3},
        {2024, 2, 29, 45351, 5},
        {9999, 12, 31, 2958465, 6},  // last day of the calendar
    };
    for (const Row& r : rows) {
        EXPECT_EQ(EncodeDate(r.y, r.m, r.d), r.serial) << r.y << "-" << r.m << "-" << r.d;
        int y, m, d;
        // The added 18 hours must not move the date. For serial -1 the composed value is -1.75,
        // which still has to decode as 29 December 1899.
        DecodeDate(ComposeDateTime(r.serial, 0.75), y, m, d);
        // Packs the three parts into one number, 20240229 for 29 February 2024, so one comparison
        // covers them all.
        EXPECT_EQ(y * 10000 + m * 100 + d, r.y * 10000 + r.m * 100 + r.d) << r.serial;
        EXPECT_EQ(DayOfWeek(r.serial), r.weekDay) << r.serial;
    }
}

TEST(DateEncoding, RangeChecksRaiseTheConversionError)
{
    struct Row { int y, m, d; };
    const Row badDates[] = {{0, 1, 1}, {10000, 1, 1}, {2023, 2, 29}, {1900, 2, 29}, {2024, 13, 1},
                            {2024, 0, 1}, {2024, 4, 31}, {2024, 1, 0}, {2024, 1, 32}, {-5, 1, 1}};
    for (const Row& r : badDates) {
        EXPECT_EQ(convertError([&] { EncodeDate(r.y, r.m, r.d); }), "Invalid argument to date encode")
            << r.y << "-" << r.m << "-" << r.d;
        // A marker value: a failed TryEncodeDate has to leave its output untouched.
        TDateTime v = 42;
        EXPECT_FALSE(TryEncodeDate(r.y, r.m, r.d, v));
        EXPECT_EQ(v, 42);
    }
    struct Time { int h, n, s, z; };
    // Each field is tried one past its highest value, and the hour and millisecond also below
    // zero.
    const Time badTimes[] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {-1, 0, 0, 0}, {0, 0, 0, -1}};
    for (const Time& t : badTimes)
        EXPECT_EQ(convertError([&] { EncodeTime(t.h, t.n, t.s, t.z); }), "Invalid argument to time encode")
            << t.h << ":" << t.n << ":" << t.s << "." << t.z;
    // The last millisecond of a day is number 86399999 of 86400000, so an encoded time stays below
    // 1.
    EXPECT_DOUBLE_EQ(EncodeTime(23, 59, 59, 999), 86399999.0 / 86400000.0);
    EXPECT_EQ(EncodeTime(0, 0, 0, 0), 0.0);

    // NaN needs its own case because every ordered comparison with it is false, so a test for "too
    // small or too large" alone would let it through.
    for (double bad : {MaxDateTime + 1, MinDateTime - 1, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()}) {
        int y, m, d;
        EXPECT_EQ(convertError([&] { DecodeDate(bad, y, m, d); }), "Invalid argument to date decode") << bad;
    }
}

TEST(DateEncoding, LeapYearsAndMonthLengths)
{
    struct Row { int year; bool leap; };
    // The century years matter most: 1900 and 2100 divide by 100 but not by 400 and are common
    // years, while 1600 and 2000 are leap years.
    for (const Row& r : {Row{4, true}, Row{1600, true}, Row{1900, false}, Row{2000, true},
                         Row{2023, false}, Row{2024, true}, Row{2100, false}}) {
        EXPECT_EQ(IsLeapYear(r.year), r.leap) << r.year;
        EXPECT_EQ(DaysInAMonth(r.year, 2), r.leap ? 29 : 28) << r.year;
    }
    EXPECT_EQ(DaysInAMonth(2023, 4), 30);
    EXPECT_EQ(DaysInAMonth(2023, 12), 31);
    EXPECT_THROW(DaysInAMonth(2023, 13), EConvertError);
}

// Before day zero the sign belongs to the day alone and the time is the size of the fraction.
// Plain addition therefore goes wrong there: -1 + 0.25 is -0.75, which reads as 18:00 on 30
// December.
TEST(DateEncoding, NegativeValuesKeepTheTimeAsUnsignedFraction)
{
    // -1.25 is 29 December 1899 at 06:00, not 28 December at 18:00.
    const TDateTime v = ComposeDateTime(EncodeDate(1899, 12, 29), EncodeTime(6, 0, 0, 0));
    EXPECT_DOUBLE_EQ(v, -1.25);
    int y, m, d, h, n, s, z;
    DecodeDateTime(-1.25, y, m, d, h, n, s, z);
    EXPECT_EQ(QDate(y, m, d), QDate(1899, 12, 29));
    EXPECT_EQ(h, 6);
    // With a whole part of zero the sign carries no meaning, so -0.5 and 0.5 are the same moment.
    DecodeDateTime(-0.5, y, m, d, h, n, s, z); // day zero, noon
    EXPECT_EQ(QDate(y, m, d), QDate(1899, 12, 30));
    EXPECT_EQ(h, 12);
    EXPECT_DOUBLE_EQ(DateOf(-1.25), -1);
    EXPECT_DOUBLE_EQ(TimeOf(-1.25), 0.25);
    // Two days after 29 December 06:00 is 31 December 06:00, or 1.25. Adding 2 to the raw number
    // would give 0.75, the wrong day and the wrong hour.
    EXPECT_DOUBLE_EQ(IncDay(-1.25, 2), 1.25);
    const TFormatSettings fs = colombian();
    EXPECT_EQ(DateTimeToStr(-1.25, fs), q("29/12/1899 06:00:00"));
    EXPECT_DOUBLE_EQ(StrToDateTime(q("29/12/1899 06:00"), fs), -1.25);
    // The date's serial is negative, so 18:00 is subtracted from it, not added.
    EXPECT_DOUBLE_EQ(StrToDateTime(q("01/01/1800 18:00"), fs), EncodeDate(1800, 1, 1) - 0.75);
}

TEST(DateEncoding, TimeRoundsToTheMillisecondAndCarriesIntoTheDay)
{
    // This is 0.4 ms short of midnight. Rounding gives 86400000 ms, a whole day, so the date must
    // move on and the time must become zero, never 24:00.
    const TDateTime lastInstant = EncodeDate(2024, 12, 31) + 86399999.6 / 86400000.0;
    int y, m, d, h, n, s, z;
    DecodeDateTime(lastInstant, y, m, d, h, n, s, z);
    EXPECT_EQ(QDate(y, m, d), QDate(2025, 1, 1));
    // The parts are not negative, so a zero sum means each of them is zero.
    EXPECT_EQ(h + n + s + z, 0);
    // The value is close to -2, but -2 is 28 December. The carry has to raise the day from -1 to 0
    // instead of rounding the number itself.
    DecodeDateTime(ComposeDateTime(EncodeDate(1899, 12, 29), 86399999.6 / 86400000.0), y, m, d, h, n, s, z);
    EXPECT_EQ(QDate(y, m, d), QDate(1899, 12, 30)); // the next day before 1899 too
    EXPECT_EQ(h + n + s + z, 0);
    quint16 uh, un, us, uz;
    DecodeTime(EncodeTime(13, 5, 9, 45), uh, un, us, uz);
    EXPECT_EQ((std::array{uh, un, us, uz}), (std::array<quint16, 4>{13, 5, 9, 45}));
}

TEST(DateEncoding, MonthArithmeticClipsTheDayAndKeepsTheTime)
{
    struct Row { QDate from; int months; QDate to; };
    // A day the target month lacks becomes its last day, so 31 January plus one month is 29
    // February in 2024 and 28 February in 2023. The rows with -13 and 14 months cross more than
    // one year boundary: January 2024 less 13 months is December 2022.
    const Row rows[] = {
        {{2024, 1, 31}, 1, {2024, 2, 29}},
        {{2023, 1, 31}, 1, {2023, 2, 28}},
        {{2024, 3, 31}, -1, {2024, 2, 29}},
        {{2024, 1, 15}, -13, {2022, 12, 15}},
        {{2024, 11, 30}, 14, {2026, 1, 30}},
    };
    for (const Row& r : rows) {
        // Noon is added to show that the time survives the shift.
        const TDateTime from = EncodeDate(r.from.year(), r.from.month(), r.from.day()) + 0.5;
        EXPECT_DOUBLE_EQ(IncMonth(from, r.months), EncodeDate(r.to.year(), r.to.month(), r.to.day()) + 0.5)
            << r.from.toString(Qt::ISODate).toStdString() << " " << r.months;
    }
    EXPECT_DOUBLE_EQ(IncYear(EncodeDate(2024, 2, 29), 1), EncodeDate(2025, 2, 28));
}

TEST(FormatDateTime, MaskLetters)
{
    // Tuesday 5 March 2024, 14:07:09.045.
    const TDateTime v = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45);
    const TFormatSettings fs = colombian();
    struct Row { const char* mask; const char* expected; };
    // Some rules behind the rows: one or two y print two digits, three or four print the full
    // year. "am/pm" and "a/p" print in the mask's own case, whereas "ampm" takes the text from the
    // settings. Any of these markers switches the hour to the 12-hour clock even though it stands
    // after the hour, so the hour cannot be printed before the rest of the mask is known.
    const Row rows[] = {
        {"d/m/yy", "5/3/24"},
        {"dd/mm/yyyy", "05/03/2024"},
        {"y yyy", "24 2024"},
        {"ddd dddd", "mar martes"},
        {"mmm mmmm", "mar marzo"},
        {"ddddd", "05/03/2024"},
        {"dddddd", "martes, 5 de marzo de 2024"},
        {"h:m:s", "14:7:9"},                 // m right after h is minutes
        {"hh:mm", "14:07"},
        {"hh'h'mm", "14h07"},                // ...also past a literal
        {"mm hh", "03 14"},                  // ...but not before it
        {"hh:nn:ss.zzz z", "14:07:09.045 45"},
        {"h:nn am/pm", "2:07 pm"},
        {"h:nn AM/PM", "2:07 PM"},
        {"hh A/P", "02 P"},
        {"h ampm", "2 p.m."},
        {"hh 'am/pm'", "14 am/pm"},          // quoted: still the 24-hour clock
        {"c", "05/03/2024 14:07:09"},
        {"t", "14:07"},
        {"tt", "14:07:09"},
        {"'d' \"mm\" d", "d mm 5"},
        {"yyyy-mm-dd", "2024-03-05"},
        {"DD/MM/YYYY HH:MM", "05/03/2024 14:07"},   // letters in either case
        {"x", "x"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FormatDateTime(q(r.mask), v, fs).toStdString(), r.expected) << r.mask;

    // The 12-hour clock has no hour 0: midnight and noon both print 12. The "c" mask drops the
    // time when it is exactly midnight.
    const TDateTime midnight = EncodeDate(2024, 3, 5);
    EXPECT_EQ(FormatDateTime(q("h am/pm"), midnight, fs), q("12 am"));
    EXPECT_EQ(FormatDateTime(q("h a/p"), midnight + 0.5, fs), q("12 p"));
    EXPECT_EQ(FormatDateTime(q("c"), midnight, fs), q("05/03/2024"));
    EXPECT_EQ(FormatDateTime(q("dd/mm/yyyy"), EncodeDate(1, 1, 1), fs), q("01/01/0001"));

    // Shows that slash and colon in a mask follow the settings, unlike the literal hyphens in
    // "yyyy-mm-dd" above.
    TFormatSettings other = fs;
    other.DateSeparator = QLatin1Char('-');
    other.TimeSeparator = QLatin1Char('.');
    EXPECT_EQ(FormatDateTime(q("dd/mm/yyyy hh:nn"), v, other), q("05-03-2024 14.07"));
}

// "c" expands to the short date format, which here is "c" again, and "tt" likewise names itself.
// Only a normal return is required; the resulting text is not checked.
TEST(FormatDateTime, SelfNamingFormatsDoNotRecurseForever)
{
    TFormatSettings fs = colombian();
    fs.ShortDateFormat = QStringLiteral("c");
    fs.LongTimeFormat = QStringLiteral("tt");
    // The half day matters: at midnight "c" would leave out the time, and the self-naming
    // LongTimeFormat would not be reached through it.
    EXPECT_NO_THROW(FormatDateTime(q("c ddddd"), 45356.5, fs));
}

TEST(DateTimeText, ParsesByTheShortDateOrder)
{
    // Texts without a year take the current one, so those rows are built from the clock.
    const int thisYear = QDate::currentDate().year();
    struct Row { const char* text; const char* format; QChar sep; QDate expected; };
    // The order of d, m and y in the format decides what each number means: "5/3/2024" and
    // "3/5/2024" both give 5 March under their own formats. Spaces around the numbers are
    // accepted.
    const Row rows[] = {
        {"5/3/2024", "dd/mm/yyyy", '/', {2024, 3, 5}},
        {" 05 / 03 / 2024 ", "dd/mm/yyyy", '/', {2024, 3, 5}},
        {"3/5/2024", "m/d/yyyy", '/', {2024, 3, 5}},
        {"2024-03-05", "yyyy-mm-dd", '-', {2024, 3, 5}},
        {"2024-03-05", "yyyy-mm-dd", '/', {2024, 3, 5}},  // the format's own literal separator
        {"2024/03/05", "yyyy-mm-dd", '/', {2024, 3, 5}},
        {"05.03.2024", "dd/mm/yyyy", '.', {2024, 3, 5}},
        {"5/3/99", "dd/mm/yyyy", '/', {1999, 3, 5}},    // two-digit years in the 50-year window
        {"5/3/20", "dd/mm/yyyy", '/', {2020, 3, 5}},
        {"5/3/0099", "dd/mm/yyyy", '/', {99, 3, 5}},    // four digits are taken as written
        {"5/3", "dd/mm/yyyy", '/', {thisYear, 3, 5}},   // no year: this one
        {"3/5", "m/d/yyyy", '/', {thisYear, 3, 5}},
    };
    for (const Row& r : rows) {
        // Fresh settings for each row keep one row's format and separator from reaching the next.
        TFormatSettings fs = colombian();
        fs.ShortDateFormat = q(r.format);
        fs.DateSeparator = r.sep;
        EXPECT_EQ(StrToDate(q(r.text), fs), EncodeDate(r.expected.year(), r.expected.month(), r.expected.day()))
            << r.text;
    }

    const TFormatSettings fs = colombian();
    // These cover missing parts, an empty part, a separator found neither in the settings nor in
    // the format, days and months out of range, a fourth number, a letter and a year above 9999.
    for (const char* bad : {"", "5", "5/", "5//2024", "5-3-2024", "32/1/2024", "29/2/2023", "5/13/2024",
                            "5/3/2024/1", "a/3/2024", "5/3/10000"}) {
        TDateTime v = 7;
        EXPECT_FALSE(TryStrToDate(q(bad), v, fs)) << bad;
        EXPECT_EQ(v, 7) << bad;
    }
    // The message quotes the text as it was given.
    EXPECT_EQ(convertError([&] { StrToDate(q("31/02/2024"), fs); }), "'31/02/2024' is not a valid date");
}

TEST(DateTimeText, ParsesTimes)
{
    const TFormatSettings fs = colombian();
    struct Row { const char* text; int h, n, s, z; };
    // Digits after the decimal separator are a fraction of a second, so ".5" is 500 ms and ".045"
    // is 45 ms. An hour alone is accepted with a marker, as in "3 PM". Both "pm" and the settings'
    // own "p.m." are understood, and 12 am becomes hour 0.
    const Row rows[] = {
        {"14:07", 14, 7, 0, 0},
        {"14:07:09", 14, 7, 9, 0},
        {"14:07:09.045", 14, 7, 9, 45},
        {"14:07:09.5", 14, 7, 9, 500},
        {"2:07 pm", 14, 7, 0, 0},
        {"2:07 p.m.", 14, 7, 0, 0},
        {"12:00 am", 0, 0, 0, 0},
        {"12:30 PM", 12, 30, 0, 0},
        {"3 PM", 15, 0, 0, 0},
        {" 0:00 ", 0, 0, 0, 0},
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(StrToTime(q(r.text), fs), EncodeTime(r.h, r.n, r.s, r.z)) << r.text;
    // A bare "14" is refused since nothing marks it as a time. With a marker the hour must lie
    // from 1 to 12, which rules out "13:00 pm" and "0:00 am", and a fourth fraction digit is
    // refused too.
    for (const char* bad : {"", "14", "14:", "24:00", "12:60", "13:00 pm", "0:00 am", "14:07:09.0451",
                            "1:2:3:4", "14:07 x", "-1:00"}) {
        TDateTime v = 7;
        EXPECT_FALSE(TryStrToTime(q(bad), v, fs)) << bad;
        EXPECT_EQ(v, 7) << bad;
    }
    EXPECT_EQ(convertError([&] { StrToTime(q("25:00"), fs); }), "'25:00' is not a valid time");
}

TEST(DateTimeText, ParsesDateAndTime)
{
    const TFormatSettings fs = colombian();
    EXPECT_DOUBLE_EQ(StrToDateTime(q("29/02/2024 13:05:09"), fs), EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 9, 0));
    EXPECT_DOUBLE_EQ(StrToDateTime(q("  31/12/1999  "), fs), EncodeDate(1999, 12, 31));
    EXPECT_DOUBLE_EQ(StrToDateTime(q("06:00"), fs), 0.25); // a time alone is on day zero
    // One bad half spoils the whole text: a valid date followed by 25:00 or by a stray letter
    // gives no value.
    for (const char* bad : {"", "29/02/2023", "31/12/1999 25:00", "31/12/1999 x", "12:60", "abc", "1/2/3/4"}) {
        TDateTime v = 7;
        EXPECT_FALSE(TryStrToDateTime(q(bad), v, fs)) << bad;
        EXPECT_EQ(v, 7) << bad;
    }
    EXPECT_EQ(convertError([&] { StrToDateTime(q("hoy"), fs); }), "'hoy' is not a valid date and time");
}

TEST(DateTimeText, TextRoundTrips)
{
    // All times are whole seconds because neither long time format prints milliseconds, which
    // would be lost on the way through text.
    const TDateTime values[] = {
        EncodeDate(2024, 2, 29),
        EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 9, 0),
        EncodeDate(1, 1, 1) + EncodeTime(0, 0, 1, 0),
        EncodeDate(9999, 12, 31) + EncodeTime(23, 59, 59, 0),
        ComposeDateTime(EncodeDate(1850, 6, 1), EncodeTime(18, 45, 0, 0)), // before 1899
        EncodeDate(2000, 1, 1) + EncodeTime(0, 30, 0, 0),            // 12:30 am on the 12-hour clock
        EncodeDate(2000, 1, 1) + EncodeTime(12, 30, 0, 0),
    };
    // Under american() the half hour after midnight prints as 12:30:00 AM and has to come back as
    // 0:30, not as half past noon.
    for (const TFormatSettings& fs : {colombian(), american()}) {
        for (TDateTime v : values) {
            const QString text = DateTimeToStr(v, fs);
            EXPECT_DOUBLE_EQ(StrToDateTime(text, fs), v) << text.toStdString();
        }
        EXPECT_DOUBLE_EQ(StrToDate(DateToStr(45351, fs), fs), 45351);
        EXPECT_DOUBLE_EQ(StrToTime(TimeToStr(0.75, fs), fs), 0.75);
    }
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5) + 0.5, american()), q("3/5/2024 12:00:00 PM"));
}

TEST(DateTimeText, ClockFunctionsAgree)
{
    const TDateTime now = Now();
    const TDateTime today = Date();
    // The clock is read separately for each call and midnight may fall between them, so the bound
    // is wider than one day.
    EXPECT_LE(std::fabs(now - today), 2);
    const TDateTime time = Time();
    EXPECT_EQ(today, std::floor(today));
    EXPECT_GE(time, 0);
    EXPECT_LT(time, 1);
    const QDate qt = QDate::currentDate();
    int y, m, d;
    DecodeDate(today, y, m, d);
    EXPECT_LE(std::abs(QDate(y, m, d).daysTo(qt)), 1); // allow for midnight passing
}
