#pragma once
// The page being filled: where the next band goes and how far the body reaches, the page
// footers' height held back at the bottom.
#include "report/PreparedPage.h"

namespace report_detail {

class Paginator {
public:
    // A new empty page; the body runs from top to bottomLimit until ReserveFooter.
    void Open(float width, float height, double top, double bottomLimit);
    // The page footers' height, kept free at the bottom of the body.
    void ReserveFooter(double height);
    // Hands the filled page over; the paginator holds no page after it.
    PreparedPage Close();

    bool IsOpen() const { return m_open; }
    PreparedPage& Page() { return m_page; }
    const PreparedPage& Page() const { return m_page; }
    double Y() const { return m_y; }
    void Advance(double height) { m_y += height; }
    double BodyBottom() const { return m_bottomLimit - m_footerReserve; }
    double BottomLimit() const { return m_bottomLimit; }
    double FooterReserve() const { return m_footerReserve; }
    double Room() const { return BodyBottom() - m_y; }
    // Whether a band of this height fits above the footers' reserve.
    bool Fits(double height) const { return m_y + height <= BodyBottom() + 0.01; }

private:
    PreparedPage m_page;
    bool m_open = false;
    double m_y = 0, m_bottomLimit = 0, m_footerReserve = 0;
};

} // namespace report_detail
