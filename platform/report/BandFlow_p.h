#pragma once
// The core both report engines drive: the records of a data source in order, with the
// group headers and footers around them. An engine says what its bands are through
// GroupedBands; the flow decides when each prints.
#include "report/ReportDataSource.h"

#include <cstddef>

namespace report_detail {

class GroupedBands {
public:
    virtual ~GroupedBands() = default;
    // The number of group levels, outermost first.
    virtual size_t GroupLevels() const = 0;
    // The value of a level's condition on the current record.
    virtual Variant GroupValue(size_t level) = 0;
    virtual void PrintGroupHeader(size_t level) = 0;
    virtual void PrintGroupFooter(size_t level) = 0;
    virtual void PrintRecord() = 0;
};

// From the first record to the end. A closing group's footers print on its last record:
// the flow steps back to it and forward again. After the last record every open group closes.
void RunBandFlow(IReportDataSource& source, GroupedBands& bands);

} // namespace report_detail
