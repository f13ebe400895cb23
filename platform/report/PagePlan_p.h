#pragma once
// What a template page prints, read from its bands' kinds and positions: the page bands,
// and for each data band the group headers above it and the group footers below it.
#include "report/TfrxBand.h"

#include <vector>

class TfrxGroupHeader;
class TfrxMasterData;
class TfrxReportPage;

namespace report_detail {

struct MasterPlan {
    TfrxMasterData* band;
    std::vector<TfrxGroupHeader*> headers;   // outermost first
    std::vector<TfrxBand*> footers;          // footers[i] closes headers[i]; may be null
};

// The page's bands from top to bottom.
std::vector<TfrxBand*> BandsOf(TfrxReportPage* page);
TfrxBand* BandOfKind(TfrxReportPage* page, TfrxBandKind kind);
// Group headers above a data band and group footers below it belong to it, by position;
// raises for a header or footer that belongs to no data band.
std::vector<MasterPlan> PlansOf(TfrxReportPage* page);
// The group header a group footer closes, on any of the pages; nullptr for none.
const TfrxBand* HeaderOfFooter(const std::vector<TfrxReportPage*>& pages, const TfrxBand* footer);

} // namespace report_detail
