/*
 * Covers SQL parameters from marker to value: parsing turns named markers into question marks and
 * lists their names, and a TParams collection holds one parameter for each name. Typed setters fix
 * a parameter's type together with its value, while a plain value assignment keeps a type already
 * declared. Lookups by name and by position are checked for the object they return and the errors
 * they raise.
 */
#include "data/TParams.h"
#include "rtl/Exception.h"

#include <functional>

#include <gtest/gtest.h>

TEST(ParamsParse, MarkersLiteralsCastsAndComments)
{
    struct Case { const char* sql; const char* text; QStringList markers; };
    // A colon starts a marker only outside quotes and comments, and not as part of :: or :=.
    // Repeated names stay in the list, one entry for each question mark in order: p1, p_2, p1 for
    // three of them. An unterminated literal runs to the end of the text, so its colon is ignored.
    const Case cases[] = {
        {"select * from nm_relcc where cod_empr = :CODEMPR", "select * from nm_relcc where cod_empr = ?", {"CODEMPR"}},
        {"where a = :p1 and b = :p_2 or c = :p1", "where a = ? and b = ? or c = ?", {"p1", "p_2", "p1"}},
        {"where a = ':no' and b = \"x:y\" and c = 'it''s :no'", "where a = ':no' and b = \"x:y\" and c = 'it''s :no'", {}},
        {"select x::int, :v::text", "select x::int, ?::text", {"v"}},
        {"select 1 -- :nope\n, :si /* :nope */", "select 1 -- :nope\n, ? /* :nope */", {"si"}},
        {"begin x := 1; end", "begin x := 1; end", {}},
        {"where a = :\"Mixed Name\"", "where a = ?", {"Mixed Name"}},
        {"where t = '10:30' and d = :PDT_FECHA", "where t = '10:30' and d = ?", {"PDT_FECHA"}},
        {"where a = 'unterminated :p", "where a = 'unterminated :p", {}},
    };
    for (const Case& c : cases) {
        const TParsedSql parsed = TParams::Parse(QString::fromUtf8(c.sql));
        EXPECT_EQ(parsed.Text, QString::fromUtf8(c.text)) << c.sql;
        EXPECT_EQ(parsed.Markers, c.markers) << c.sql;
    }
}

TEST(ParamsParse, CreatesEachNameOnceAndKeepsExisting)
{
    TParams params;
    params.CreateParam(ftSmallint, QStringLiteral("codempr"), ptUnknown).SetAsSmallInt(3);
    // CODEMPR matches the existing codempr whatever its case, and the two codterc markers share
    // one new parameter. Three question marks therefore leave a count of 2.
    const QString text = params.ParseSQL(QStringLiteral("where a = :CODEMPR and b = :codterc and c = :codterc"), true);
    EXPECT_EQ(text, QStringLiteral("where a = ? and b = ? and c = ?"));
    ASSERT_EQ(params.Count(), 2);
    EXPECT_EQ(params[0].ParamType(), ptUnknown);   // kept as it was
    EXPECT_EQ(params[0].AsInteger(), 3);
    EXPECT_EQ(params[1].Name(), QStringLiteral("codterc"));
    EXPECT_EQ(params[1].DataType(), ftUnknown);
    EXPECT_EQ(params[1].ParamType(), ptInput);
    EXPECT_FALSE(params[1].Bound());
}

TEST(Params, TypedSettersSetTypeAndValue)
{
    TParams params;
    TParam& p = params.Add(QStringLiteral("P"));
    EXPECT_TRUE(p.IsNull());
    EXPECT_TRUE(p.Value().IsEmpty());   // never assigned

    struct Case { std::function<void(TParam&)> set; TFieldType type; quint16 varType; QString text; };
    const Case cases[] = {
        {[](TParam& x) { x.SetAsSmallInt(70000); }, ftSmallint, varSmallint, QStringLiteral("4464")},
        {[](TParam& x) { x.SetAsSmallInt(-2); }, ftSmallint, varSmallint, QStringLiteral("-2")},
        {[](TParam& x) { x.SetAsInteger(123456); }, ftInteger, varInteger, QStringLiteral("123456")},
        {[](TParam& x) { x.SetAsFloat(2.5); }, ftFloat, varDouble, QStringLiteral("2.5")},
        {[](TParam& x) { x.SetAsString(QStringLiteral("abc")); }, ftString, varUString, QStringLiteral("abc")},
        {[](TParam& x) { x.SetAsDate(46000); }, ftDate, varDate, QString()},
        {[](TParam& x) { x.SetAsDateTime(46000.5); }, ftDateTime, varDate, QString()},
    };
    for (const Case& c : cases) {
        // The same parameter goes through all cases, so each setter must replace the type left by
        // the one before. The last case leaves 46000.5 as ftDateTime for the checks after the
        // loop.
        c.set(p);
        EXPECT_EQ(p.DataType(), c.type);
        EXPECT_EQ(p.Value().BaseType(), c.varType);
        EXPECT_FALSE(p.IsNull());
        // A null text marks the date cases, whose string form is not compared.
        if (!c.text.isNull()) {
            EXPECT_EQ(p.AsString(), c.text);
        }
    }
    EXPECT_DOUBLE_EQ(p.AsDateTime(), 46000.5);

    p.SetValue(Variant::Null());
    EXPECT_TRUE(p.IsNull());
    // Assigning null counts as binding, unlike a parameter that was never given a value.
    EXPECT_TRUE(p.Bound());
    EXPECT_EQ(p.DataType(), ftDateTime);   // Value keeps the declared type

    TParam& u = params.Add(QStringLiteral("U"));
    u.SetValue(Variant(static_cast<long long>(5)));
    EXPECT_EQ(u.DataType(), ftLargeint);   // an undeclared parameter takes the value's type
    EXPECT_EQ(u.Value().BaseType(), varInt64);
}

TEST(Params, ByNameAndPositionErrors)
{
    TParams params;
    params.Add(QStringLiteral("CODEMPR"), ftSmallint);
    // Comparing addresses proves that both calls return the stored parameter itself, not a copy.
    EXPECT_EQ(&params.ParamByName(QStringLiteral("codempr")), &params.Items(0));
    EXPECT_EQ(params.FindParam(QStringLiteral("x")), nullptr);
    try {
        params.ParamByName(QStringLiteral("CODTERC"));
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Parameter 'CODTERC' not found"));
    }
    try {
        // With one parameter only index 0 is valid, so 1 is the first position past the end.
        params.Items(1);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (1)"));
    }
    EXPECT_THROW(params.Items(-1), EListError);
}
