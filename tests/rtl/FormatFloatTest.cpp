/*
 * Checks number masks: digit placeholders, rounding, up to three sections split by semicolons,
 * quoted literals, exponents and the general form used when a mask does not apply. Most tests are
 * tables run through check(), which compares the text for each mask and value. Separators come
 * from the settings, so one mask serves both number styles. Currency values and quoted currency
 * symbols have their own tests.
 */
#include "rtl/FormatFloat.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TFormatSettings english()
{
    TFormatSettings fs;
    fs.DecimalSeparator = QLatin1Char('.');
    fs.ThousandSeparator = QLatin1Char(',');
    return fs;
}

// The reverse of english(): in a mask the point and comma keep their roles, and only the printed
// characters change.
TFormatSettings colombian()
{
    TFormatSettings fs;
    fs.DecimalSeparator = QLatin1Char(',');
    fs.ThousandSeparator = QLatin1Char('.');
    return fs;
}

// The value is a long double so that a row can tell 2.675L from the double 2.675. Widening a
// double keeps its error, and the two round differently.
struct Row {
    const char* mask;
    long double value;
    const char* expected;
};

void check(const Row* rows, size_t n, const TFormatSettings& fs)
{
    for (size_t i = 0; i < n; ++i) {
        const Row& r = rows[i];
        // The value is shown as a double in the failure message, so its last digits may differ
        // from what was formatted.
        EXPECT_EQ(FormatFloat(QString::fromUtf8(r.mask), r.value, fs).toStdString(), r.expected)
            << "mask " << r.mask << " value " << double(r.value);
    }
}

} // namespace

TEST(FormatFloat, ReportAmountMask)
{
    const char* mask = "$ #,##0.00;(#,##0.00)";
    // The first section serves positive numbers and zero, the second negative ones without a sign
    // of its own. The choice is made after rounding. For 999.995 the carry adds a digit, and with
    // it a thousands separator.
    const Row rows[] = {
        {mask, 1234567.891L, "$ 1,234,567.89"},
        {mask, -1234567.891L, "(1,234,567.89)"},
        {mask, 0, "$ 0.00"},
        {mask, 0.5L, "$ 0.50"},
        {mask, 999.995L, "$ 1,000.00"},
        {mask, -0.004L, "$ 0.00"},     // rounds to zero: neither parentheses nor sign
        {mask, -0.005L, "(0.01)"},
        {mask, 100, "$ 100.00"},
        {mask, 1000, "$ 1,000.00"},
        {mask, 123456789012.5L, "$ 123,456,789,012.50"},
    };
    check(rows, std::size(rows), english());
    EXPECT_EQ(FormatFloat(QString::fromUtf8(mask), 1234567.891L, colombian()), QStringLiteral("$ 1.234.567,89"));
    EXPECT_EQ(FormatFloat(QString::fromUtf8(mask), -1234567.891L, colombian()), QStringLiteral("(1.234.567,89)"));
}

TEST(FormatFloat, PlaceholdersAndRounding)
{
    // A 0 forces a digit and a # prints one only when needed, so zero under "#" gives empty text.
    // Every place from the leftmost 0 to the point is forced, which makes 5 under "00#" print as
    // "005". A comma among the integer places turns grouping on wherever it stands, as ",0" shows.
    const Row rows[] = {
        {"0", 2.5L, "3"},
        {"0", -2.5L, "-3"},         // half away from zero
        {"0", -0.4L, "0"},          // no negative zero
        {"0.00", 0.125L, "0.13"},
        {"0.00", 1.005, "1.00"},    // the double 1.005 lies below the half
        {"0.00", 2.675L, "2.68"},   // in extended precision 2.675 reads as 2.675 at 18 digits
        {"0.00", 2.675, "2.67"},    // ...but the double does not
        {"0.00", 9.999L, "10.00"},
        {"0.00", 0.005L, "0.01"},
        {"0.00", 0.0049L, "0.00"},
        {"#.##", 5, "5"},           // no decimals, no decimal point
        {"#.##", 0.5L, ".5"},
        {"0.0#", 1.5L, "1.5"},
        {"0.0#", 1.25L, "1.25"},
        {"0.0#", 1, "1.0"},
        {"#", 0, ""},
        {"00#", 5, "005"},
        {"00#", 99, "099"},
        {"000", 7, "007"},
        {"#0", 1234, "1234"},       // digits beyond the mask still print
        {"#,##0", 1234567, "1,234,567"},
        {"#,##0", 123, "123"},
        {"#,##0", -1234, "-1,234"},
        {"#,##0.###", 1234.5678L, "1,234.568"},
        {",0", 1000000, "1,000,000"},
        {"0.000", 123456789.0005L, "123456789.001"},
        {"0.00", 12345678901234567.0L, "12345678901234567.00"},
        {".00", 12.5L, "12.50"},
    };
    check(rows, std::size(rows), english());
}

