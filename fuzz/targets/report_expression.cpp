// Report expressions and memo texts, evaluated against a context that answers every name.
#include "ExpressionInput.h"
#include "FuzzInput.h"
#include "report/Expression_p.h"

using namespace report_detail;

namespace {
class AnswerAll : public ExprContext {
public:
    Variant Field(const QString&, const QString& field) override
    {
        return field.size() % 2 ? Variant(qint64(field.size()) * 1000000007LL) : Variant(field);
    }
    Variant Identifier(const QString& name) override { return name.size() % 2 ? Variant(3.5) : Variant(qint32(-7)); }
    Variant Aggregate(int id) override { return Variant(double(id)); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The kept inputs' own reading (raw UTF-8, a context with 64-bit extremes), then ours.
    ExpressionInputEvaluates(data, size);
    const QString text = fuzzinput::Text(data, size);
    AnswerAll context;
    fuzzinput::RefusalsOk([&] {
        const ExprPtr expr = ParseExpression(text);
        fuzzinput::RefusalsOk([&] { ValueToText(Evaluate(*expr, context)); });
    });
    fuzzinput::RefusalsOk([&] {
        for (const TextSegment& s : ParseMemoText(text))
            if (s.expr)
                fuzzinput::RefusalsOk([&] { Evaluate(*s.expr, context); });
    });
    return 0;
}
