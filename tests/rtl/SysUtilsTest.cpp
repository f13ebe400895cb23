/*
 * Pins the exact results of the string, integer and float helpers with literal examples and
 * tables. The Try functions report failure through their result, StrToIntDef returns the caller's
 * fallback, and StrToInt, StrToInt64 and StrToFloat throw EConvertError. Float conversions can
 * take a TFormatSettings, whose decimal separator decides what is read and printed.
 */
#include "rtl/Exception.h"
#include "rtl/SysUtils.h"

#include "QStringPrinter_p.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {
QString q(const char* s) { return QString::fromUtf8(s); }
} // namespace

TEST(SysUtils, TrimDropsOnlyCodesUpTo32)
{
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
    // and a and b are hex digits.
    EXPECT_EQ(Trim(q(" \t\r\n\x01" "ab c\x1f ")), q("ab c"));
    EXPECT_EQ(Trim(q("\xc2\xa0x\xc2\xa0")), q("\xc2\xa0x\xc2\xa0"));   // no-break space is kept
    EXPECT_EQ(TrimLeft(q("  a  ")), q("a  "));
    EXPECT_EQ(TrimRight(q("  a  ")), q("  a"));
    EXPECT_EQ(Trim(q("   ")), QString());
}

TEST(SysUtils, CaseHelpersTouchAsciiLettersOnly)
{
    EXPECT_EQ(UpperCase(q("añb-z")), q("AñB-Z"));
    EXPECT_EQ(LowerCase(q("ÁBC")), q("Ábc"));
    EXPECT_EQ(AnsiUpperCase(q("añb")), q("AÑB"));
    EXPECT_EQ(AnsiLowerCase(q("ÁBC")), q("ábc"));
    EXPECT_TRUE(SameText(q("Grilla"), q("GRILLA")));
    // SameText folds ASCII letters only, so ñ and Ñ stay different.
    EXPECT_FALSE(SameText(q("ñ"), q("Ñ")));
    EXPECT_FALSE(SameText(q("ab"), q("abc")));
    // Compared without case, c sorts before D. By raw codes a (97) would come after A (65) and the
    // result would be positive.
    EXPECT_LT(CompareText(q("abc"), q("ABD")), 0);
    EXPECT_GT(CompareText(q("abcd"), q("ABC")), 0);
}

TEST(SysUtils, PositionsAreOneBasedAndCopyClips)
{
    EXPECT_EQ(Pos(q("b"), q("abcb")), 2);
    // The third argument is where the search starts; the result still counts from the start of the
    // text, so it is 4 and not 2.
    EXPECT_EQ(Pos(q("b"), q("abcb"), 3), 4);
    EXPECT_EQ(Pos(q("x"), q("abc")), 0);
    // An empty search text counts as not found, not as a match at position 1.
    EXPECT_EQ(Pos(QString(), q("abc")), 0);
    EXPECT_EQ(Copy(q("abcdef"), 2, 3), q("bcd"));
    // A start below 1 is moved to 1 without shortening the count, so two characters still come
    // back.
    EXPECT_EQ(Copy(q("abcdef"), 0, 2), q("ab"));
    EXPECT_EQ(Copy(q("abcdef"), 5, 100), q("ef"));
    EXPECT_EQ(Copy(q("abcdef"), 7, 1), QString());
    EXPECT_EQ(Copy(q("abcdef"), 2, -1), QString());
}

TEST(SysUtils, StringReplaceFlags)
{
    // Without ReplaceAll only the first match is replaced. A case-sensitive search passes over X
    // and takes x; with IgnoreCase the X is the first match.
    EXPECT_EQ(StringReplace(q("aXbxc"), q("x"), q("-"), ReplaceFlag::None), q("aXb-c"));
    EXPECT_EQ(StringReplace(q("aXbxc"), q("x"), q("-"), ReplaceFlag::IgnoreCase), q("a-bxc"));
    EXPECT_EQ(StringReplace(q("aXbxc"), q("x"), q("-"), ReplaceFlag::ReplaceAll | ReplaceFlag::IgnoreCase), q("a-b-c"));
    // Inserted text is not searched again: three letters become six and the replacement ends.
    EXPECT_EQ(StringReplace(q("aaa"), q("a"), q("aa"), ReplaceFlag::ReplaceAll), q("aaaaaa"));
}

TEST(SysUtils, Quoting)
{
    EXPECT_EQ(QuotedStr(q("O'Neil")), q("'O''Neil'"));
    EXPECT_EQ(QuotedStr(QString()), q("''"));
    EXPECT_EQ(DequotedStr(q("'O''Neil'")), q("O'Neil"));
    EXPECT_EQ(DequotedStr(q("plain")), q("plain"));
    // An opening quote is dropped even when no closing one follows.
    EXPECT_EQ(DequotedStr(q("'open")), q("open"));
}

