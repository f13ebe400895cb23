#pragma once
// The running aggregates of one template run (COUNT, SUM, MIN, MAX, AVG): each counts the
// records of one data band and restarts where its range starts (a group, a page).
#include "report/Expression_p.h"

#include <QString>
#include <vector>

class TReportObject;

namespace report_detail {

struct AggregateSpec {
    QString function;                        // upper case, as parsed
    ExprPtr argument;                        // SUM, MIN, MAX, AVG
    const TReportObject* dataBand = nullptr;
    bool countInvisible = false;
    const TReportObject* resetBy = nullptr;  // the group header that starts its range
    bool perPage = false;
};

class AggregateStore {
public:
    // The id the aggregate's call is evaluated by.
    int Add(AggregateSpec definition);
    Variant Value(int id) const;
    // A group header starts a new range for the aggregates it resets.
    void ResetGroup(const TReportObject* header);
    void ResetPage();
    // One record of dataBand; printed says whether the band showed.
    void Accumulate(const TReportObject* dataBand, bool printed, ExprContext& context);

private:
    struct Running {
        AggregateSpec definition;
        qint64 count = 0;
        long double sum = 0;
        Variant min, max;
        void Reset();
    };
    std::vector<Running> m_aggregates;
};

} // namespace report_detail
