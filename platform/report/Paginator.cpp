/*
 * Starts a page with its body limits, sets the footers' reserve and hands the finished page over
 * by move.
 */
#include "report/Paginator_p.h"

#include <utility>

namespace report_detail {

void Paginator::Open(float width, float height, double top, double bottomLimit)
{
    m_page = PreparedPage();
    m_page.width = width;
    m_page.height = height;
    m_y = top;
    m_bottomLimit = bottomLimit;
    m_footerReserve = 0;
    m_open = true;
}

void Paginator::ReserveFooter(double height)
{
    // Replaces the earlier reserve; a second call does not add to it.
    m_footerReserve = height;
}

PreparedPage Paginator::Close()
{
    m_open = false;
    PreparedPage page = std::move(m_page);
    m_page = PreparedPage();
    return page;
}

} // namespace report_detail