TEST(SysUtils, IntegerTexts)
{
    struct Row { const char* text; std::optional<qint64> as32; std::optional<qint64> as64; };
    // Hex digits fill the bit pattern of the target width: $FFFFFFFF is -1 in 32 bits but
    // 4294967295 in 64. Decimal text is held to the signed range, so 2147483648 fails for 32 bits
    // only. A sign or a prefix without digits is no number.
    const Row rows[] = {
        {"12", 12, 12},
        {"  -7", -7, -7},
        {"\t7", 7, 7},
        {"7 ", std::nullopt, std::nullopt},                 // trailing blanks are not allowed
        {"+3", 3, 3},
        {"$FF", 255, 255},
        {"0x1a", 26, 26},
        {"-$10", -16, -16},
        {"$FFFFFFFF", -1, 0xFFFFFFFFll},
        {"2147483647", 2147483647, 2147483647},
        {"-2147483648", -2147483648ll, -2147483648ll},
        {"2147483648", std::nullopt, 2147483648ll},
        {"9223372036854775807", std::nullopt, 9223372036854775807ll},
        {"-9223372036854775808", std::nullopt, std::numeric_limits<qint64>::min()},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"$", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"１２", std::nullopt, std::nullopt},   // full-width digits are not digits here
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        int i = 0;
        EXPECT_EQ(TryStrToInt(q(r.text), i), r.as32.has_value());
        // The output variable is compared only after a success; its value after a failure is left
        // open.
        if (r.as32) {
            EXPECT_EQ(i, *r.as32);
        }
        qint64 l = 0;
        EXPECT_EQ(TryStrToInt64(q(r.text), l), r.as64.has_value());
        if (r.as64) {
            EXPECT_EQ(l, *r.as64);
        }
        // No row holds -99, so the fallback cannot be mistaken for a parsed number.
        EXPECT_EQ(StrToIntDef(q(r.text), -99), r.as32 ? int(*r.as32) : -99);
    }
}

TEST(SysUtils, ConversionErrorsNameTheText)
{
    try {
        StrToInt(q("12x"));
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), q("'12x' is not a valid integer value"));
    }
    EXPECT_THROW(StrToInt64(QString()), EConvertError);
    try {
        StrToFloat(q("1,5"));
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), q("'1,5' is not a valid floating point value"));
    }
}

TEST(SysUtils, FloatTextsFollowTheDecimalSeparator)
{
    TFormatSettings point;
    TFormatSettings comma;
    comma.DecimalSeparator = QLatin1Char(',');
    comma.ThousandSeparator = QLatin1Char('.');
    struct Row { const char* text; const TFormatSettings* fs; std::optional<long double> value; };
    // Under the comma settings 1.5 is refused although the point is their thousand separator,
    // because grouping is not accepted on input.
    const Row rows[] = {
        {"1.5", &point, 1.5L},
        {" -2.25E3 ", &point, -2250.0L},
        {"1e-2", &point, 0.01L},
        {".5", &point, 0.5L},
        {"5.", &point, 5.0L},
        {"1,5", &comma, 1.5L},
        {"1.5", &comma, std::nullopt},
        {"1,234.5", &point, std::nullopt},   // no thousands separators
        {"1.2.3", &point, std::nullopt},
        {"1e", &point, std::nullopt},
        {"e5", &point, std::nullopt},
        {".", &point, std::nullopt},
        {"", &point, std::nullopt},
        {"1e99999", &point, std::nullopt},   // out of range
        {"NAN", &point, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        long double v = 0;
        ASSERT_EQ(TryStrToFloat(q(r.text), v, *r.fs), r.value.has_value());
        if (r.value) {
            // Exact comparison: 1e-2 has to give the same long double as the literal 0.01L, not
            // one close to it.
            EXPECT_EQ(v, *r.value);
        }
    }
    double d = 0;
    EXPECT_FALSE(TryStrToFloat(q("1e400"), d));   // beyond a double, within an extended
    EXPECT_TRUE(TryStrToFloat(q("0.1"), d));
    EXPECT_EQ(d, 0.1);
}

TEST(SysUtils, FloatToStrIsTheGeneralFormatWith15Digits)
{
    TFormatSettings fs;
    struct Row { long double value; const char* text; };
    // Fifteen significant digits are kept. 999999999999999 just fits and prints plainly, while the
    // 16 digits of 1234567890123456 are rounded and move to an exponent. On the small side 0.0001
    // is still plain and 0.00001 becomes 1E-5. Rounding also hides the binary error of 0.1 + 0.2.
    const Row rows[] = {
        {0, "0"},
        {1234.5L, "1234.5"},
        {-0.5L, "-0.5"},
        {1234567890.123456789L, "1234567890.12346"},
        {999999999999999.0L, "999999999999999"},
        {1234567890123456.0L, "1.23456789012346E15"},
        {1e100L, "1E100"},
        {0.0001L, "0.0001"},
        {0.00001L, "1E-5"},
        {0.0000442615029219009L, "4.42615029219009E-5"},
        {0.000442615029219009L, "0.000442615029219009"},
        {1.0L / 3.0L, "0.333333333333333"},
        {2.0L / 3.0L, "0.666666666666667"},
        {0.1L + 0.2L, "0.3"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FloatToStr(r.value, fs), q(r.text)) << r.text;
    fs.DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(FloatToStr(1234.5L, fs), q("1234,5"));
    EXPECT_EQ(FloatToStr(1.5e-7L, fs), q("1,5E-7"));
}

TEST(SysUtils, IntAndBoolTexts)
{
    EXPECT_EQ(IntToStr(-42), q("-42"));
    EXPECT_EQ(IntToHex(255, 4), q("00FF"));
    // The digit count is a minimum: it pads 255 to 00FF but never cuts 1234 down to two digits.
    EXPECT_EQ(IntToHex(0x1234, 2), q("1234"));
    EXPECT_EQ(IntToHex(qint32(0xFF000005), 8), q("FF000005"));   // a system colour, negative as a 32-bit value
    // The 64-bit argument type decides the width of a negative number, hence sixteen digits here
    // and eight above.
    EXPECT_EQ(IntToHex(qint64(-1), 1), q("FFFFFFFFFFFFFFFF"));
    EXPECT_EQ(StringOfChar(QLatin1Char('*'), 3), q("***"));
    EXPECT_EQ(StringOfChar(QLatin1Char('*'), -1), QString());
    EXPECT_EQ(BoolToStr(true), q("-1"));
    EXPECT_EQ(BoolToStr(false, true), q("False"));
}
