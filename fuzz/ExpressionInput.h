#pragma once
// One fuzz input for report expressions, as memo text and as one expression: parsing and
// evaluating give a value or raise the platform's exception; nothing else may happen (the
// sanitizers catch a trap or undefined behaviour). Used by the fuzz target and by the test
// that replays the kept inputs.
#include "report/Expression_p.h"
#include "rtl/Exception.h"

#include <cstddef>
#include <cstdint>

namespace fuzzinput {

class ExpressionValues : public report_detail::ExprContext {
public:
    Variant Field(const QString&, const QString& field) override
    {
        if (field.startsWith(QLatin1Char('N')))
            return Variant(static_cast<long long>(-9223372036854775807LL - 1));
        return Variant(field);
    }
    Variant Identifier(const QString& name) override
    {
        if (name == QLatin1String("LINE"))
            return Variant(3);
        throw EParserError(QStringLiteral("undeclared identifier '%1'").arg(name));
    }
    Variant Aggregate(int) override { return Variant(2.5); }
};

} // namespace fuzzinput

// Whether the expression gave a value (false: it raised an Exception, which is fine too).
inline bool ExpressionInputEvaluates(const uint8_t* data, size_t size)
{
    using namespace report_detail;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzzinput::ExpressionValues context;
    try {
        for (const TextSegment& s : ParseMemoText(text))
            if (s.expr)
                ValueToText(Evaluate(*s.expr, context));
        ValueToText(Evaluate(*ParseExpression(text), context));
    } catch (const Exception&) {
        return false;
    }
    return true;
}
