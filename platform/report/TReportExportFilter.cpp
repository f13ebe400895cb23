/*
 * Keeps one list of the filter objects that exist: construction appends, destruction removes, and
 * Registered() returns the list itself, so making or freeing a filter may invalidate its
 * iterators.
 */
#include "report/TReportExportFilter.h"

#include "vcl/ClassRegistry.h"

#include <algorithm>

VELMOR_REGISTER_CLASS(TReportExportFilter, c)
{
    c.Property("FileName", &TReportExportFilter::FileName, &TReportExportFilter::SetFileName);
    c.Property("ShowProgress", &TReportExportFilter::ShowProgress, &TReportExportFilter::SetShowProgress);
}

namespace {
std::vector<TReportExportFilter*>& registry()
{
    // Created on first use, so it is ready whenever the first filter is constructed.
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