TEST(FormatFloat, SectionsAndLiterals)
{
    // When the first section has to serve a negative number, the minus goes before everything,
    // literals included, hence "-$5". Digits fill the places around literals, so 123456789 is
    // spread over "000-00-0000" as 123-45-6789. A value that rounds to zero takes the third
    // section.
    const Row rows[] = {
        {"0.00;-0.00;'cero'", 0, "cero"},
        {"0.00;-0.00;'cero'", -0.001L, "cero"},
        {"0.00;;'cero'", -3, "-3.00"},          // empty negative section: first one with a sign
        {"0.00;(0.00);", 0, "0.00"},            // empty zero section
        {"0.00;<0.00>", -3, "<3.00>"},
        {"$#,##0", -5, "-$5"},
        {"'#'0\"%\"", 7, "#7%"},
        {"0 'kg'", 12, "12 kg"},
        {"000-00-0000", 123456789, "123-45-6789"},
        {"'a;b' 0;x0", -2, "x2"},               // ';' inside quotes does not split
        {"0.00 \"pesos\";(0.00) 'pesos'", -1.5L, "(1.50) pesos"},
    };
    check(rows, std::size(rows), english());
}

TEST(FormatFloat, Exponents)
{
    // The integer places set how many digits stand before the point: 12345 under "00.0E+0" is
    // 12.3E+3. Rounding can add a digit, so 9.996 becomes 10.00 and is written again as 1.00E+01.
    // "E+" shows the sign in both directions, "E-" only for negative exponents.
    const Row rows[] = {
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.00E+00", 0.00012345L, "1.23E-04"},
        {"0.00E-00", 12345, "1.23E04"},
        {"0.00e-0", 0.00012345L, "1.23e-4"},
        {"00.0E+0", 12345, "12.3E+3"},
        {"0.###E+000", 1.5L, "1.5E+000"},
        {"0.00E+00", 0, "0.00E+00"},
        {"0.00E+00", -9.996L, "-1.00E+01"},
        {"0E+0", 9.5L, "1E+1"},
        {"0.00E+0000000", 1, "1.00E+0000"},  // at most four exponent digits asked
    };
    check(rows, std::size(rows), english());
}

TEST(FormatFloat, GeneralFormFallbacks)
{
    const TFormatSettings fs = colombian();
    // The general form uses the decimal separator but no grouping. An empty first section counts
    // as having no mask, even with a second one present.
    EXPECT_EQ(FormatFloat(QString(), 1234.5L, fs), QStringLiteral("1234,5"));
    EXPECT_EQ(FormatFloat(QStringLiteral(";0"), 1.5L, fs), QStringLiteral("1,5"));
    // 1E20 is too large for the mask, while a number near 1.2E16 still follows it in the
    // placeholder test.
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), 1e20L, fs), QStringLiteral("1E20"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), std::numeric_limits<long double>::quiet_NaN(), fs),
              QStringLiteral("NAN"));
}

TEST(FormatFloat, CurrencyRoundsFromItsExactDecimals)
{
    const TFormatSettings fs = english();
    const QString mask = QStringLiteral("$ #,##0.00;(#,##0.00)");
    // raw counts ten-thousandths, so 11150 is 1.1150 and rounds up to 1.12 from exact decimals.
    // The lowest qint64 is included because its positive counterpart does not fit the type, so
    // simply negating it would overflow.
    struct Row { qint64 raw; const char* expected; };
    const Row rows[] = {
        {11150, "$ 1.12"},          // as a double, 1.115 rounds down
        {12345650, "$ 1,234.57"},
        {-12345650, "(1,234.57)"},
        {-49, "$ 0.00"},
        {0, "$ 0.00"},
        {std::numeric_limits<qint64>::min(), "(922,337,203,685,477.58)"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FormatCurr(mask, Currency{r.raw}, fs).toStdString(), r.expected) << r.raw;
    // The same amount passed as a double gives 1.11, which is why currency values need their own
    // path.
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), 1.115, fs), QStringLiteral("1.11"));
}

TEST(FormatFloat, MaskLiteralKeepsCurrencySymbolsAsWritten)
{
    const TFormatSettings fs = english();
    // Unquoted, "E+0" would be taken for an exponent and the point in "Bs." for the decimal point.
    // The last symbol holds both kinds of quote, so no single pair of quotes can enclose it.
    for (const char* symbol : {"$", "Bs.", "S/.", "E+0", "it's", "say \"hi\"", "a'\"b"}) {
        const QString sym = QString::fromUtf8(symbol);
        EXPECT_EQ(FormatFloat(MaskLiteral(sym) + QStringLiteral(" #,##0.00;(#,##0.00)"), 1234.5L, fs),
                  sym + QStringLiteral(" 1,234.50")) << symbol;
    }
}
