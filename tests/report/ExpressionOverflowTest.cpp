// 64-bit integer arithmetic in report expressions: a result that does not fit is an expression
// error naming the operator (never a wrapped value, never a trap that ends the process).
#include "report/Expression_p.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

using namespace report_detail;

namespace {

// Field and name lookups raise, so an expression here that is not made of plain constants fails
// instead of computing with an empty value.
class NoContext : public ExprContext {
public:
    Variant Field(const QString&, const QString& field) override
    {
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(field));
    }
    Variant Identifier(const QString& name) override
    {
        throw EParserError(QStringLiteral("undeclared identifier '%1'").arg(name));
    }
    Variant Aggregate(int) override { return Variant(); }
};

Variant eval(const char* text)
{
    NoContext context;
    return Evaluate(*ParseExpression(QString::fromLatin1(text)), context);
}

} // namespace

TEST(ReportExpressionOverflow, ResultsThatDoNotFitNameTheOperator)
{
    struct Row {
        const char* expression;
        const char* op;
    };
    // The lowest 64-bit value is written as -9223372036854775807 - 1 because its magnitude alone
    // is one above the largest value. In the third row 4611686018427387904 is 2^62, so doubling it
    // gives 2^63, again one too many. The operator is reported as "DIV" although the expression
    // spells it "div".
    const Row rows[] = {
        {"9223372036854775807 + 1", "+"},
        {"(-9223372036854775807 - 1) - 1", "-"},
        {"4611686018427387904 * 2", "*"},
        {"-(-9223372036854775807 - 1)", "-"},
        {"(-9223372036854775807 - 1) div -1", "DIV"},
    };
    for (const Row& r : rows) {
        try {
            eval(r.expression);
            ADD_FAILURE() << r.expression << " did not raise";
        } catch (const EParserError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Integer overflow in \"%1\"").arg(QLatin1String(r.op))) << r.expression;
        }
    }
}

TEST(ReportExpressionOverflow, TheLargestValuesThatFitStillCompute)
{
    EXPECT_EQ(eval("9223372036854775806 + 1").ToInt64(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(eval("-9223372036854775807 - 1").ToInt64(), std::numeric_limits<qint64>::min());
    // The remainder is 0 although the matching quotient, 2^63, does not fit. In C++ the plain %
    // operator is undefined for these operands, so this case needs handling of its own.
    EXPECT_EQ(eval("(-9223372036854775807 - 1) mod -1").ToInt64(), 0);
    EXPECT_EQ(eval("(-9223372036854775807 - 1) div 1").ToInt64(), std::numeric_limits<qint64>::min());
    EXPECT_EQ(eval("-9223372036854775807 * -1").ToInt64(), std::numeric_limits<qint64>::max());
}
