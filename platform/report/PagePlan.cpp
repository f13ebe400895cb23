/*
 * Turns a page's loose objects into an ordered band list and, from that order, into one plan per
 * data band. PlansOf walks the bands from top to bottom, holding group headers back until a data
 * band takes them and giving group footers to the last data band met. Nothing is cached, so each
 * call sorts and pairs afresh.
 */
#include "report/PagePlan_p.h"

#include "report/TfrxGroupHeader.h"
#include "report/TfrxMasterData.h"
#include "report/TfrxReportPage.h"
#include "rtl/Exception.h"

#include <algorithm>

namespace report_detail {

std::vector<TfrxBand*> BandsOf(TfrxReportPage* page)
{
    std::vector<TfrxBand*> bands;
    for (TReportObject* o : page->Objects())
        if (auto* b = dynamic_cast<TfrxBand*>(o))
            bands.push_back(b);
    // The sort is stable, so bands with the same Top keep their order from the page's object list.
    std::stable_sort(bands.begin(), bands.end(), [](TfrxBand* a, TfrxBand* b) { return a->Top() < b->Top(); });
    return bands;
}

TfrxBand* BandOfKind(TfrxReportPage* page, TfrxBandKind kind)
{
    for (TfrxBand* b : BandsOf(page))
        if (b->Kind() == kind)
            return b;
    return nullptr;
}

std::vector<MasterPlan> PlansOf(TfrxReportPage* page)
{
    std::vector<MasterPlan> plans;
    std::vector<TfrxGroupHeader*> pendingHeaders;
    std::vector<TfrxBand*> footers;
    for (TfrxBand* b : BandsOf(page)) {
        switch (b->Kind()) {
        case TfrxBandKind::GroupHeader:
            pendingHeaders.push_back(static_cast<TfrxGroupHeader*>(b));
            break;
        case TfrxBandKind::MasterData:
            // The data band takes the headers gathered since the previous data band; top-to-bottom
            // order puts the outermost first.
            plans.push_back({static_cast<TfrxMasterData*>(b), pendingHeaders, {}});
            pendingHeaders.clear();
            break;
        case TfrxBandKind::GroupFooter:
            if (plans.empty())
                throw EComponentError(QStringLiteral("%1: group footer without a data band above it").arg(b->Name()));
            plans.back().footers.push_back(b);
            break;
        default:
            break;
        }
    }
    if (!pendingHeaders.empty())
        throw EComponentError(QStringLiteral("%1: group header without a data band below it").arg(pendingHeaders.front()->Name()));
    for (MasterPlan& plan : plans) {
        // Footers lie innermost first; pair the outermost header with the last footer.
        std::vector<TfrxBand*> byHeader(plan.headers.size(), nullptr);
        const size_t n = plan.headers.size();
        if (plan.footers.size() > n)
            throw EComponentError(QStringLiteral("%1: more group footers than group headers").arg(plan.band->Name()));
        // With headers A, B and footers b, a, n is 2: b goes to index 1 and a to index 0. With b
        // alone, index 0 stays null and A has no footer.
        for (size_t i = 0; i < plan.footers.size(); ++i)
            byHeader[n - 1 - i] = plan.footers[i];
        plan.footers = byHeader;
    }
    return plans;
}

const TfrxBand* HeaderOfFooter(const std::vector<TfrxReportPage*>& pages, const TfrxBand* footer)
{
    // PlansOf runs on the pages up to the match, so its errors about stray headers and footers can
    // surface here too.
    for (TfrxReportPage* page : pages)
        for (const MasterPlan& plan : PlansOf(page))
            for (size_t i = 0; i < plan.footers.size(); ++i)
                if (plan.footers[i] == footer)
                    return plan.headers[i];
    return nullptr;
}

} // namespace report_detail
