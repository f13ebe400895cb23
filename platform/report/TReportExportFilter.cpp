#include "report/TReportExportFilter.h"

#include <algorithm>

namespace {
std::vector<TReportExportFilter*>& registry()
{
    static std::vector<TReportExportFilter*> filters;
    return filters;
}
} // namespace

TReportExportFilter::TReportExportFilter(TComponent* owner) : TComponent(owner)
{
    registry().push_back(this);
}

TReportExportFilter::~TReportExportFilter()
{
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<TReportExportFilter*>& TReportExportFilter::Registered()
{
    return registry();
}
