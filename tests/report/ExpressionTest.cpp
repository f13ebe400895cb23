/*
 * Evaluates report expressions against a small fixed set of fields and variables and compares the
 * results as printed text. The local eval parses a string, evaluates the tree with a fresh
 * TableContext and formats the value, so one comparison covers all three steps. Further tests
 * cover the error types, the splitting of memo text into literals and bracketed expressions, and
 * the printed form of dates, times and numbers.
 */
#include "report/Expression_p.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

#include <map>

using namespace report_detail;

namespace {

// Supplies the values the expressions name. Fields are keyed as "dataset.field", without the
// quotes an expression may put around the field name, and both maps match letter case exactly. An
// unknown field and an unknown variable raise different exception types, which the error test
// relies on.
class TableContext : public ExprContext {
public:
    std::map<QString, Variant> fields{{QStringLiteral("QryNmMovto.VAL_TRAN"), Variant(1500.5)},
                                      {QStringLiteral("QryNmMovto.NAT_TRAN"), Variant("D")},
                                      {QStringLiteral("QryNmMovto.NIT_TERC"), Variant::Null()}};
    std::map<QString, Variant> idents{{QStringLiteral("LINE"), Variant(3)}, {QStringLiteral("gStNomProg"), Variant("VNmZalpo")}};

    Variant Field(const QString& dataset, const QString& field) override
    {
        auto it = fields.find(dataset + QLatin1Char('.') + field);
        if (it == fields.end())
            throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(field));
        return it->second;
    }
    Variant Identifier(const QString& name) override
    {
        auto it = idents.find(name);
        if (it == idents.end())
            throw EParserError(QStringLiteral("undeclared identifier '%1'").arg(name));
        return it->second;
    }
    Variant Aggregate(int) override { return Variant(); }
};

QString eval(const QString& text)
{
    TableContext context;
    return ValueToText(Evaluate(*ParseExpression(text), context));
}

} // namespace

TEST(ReportExpression, EvaluatesTheLanguage)
{
    struct Row {
        const char* expression;
        const char* expected;
    };
    // LINE is 3, so LINE mod 2 is 1. "7 div 2 + 7 / 2" is 3 + 3.5, since div drops the fraction
    // and / keeps it; "2 + 3 * 4 - -1" is 2 + 12 + 1. A number added to text is appended as text.
    // Comparing a Null with 5 gives False, whereas adding 5 to it stays Null and prints as empty
    // text. MOD and mod are the same operator.
    const Row rows[] = {
        {"QryNmMovto.\"VAL_TRAN\"", "1500.5"},
        {"<QryNmMovto.\"NAT_TRAN\">", "D"},
        {"QryNmMovto.NAT_TRAN = 'D'", "True"},
        {"(<LINE> MOD 2)<>0", "True"},
        {"(LINE mod 2) = 0", "False"},
        {"7 div 2 + 7 / 2", "6.5"},
        {"2 + 3 * 4 - -1", "15"},
        {"'a' + 'b' + 1", "ab1"},
        {"not (1 > 2) and (2 >= 2) or 0", "True"},
        {"1 < 2 and 2 <= 1", "False"},
        {"QryNmMovto.\"NIT_TERC\" = 5", "False"},
        {"QryNmMovto.\"NIT_TERC\" + 5", ""},
        {"IIF(LINE > 2, 'big', 'small')", "big"},
        {"UpperCase(gStNomProg)", "VNMZALPO"},
        {"'it''s'", "it's"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(eval(QString::fromUtf8(row.expression)), QString::fromUtf8(row.expected)) << row.expression;
}

TEST(ReportExpression, ReportsErrorsClearly)
{
    // The first three inputs are malformed and the last calls an unknown function, all parser
    // errors; a zero divisor has a type of its own.
    EXPECT_THROW(eval(QStringLiteral("1 +")), EParserError);
    EXPECT_THROW(eval(QStringLiteral("(1")), EParserError);
    EXPECT_THROW(eval(QStringLiteral("'open")), EParserError);
    EXPECT_THROW(eval(QStringLiteral("5 mod 0")), EZeroDivide);
    EXPECT_THROW(eval(QStringLiteral("Nope(1)")), EParserError);
    try {
        eval(QStringLiteral("gstnomprog"));   // variable names keep their letter case
        FAIL();
    } catch (const EParserError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("gstnomprog")));
    }
    try {
        eval(QStringLiteral("QryNmMovto.\"NOPE\""));
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Field 'NOPE' not found"));
    }
}

TEST(ReportExpression, SplitsMemoTextIntoLiteralsAndExpressions)
{
    const auto segments = ParseMemoText(QStringLiteral("NIT: [QryGnEmpre.\"NIT_EMPR\"] [(1+2)] ['x]y'] [open"));
    // The seven segments are "NIT: ", the field, a blank, (1+2), a blank, 'x]y' and " [open". The
    // blanks between brackets count as literals, and the bracket that is never closed stays plain
    // text instead of raising an error.
    ASSERT_EQ(segments.size(), 7u);
    EXPECT_EQ(segments[0].literal, QStringLiteral("NIT: "));
    ASSERT_TRUE(segments[1].expr);
    EXPECT_EQ(segments[1].expr->kind, ExprNode::Field);
    EXPECT_EQ(segments[1].expr->field, QStringLiteral("NIT_EMPR"));
    EXPECT_TRUE(segments[5].expr);   // a bracket inside quotes does not close the expression
    EXPECT_EQ(segments[6].literal, QStringLiteral(" [open"));
}

#include "rtl/DateTime.h"

TEST(ReportExpression, PrintsDatesAndTimesInThePlatformsForms)
{
    // A value with no time of day prints as a date alone, and one with only a time of day, as on
    // the next line, as a time alone.
    EXPECT_EQ(ValueToText(Variant::FromDate(EncodeDate(2026, 12, 27))), DateToStr(EncodeDate(2026, 12, 27)));
    EXPECT_EQ(ValueToText(Variant::FromDate(EncodeTime(14, 5, 0, 0))), TimeToStr(EncodeTime(14, 5, 0, 0)));
    EXPECT_EQ(ValueToText(Variant::Null()), QString());
    // A whole number held as a double prints all its digits, with no decimals and no exponent.
    EXPECT_EQ(ValueToText(Variant(900123456.0)), QStringLiteral("900123456"));
}
