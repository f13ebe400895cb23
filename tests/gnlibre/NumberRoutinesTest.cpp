// Rounding rules, number texts, the number and date tests and range intersection.
#include "GnLibreTestSupport.h"

#include "gnlibre/UGnLibre.h"
#include "rtl/Exception.h"
#include "rtl/FormatSettings.h"

#include <gtest/gtest.h>
#include <iomanip>
#include <sstream>

using G = TDtmGnLibre;

namespace {

// Prints twenty significant digits, more than the 17 that tell two doubles apart, so a difference
// held only in the extended bits shows in failure messages and prefix checks.
std::string digits(Extended v)
{
    std::ostringstream os;
    os << std::setprecision(20) << v;
    return os.str();
}

// Restores the process-wide settings a test changes.
class SettingsGuard {
public:
    // Copies the whole settings record, so the guard has to be declared before a test changes
    // anything. The destructor puts the copy back even when the test leaves early.
    SettingsGuard() : m_saved(FormatSettings()) {}
    ~SettingsGuard() { FormatSettings() = m_saved; }
private:
    TFormatSettings m_saved;
};

TEST(NumberRoutinesTest, HalfUpAtAPowerOfTen)
{
    struct Row { Extended x; qint16 power; Extended expected; };
    // The negative rows fit adding one half to the quotient and dropping the fraction toward zero:
    // -2.7 + 0.5 = -2.2 gives -2, and -1250 / 100 + 0.5 = -12 gives -1200.
    const Row rows[] = {
        {1250, 2, 1300}, {1249.99L, 2, 1200}, {1234.5678L, 2, 1200}, {2.5L, 0, 3},
        {-2.7L, 0, -2}, {-1250, 2, -1200}, {7, 1, 10}, {0.5L, 0, 1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(G::RedondearFloat(r.x, r.power), r.expected) << digits(r.x) << " at " << r.power;
    // A negative power rounds to multiples of the single-precision value, not of 0.01.
    const Extended hundredth = static_cast<float>(0.01L);
    // 2.675 divided by the single-precision step is slightly above 267.5, so it goes up to 268
    // steps. The digits checked next show that the product stays just below 2.68.
    EXPECT_EQ(G::RedondearFloat(2.675L, -2), 268 * hundredth);
    EXPECT_EQ(digits(G::RedondearFloat(2.675L, -2)).substr(0, 15), "2.6799999400973");
}

TEST(NumberRoutinesTest, ToAMultipleOfAStep)
{
    struct Row { Extended x; qint32 step; TTipoRedondeo kind; Extended expected; };
    // Positive values round their quotient by kind: 1234 / 5 = 246.8 becomes 247, giving 1235.
    // Negative ones keep the unrounded quotient whatever the kind, so -7 with step 2 is -3.5 * 2 =
    // -7.
    const Row rows[] = {
        {1250, 100, trNormal, 1300},    {1249, 100, trNormal, 1200},   {1201, 100, trPorArriba, 1300},
        {1200, 100, trPorArriba, 1200}, {1299, 100, trPorAbajo, 1200}, {7.4L, 1, trPorArriba, 8},
        {-1250, 100, trNormal, -1250},  {-1250, 100, trPorArriba, -1250}, {-1250, 100, trPorAbajo, -1250},
        {1234, 5, trNormal, 1235},      {-7, 2, trPorAbajo, -7},
    };
    for (const Row& r : rows)
        EXPECT_EQ(G::RedondearValor(r.x, r.step, r.kind), r.expected) << digits(r.x) << " / " << r.step << " kind " << int(r.kind);
    // A zero step is not screened out: a nonzero value over zero and zero over zero raise two
    // different exceptions.
    EXPECT_THROW(G::RedondearValor(10, 0, trNormal), EZeroDivide);
    EXPECT_THROW(G::RedondearValor(0, 0, trNormal), EInvalidOp);
}

TEST(NumberRoutinesTest, StepTimesTheDoubleQuotientIsFormedInExtendedPrecision)
{
    // -1001.5 / 3 stored as a double, times 3: in extended precision the product keeps the
    // quotient's last bits; taken in double it would round back to -1001.5.
    const double quotient = static_cast<double>(-1001.5L / 3);
    const Extended expected = 3.0L * static_cast<Extended>(quotient);
    // Stops the test where Extended is no wider than double, since the product would then round
    // back and the checks below would prove nothing.
    ASSERT_NE(expected, -1001.5L);
    for (TTipoRedondeo kind : {trNormal, trPorArriba, trPorAbajo}) {
        EXPECT_EQ(G::RedondearValor(-1001.5L, 3, kind), expected) << int(kind);
        EXPECT_EQ(digits(G::RedondearValor(-1001.5L, 3, kind)).substr(0, 20), "-1001.49999999999994") << int(kind);
    }
}

TEST(NumberRoutinesTest, TwoStepRoundingToCents)
{
    struct Row { Extended x; Extended expected; };
    // Rounding goes to three decimals first, then to two: 1.2346 becomes 1.235 and then 1.24,
    // where a single step would give 1.23. Halves go upward, so -1.2346 passes through -1.235 to
    // -1.23.
    const Row rows[] = {
        {1.2344L, 1.23L}, {1.2346L, 1.24L}, {1.2349L, 1.24L}, {1.2399L, 1.24L}, {1.9951L, 2.00L},
        {0.0046L, 0.01L}, {-1.2346L, -1.23L}, {-1.2399L, -1.24L}, {0.005L, 0.01L}, {100.999L, 101.00L},
        {12, 12},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(G::RedondearVenez(r.x), r.expected) << digits(r.x) << " gave " << digits(G::RedondearVenez(r.x));
        // Amounts usually arrive as doubles.
        EXPECT_EQ(G::RedondearVenez(static_cast<double>(r.x)), r.expected) << "double " << digits(r.x);
    }
}

TEST(NumberRoutinesTest, RoundingThroughAMask)
{
    EXPECT_EQ(G::FormatearFloat(QStringLiteral("0.00"), 3.14159L), 3.14L);
    EXPECT_EQ(G::FormatearFloat(QStringLiteral("0"), 2.5L), 3);
    // The value goes through text and back, so a mask that writes grouping marks or a currency
    // sign yields a text that no longer converts to a number.
    EXPECT_THROW(G::FormatearFloat(QStringLiteral("#,##0.00"), 1234567.891L), EConvertError);
    EXPECT_THROW(G::FormatearFloat(QStringLiteral("'$'0.00"), 1), EConvertError);
}

TEST(NumberRoutinesTest, NumberTexts)
{
    SettingsGuard guard;
    // With a comma set, the first routine still writes a dot, while FormatFloatDef both reads and
    // writes the comma. Null and unreadable text fall back to its last argument.
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(G::FStFormatearFlotante(1234.5L), QStringLiteral("1234.5"));
    EXPECT_EQ(G::FStFormatearFlotante(-0.25L), QStringLiteral("-0.25"));
    EXPECT_EQ(G::FormatFloatDef(QStringLiteral("0.00"), Variant::Null(), 0), QStringLiteral("0,00"));
    EXPECT_EQ(G::FormatFloatDef(QStringLiteral("0.00"), Variant(QStringLiteral("abc")), 7.5L), QStringLiteral("7,50"));
    EXPECT_EQ(G::FormatFloatDef(QStringLiteral("0.00"), Variant(QStringLiteral("2,5")), 0), QStringLiteral("2,50"));
    EXPECT_EQ(G::FormatFloatDef(QStringLiteral("0.0"), Variant(12.25), 0), QStringLiteral("12,3"));

    struct Row { Extended x; const char* sep; qint16 decimals; const char* expected; };
    // The separator is written even with no decimals, as in "7.". Rounding carries into the
    // integer part (2.999 gives 3.00), and a negative that rounds to zero loses its sign.
    const Row rows[] = {
        {2.75L, ".", 2, "2.75"}, {1.05L, ",", 2, "1,05"}, {3, ".", 2, "3.00"}, {2.999L, ".", 2, "3.00"},
        {-2.75L, ".", 2, "-2.75"}, {7.25L, ".", 0, "7."}, {0.5L, "", 3, "0500"}, {-0.001L, ".", 2, "0.00"},
        {1234567.125L, "|", 1, "1234567|1"}, {0.07L, ".", 1, "0.1"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(G::FormatearNumero(r.x, QString::fromLatin1(r.sep), r.decimals), QString::fromLatin1(r.expected))
            << r.expected;
}

TEST(NumberRoutinesTest, NumberAndDateTests)
{
    EXPECT_TRUE(G::EsNumero(Variant()));   // unassigned converts to 0
    EXPECT_FALSE(G::EsNumero(Variant::Null()));
    EXPECT_TRUE(G::EsNumero(Variant(QStringLiteral("12.5"))));
    EXPECT_FALSE(G::EsNumero(Variant(QStringLiteral("12,5"))));
    EXPECT_FALSE(G::EsNumero(Variant(QStringLiteral("doce"))));
    EXPECT_TRUE(G::EsNumero(Variant(qint16(3))));
    EXPECT_TRUE(G::EsNumero(Variant::FromDate(45000)));

    EXPECT_FALSE(G::EsFecha(Variant::Null()));
    EXPECT_TRUE(G::EsFecha(Variant::FromDate(45000)));
    // Dates are day counts from 30 December 1899, so a plain number passes as a date: 45000.5 is
    // noon on 15 March 2023.
    EXPECT_TRUE(G::EsFecha(Variant(45000.5)));
    EXPECT_TRUE(G::EsFecha(Variant(QStringLiteral("05/03/2024"))));
    EXPECT_FALSE(G::EsFecha(Variant(QStringLiteral("no es fecha"))));
}

TEST(NumberRoutinesTest, RangeIntersection)
{
    struct Row { Variant a, b, c, d; Variant left, right; };
    // The result runs from the larger lower end to the smaller upper end. Ranges that only touch,
    // such as 1-5 and 5-9, still meet in 5-5, while a gap gives Null at both ends.
    const Row rows[] = {
        {1, 5, 5, 9, 5, 5},
        {1, 5, 6, 9, Variant::Null(), Variant::Null()},
        {0, 10, 3, 7, 3, 7},
        {3, 7, 0, 10, 3, 7},
        {qint16(2), 8.5, 4, qint64(20), 4, 8.5},   // numbers compare by value across types
    };
    for (const Row& r : rows) {
        const TArrayVar got = G::IntersecRangNum(r.a, r.b, r.c, r.d);
        EXPECT_TRUE(got[0] == r.left) << VarToStr(got[0]).toStdString();
        EXPECT_TRUE(got[1] == r.right) << VarToStr(got[1]).toStdString();
    }
    // Asks IsNull directly, so the disjoint case does not depend on how Variant compares Null with
    // Null.
    const TArrayVar none = G::IntersecRangNum(1, 5, 6, 9);
    EXPECT_TRUE(none[0].IsNull() && none[1].IsNull());
}

} // namespace
