/*
 * Turns a memo's text, or the field it is bound to, into parsed segments and keeps them per memo,
 * so that later records only evaluate them. Segments decides whether the kept result still holds.
 * After a fresh parse it has bindAggregates register each aggregate call with the store and write
 * the returned id into the call's node, by which evaluation can find the total.
 */
#include "report/MemoCompiler_p.h"

#include "report/PagePlan_p.h"
#include "report/TfrxBand.h"
#include "report/TfrxMemoView.h"
#include "report/TfrxReport.h"
#include "rtl/Exception.h"

namespace report_detail {

const std::vector<TextSegment>& MemoCompiler::Segments(TfrxMemoView& memoRef)
{
    TfrxMemoView* memo = &memoRef;
    Compiled& c = m_compiled[memo];
    QString text = memo->Text();
    QString dataset;
    if (text.isEmpty() && !memo->DataField().isEmpty()) {
        // The field's text is made once, not on every record.
        dataset = memo->BoundDataSetName();
        // A non-empty c.field means the segments came from a binding, so the same field and
        // dataset give the same text.
        if (!c.segments.empty() && !c.field.isEmpty() && c.field == memo->DataField() && c.dataset == dataset)
            return c.segments;
        text = QStringLiteral("[%1.\"%2\"]").arg(dataset, memo->DataField());
    }
    if (c.segments.empty() || c.source != text) {
        // Cleared before parsing, so that a parse error cannot leave the quick return above
        // matching a stale binding.
        c.field.clear();
        try {
            c.segments = ParseMemoText(text);
        } catch (const Exception& e) {
            throw EParserError(QStringLiteral("%1: %2").arg(memo->Name(), e.Message()));
        }
        c.source = text;
        bindAggregates(c.segments, memo);
    }
    // Only text made from a binding has a dataset here. Own text clears the field, and the next
    // call compares the source instead.
    if (!dataset.isEmpty()) {
        c.field = memo->DataField();
        c.dataset = dataset;
    } else {
        c.field.clear();
    }
    return c.segments;
}

// Aggregates in a memo get their ranges from the band the memo lies on.
void MemoCompiler::bindAggregates(std::vector<TextSegment>& segments, TfrxMemoView* memo)
{
    auto* ownerBand = dynamic_cast<TfrxBand*>(memo->Parent());
    for (TextSegment& s : segments) {
        std::vector<ExprNode*> calls;
        CollectAggregates(s.expr, calls);
        for (ExprNode* call : calls) {
            AggregateSpec a;
            a.function = call->name;
            size_t bandArg = 0;
            // COUNT takes the band first and other aggregates take it second, so
            // COUNT(MasterData1,1) has its flags at index 1 while the others have them at index 2.
            if (a.function != QLatin1String("COUNT")) {
                if (call->args.size() < 2)
                    throw EParserError(QStringLiteral("%1: %2 needs an expression and a band").arg(memo->Name(), a.function));
                a.argument = call->args[0];
                bandArg = 1;
            } else if (call->args.empty()) {
                throw EParserError(QStringLiteral("%1: COUNT needs a band").arg(memo->Name()));
            }
            // The band is looked up by name and never evaluated, so it must be a bare identifier.
            const ExprPtr& b = call->args[bandArg];
            if (b->kind != ExprNode::Ident)
                throw EParserError(QStringLiteral("%1: %2 needs a band name").arg(memo->Name(), a.function));
            auto* dataBand = dynamic_cast<TfrxBand*>(m_report.FindObject(b->name));
            if (!dataBand || dataBand->Kind() != TfrxBandKind::MasterData)
                throw EParserError(QStringLiteral("%1: '%2' is not a data band").arg(memo->Name(), b->name));
            a.dataBand = dataBand;
            if (call->args.size() > bandArg + 1) {
                const ExprPtr& flags = call->args[bandArg + 1];
                if (flags->kind != ExprNode::Const)
                    throw EParserError(QStringLiteral("%1: the flags of %2 must be a number").arg(memo->Name(), a.function));
                // Only the lowest bit is read: flags 1 and 3 count invisible records, 0 and 2 do
                // not.
                a.countInvisible = (flags->value.ToInt() & 1) != 0;
            }
            if (ownerBand && ownerBand->Kind() == TfrxBandKind::PageFooter)
                a.perPage = true;
            // In a group footer the total belongs to one group, so the matching header is what
            // resets it.
            if (ownerBand && ownerBand->Kind() == TfrxBandKind::GroupFooter)
                a.resetBy = HeaderOfFooter(m_pages, ownerBand);
            call->aggregateId = m_aggs.Add(std::move(a));
        }
    }
}

} // namespace report_detail
