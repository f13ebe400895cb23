/*
 * Keeps the running totals of report aggregates, each addressed by the index that Add hands out.
 * Accumulate feeds a record into the aggregates of its band, the resets clear those whose range
 * begins again, and Value reads a result at any moment without changing it.
 */
#include "report/AggregateStore_p.h"

namespace report_detail {

void AggregateStore::Running::Reset()
{
    count = 0;
    sum = 0;
    min = max = Variant();
}

int AggregateStore::Add(AggregateSpec definition)
{
    Running r;
    r.definition = std::move(definition);
    m_aggregates.push_back(std::move(r));
    return int(m_aggregates.size()) - 1;
}

Variant AggregateStore::Value(int id) const
{
    const Running& a = m_aggregates[size_t(id)];
    const QString& function = a.definition.function;
    if (function == QLatin1String("COUNT"))
        return Variant(static_cast<long long>(a.count));
    if (function == QLatin1String("SUM"))
        return Variant(double(a.sum));
    // COUNT and SUM have already answered, with 0 if need be; without a counted value the other
    // three are Null, which also keeps AVG from dividing by zero.
    if (a.count == 0)
        return Variant::Null();
    if (function == QLatin1String("AVG"))
        return Variant(double(a.sum / a.count));
    return function == QLatin1String("MIN") ? a.min : a.max;
}

void AggregateStore::ResetGroup(const TReportObject* header)
{
    for (Running& a : m_aggregates)
        if (a.definition.resetBy == header)
            a.Reset();
}

void AggregateStore::ResetPage()
{
    for (Running& a : m_aggregates)
        if (a.definition.perPage)
            a.Reset();
}

void AggregateStore::Accumulate(const TReportObject* dataBand, bool printed, ExprContext& context)
{
    for (Running& a : m_aggregates) {
        if (a.definition.dataBand != dataBand || (!printed && !a.definition.countInvisible))
            continue;
        if (a.definition.argument) {
            const Variant v = Evaluate(*a.definition.argument, context);
            // Skipped values are not counted either: 10, Null, 20 give a count of 2 and an AVG of
            // 15.
            if (v.IsEmptyOrNull())
                continue;
            a.sum += v.ToExtended();
            // Compared as numbers, but the original Variant is kept, so its type survives.
            if (a.min.IsEmpty() || v.ToExtended() < a.min.ToExtended())
                a.min = v;
            if (a.max.IsEmpty() || v.ToExtended() > a.max.ToExtended())
                a.max = v;
        }
        ++a.count;
    }
}

} // namespace report_detail
