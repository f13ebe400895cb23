#pragma once
// A template run's memo texts compiled once: literal pieces and expressions, a bound field
// as its expression, and the aggregate calls registered with the store, each with the range
// of the band its memo lies on. A memo is compiled again only when its text changes.
#include "report/AggregateStore_p.h"
#include "report/Expression_p.h"

#include <map>
#include <vector>

class TfrxMemoView;
class TfrxReport;
class TfrxReportPage;

namespace report_detail {

class MemoCompiler {
public:
    MemoCompiler(const TfrxReport& report, const std::vector<TfrxReportPage*>& pages, AggregateStore& aggregates)
        : m_report(report), m_pages(pages), m_aggs(aggregates)
    {
    }

    // Raises EParserError naming the memo for a text or aggregate that does not parse.
    const std::vector<TextSegment>& Segments(TfrxMemoView& memo);

private:
    struct Compiled {
        QString source;
        QString field, dataset;   // a memo bound to a field: what source was made from
        std::vector<TextSegment> segments;
    };
    void bindAggregates(std::vector<TextSegment>& segments, TfrxMemoView* memo);

    const TfrxReport& m_report;
    const std::vector<TfrxReportPage*>& m_pages;
    AggregateStore& m_aggs;
    std::map<TfrxMemoView*, Compiled> m_compiled;
};

} // namespace report_detail
