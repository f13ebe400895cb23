/*
 * Checks how locale data becomes format settings and how those settings steer the date, time and
 * number functions. Three tests build their own TFormatSettings with FromLocale and work on that
 * local object. The last one changes the process-wide object that FormatSettings() returns by
 * reference, then calls the date and number functions without a settings argument, so it holds a
 * guard that puts the old values back.
 */
#include "rtl/DateTime.h"
#include "rtl/Exception.h"
#include "rtl/FormatDateTime.h"
#include "rtl/FormatFloat.h"
#include "rtl/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

// Decodes as UTF-8, because expected texts hold characters such as € and 年 that take several
// bytes.
QString q(const char* s)
{
    return QString::fromUtf8(s);
}

// Restores the process-wide settings however the test ends.
class ProcessSettingsGuard {
public:
    ProcessSettingsGuard() : m_saved(FormatSettings()) {}
    ~ProcessSettingsGuard() { FormatSettings() = m_saved; }

private:
    // A copy, not a reference: FormatSettings() returns the live object, which the test is about
    // to change.
    TFormatSettings m_saved;
};

} // namespace

TEST(FormatSettings, FromLocaleUsesThePlatformsMaskLetters)
{
    struct Row {
        const char* locale;
        char date, time, decimal;
        QChar thousand;
        char list;
        const char* shortDate;
        const char* longTime;
        const char* currency;
        int currencyFormat, negCurrFormat;
        const char* january;
        const char* sunday;
    };
    // In these masks m is the month and n the minutes, so a platform time pattern with mm has to
    // come out with nn.
    const Row rows[] = {
        {"es_CO", '/', ':', ',', '.', ';', "d/mm/yyyy", "h:nn:ss ampm", "$", 0, 2, "enero", "domingo"},
        {"en_US", '/', ':', '.', ',', ',', "m/d/yyyy", "h:nn:ss ampm", "$", 0, 0, "January", "Sunday"},
        {"de_DE", '.', ':', ',', '.', ';', "dd/mm/yyyy", "hh:nn:ss", "€", 3, 8, "Januar", "Sonntag"},
        {"fi_FI", '.', '.', ',', QChar(0x00A0), ';', "d/m/yyyy", "h:nn:ss", "€", 3, 8, "tammikuuta", "sunnuntaina"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.locale);
        const TFormatSettings fs = TFormatSettings::FromLocale(q(r.locale));
        EXPECT_EQ(fs.DateSeparator, QLatin1Char(r.date));
        EXPECT_EQ(fs.TimeSeparator, QLatin1Char(r.time));
        EXPECT_EQ(fs.DecimalSeparator, QLatin1Char(r.decimal));
        EXPECT_EQ(fs.ThousandSeparator, r.thousand);
        EXPECT_EQ(fs.ListSeparator, QLatin1Char(r.list));
        EXPECT_EQ(fs.ShortDateFormat, q(r.shortDate));
        EXPECT_EQ(fs.LongTimeFormat, q(r.longTime));
        EXPECT_EQ(fs.CurrencyString, q(r.currency));
        EXPECT_EQ(fs.CurrencyFormat, r.currencyFormat);
        EXPECT_EQ(fs.NegCurrFormat, r.negCurrFormat);
        EXPECT_EQ(fs.CurrencyDecimals, 2);
        EXPECT_EQ(fs.LongMonthNames[0], q(r.january));
        EXPECT_EQ(fs.LongDayNames[0], q(r.sunday));

        // What the locale prints, it reads back.
        const TDateTime v = EncodeDate(2024, 12, 31) + EncodeTime(17, 45, 30, 0);
        EXPECT_DOUBLE_EQ(StrToDateTime(DateTimeToStr(v, fs), fs), v) << DateTimeToStr(v, fs).toStdString();
    }
}

TEST(FormatSettings, LongFormsKeepTheirLiteralText)
{
    const TFormatSettings es = TFormatSettings::FromLocale(q("es_CO"));
    const TDateTime v = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 0, 0);
    // The Spanish "de" contains d, a mask letter, so the long date has to carry it as literal text
    // or a day number would appear in its place.
    EXPECT_EQ(FormatDateTime(q("dddddd"), v, es), q("martes, 5 de marzo de 2024"));
    EXPECT_EQ(FormatDateTime(q("t"), v, es), q("2:07 p.\u00a0m."));
    EXPECT_DOUBLE_EQ(StrToTime(q("2:07 p. m."), es), EncodeTime(14, 7, 0, 0)); // typed with a blank
    const TFormatSettings de = TFormatSettings::FromLocale(q("de_DE"));
    EXPECT_EQ(FormatDateTime(q("dddddd"), v, de), q("Dienstag, 5. März 2024"));
    EXPECT_EQ(FormatDateTime(q("c"), v, de), q("05.03.2024 14:07:00"));
    const TFormatSettings ja = TFormatSettings::FromLocale(q("ja_JP"));
    EXPECT_EQ(FormatDateTime(q("dddddd"), v, ja), q("2024年3月5日火曜日"));
    // The yen has no minor unit.
    EXPECT_EQ(ja.CurrencyDecimals, 0);
}

TEST(FormatSettings, CLocaleKeepsTheSuiteDefaults)
{
    const TFormatSettings fs = TFormatSettings::FromLocale(q("C"));
    const TFormatSettings defaults;
    EXPECT_EQ(fs.ShortDateFormat, defaults.ShortDateFormat);
    EXPECT_EQ(fs.DecimalSeparator, defaults.DecimalSeparator);
    // The C locale yields the Spanish defaults, not English names.
    EXPECT_EQ(fs.LongMonthNames[11], q("diciembre"));
    try {
        TFormatSettings::FromLocale(q("xx_YY"));
        ADD_FAILURE() << "no error for an unknown locale";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), q("'xx_YY' is not a valid locale name"));
    }
}

TEST(FormatSettings, ProcessWideInstanceIsSharedAndSettable)
{
    // Must come before the first assignment, or it would save the changed values.
    ProcessSettingsGuard guard;
    FormatSettings() = TFormatSettings();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    FormatSettings().CurrencyString = QStringLiteral("COP");
    FormatSettings().DateSeparator = QLatin1Char('-');
    // Comma and point in the mask are fixed symbols for grouping and decimals; the characters
    // printed come from the settings, so 1234.5 becomes 1.234,50.
    EXPECT_EQ(FormatFloat(FormatSettings().CurrencyString + q(" #,##0.00;(#,##0.00)"), 1234.5L), q("COP 1.234,50"));
    EXPECT_EQ(DateToStr(EncodeDate(2024, 3, 5)), q("05-03-2024"));
    EXPECT_DOUBLE_EQ(StrToDate(q("05-03-2024")), EncodeDate(2024, 3, 5));
}
