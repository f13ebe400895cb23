/*
 * Walks the source in order and turns changes in the group values into header, record and footer
 * calls.
 */
#include "report/BandFlow_p.h"

#include "report/GroupTracker_p.h"

#include <vector>

namespace report_detail {

void RunBandFlow(IReportDataSource& source, GroupedBands& bands)
{
    const size_t n = bands.GroupLevels();
    GroupTracker groups(n);
    source.First();
    while (!source.Eof()) {
        std::vector<Variant> values(n);
        for (size_t k = 0; k < n; ++k)
            values[k] = bands.GroupValue(k);
        // Read before Advance, so that the first record, which closes no group, prints no footers.
        const bool started = groups.Started();
        const size_t changed = groups.Advance(values);
        // With three levels and changed = 1, footers print for 2 then 1, headers for 1 then 2.
        if (started && changed < n) {
            source.Prior();
            for (size_t k = n; k-- > changed;)
                bands.PrintGroupFooter(k);
            source.Next();
        }
        for (size_t k = changed; k < n; ++k)
            bands.PrintGroupHeader(k);
        bands.PrintRecord();
        source.Next();
    }
    if (groups.Started())
        for (size_t k = n; k-- > 0;)
            bands.PrintGroupFooter(k);
}

} // namespace report_detail
