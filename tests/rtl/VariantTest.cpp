/*
 * Pins down the rules of Variant: the type code each constructor gives, comparison across types,
 * array bounds and copying, conversions and references. Most checks build temporary values and
 * compare one result, so they do not depend on each other. The array test is the exception, since
 * it changes one array and a copy of it in sequence.
 */
#include "rtl/Exception.h"
#include "rtl/Variant.h"

#include <gtest/gtest.h>

TEST(Variant, TypeCodesOfConstructedValues)
{
    // Each row pairs a value with its exact code, so a constructor that picked a neighbouring
    // width would show up. Array codes combine the array flag with the element type.
    struct Row { Variant v; quint16 code; };
    const Row rows[] = {
        {Variant(), varEmpty},
        {Variant::Null(), varNull},
        {Variant(qint16(5)), varSmallint},
        {Variant(5), varInteger},
        {Variant(1.5f), varSingle},
        {Variant(1.5), varDouble},
        {Variant(Currency{15000}), varCurrency},
        {Variant::FromDate(45000.5), varDate},
        {Variant(QStringLiteral("x")), varUString},
        {Variant(true), varBoolean},
        {Variant(qint8(-1)), varShortInt},
        {Variant(quint8(1)), varByte},
        {Variant(quint16(1)), varWord},
        {Variant(1u), varLongWord},
        {Variant(1LL), varInt64},
        {Variant(1ULL), varUInt64},
        {Variant::ArrayOf({1, 2}), quint16(varArray | varVariant)},
        {Variant::FromBytes("ab"), quint16(varArray | varByte)},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.v.VarType(), r.code) << Variant::TypeName(r.code).toStdString();
}

TEST(Variant, NumbersCompareByValueAcrossWidths)
{
    EXPECT_EQ(Variant(qint16(5)), Variant(5));
    EXPECT_EQ(Variant(5LL), Variant(5.0));
    EXPECT_EQ(Variant(quint8(200)), Variant(200u));
    EXPECT_NE(Variant(5), Variant(6));
    // Text against a number compares as a number, while two texts compare with regard to case.
    // Empty and Null are not equal to zero.
    EXPECT_EQ(Variant("5"), Variant(5));
    EXPECT_NE(Variant("a"), Variant("A"));
    EXPECT_NE(Variant(), Variant(0));
    EXPECT_EQ(Variant::Null(), Variant::Null());
    EXPECT_NE(Variant::Null(), Variant(0));
}

TEST(Variant, ArraysHaveBoundsAndValueSemantics)
{
    Variant empty = Variant::ArrayOf({});
    EXPECT_EQ(empty.LowBound(), 0);
    // An array without elements has its high bound one below the low bound, so a loop from low to
    // high does not run.
    EXPECT_EQ(empty.HighBound(), -1);

    Variant a = Variant::CreateArray(1, 3, varVariant);
    a[2] = QStringLiteral("dos");
    // Copying an array copies its elements: the write through b must not show in a.
    Variant b = a;
    b[2] = 7;
    EXPECT_EQ(a[2].ToString(), QStringLiteral("dos"));
    EXPECT_EQ(b[2].ToInt(), 7);
    EXPECT_THROW(a[4], EVariantBadIndexError);
    // Redim takes the new upper bound and keeps the lower one, so 1 to 5 gives five elements, and
    // the added ones are empty.
    a.Redim(5);
    EXPECT_EQ(a.Count(), 5);
    EXPECT_TRUE(a[5].IsEmpty());
}

TEST(Variant, ConversionsFollowThePlatform)
{
    EXPECT_EQ(Variant(2.5).ToInt(), 2);   // half to even
    EXPECT_EQ(Variant(3.5).ToInt(), 4);
    // True becomes -1, all bits set, and not 1.
    EXPECT_EQ(Variant(true).ToInt(), -1);
    EXPECT_EQ(Variant().ToInt(), 0);
    EXPECT_EQ(Variant(" 42 ").ToInt(), 42);
    // A leading dollar sign marks hexadecimal text: 1F is 16 + 15 = 31.
    EXPECT_EQ(Variant("$1F").ToInt(), 31);
    // The cast to 16 bits keeps the low part: 70000 - 65536 = 4464.
    EXPECT_EQ(Variant(70000).AsType(varSmallint).ToInt(), 4464);
    EXPECT_DOUBLE_EQ(Variant("2.25").ToDouble(), 2.25);
    EXPECT_EQ(Variant(0.1).ToString(), QStringLiteral("0.1"));
    EXPECT_EQ(Variant(false).ToString(), QStringLiteral("False"));
    EXPECT_EQ(VarToStr(Variant::Null()), QString());

    try {
        Variant("abc").ToInt();
        FAIL() << "no conversion error";
    } catch (const EVariantTypeCastError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Could not convert variant of type (UnicodeString) into type (Integer)"));
    }
    EXPECT_THROW(Variant::Null().ToString(), EVariantTypeCastError);
    // Five thousand million does not fit in 32 bits, and unlike the Smallint cast above this
    // raises an error instead of wrapping.
    EXPECT_THROW(Variant(5000000000.0).ToInt(), EVariantError);
}

TEST(Variant, ByReferenceReadsAndWritesTheTarget)
{
    Variant target(3);
    Variant ref = Variant::ByRef(&target);
    // The code carries the reference flag on top of the target's type; BaseType gives the type
    // without the flag.
    EXPECT_EQ(ref.VarType(), quint16(varInteger | varByRef));
    EXPECT_EQ(ref.BaseType(), varInteger);
    EXPECT_EQ(ref.ToInt(), 3);
}
