/*
 * Stores the visible flag and range of a scroll bar and reports each accepted write through
 * OnChange; the position is not stored but read and moved through callbacks.
 */
#include "vcl/TControlScrollBar.h"

#include "rtl/Exception.h"

VELMOR_REGISTER_CLASS(TControlScrollBar, c)
{
    c.Property("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible);
    c.Property("Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange);
    c.Property("Position", &TControlScrollBar::Position, &TControlScrollBar::SetPosition);
}

void TControlScrollBar::SetVisible(bool v)
{
    m_visible = v;
    if (OnChange)
        OnChange();
}

void TControlScrollBar::SetRange(int v)
{
    if (v < 0)
        throw EInvalidOperation(QStringLiteral("A scroll range cannot be negative (%1)").arg(v));
    m_range = v;
    if (OnChange)
        OnChange();
}

int TControlScrollBar::Position() const
{
    // Until a GetPosition callback is installed the position reads as 0.
    return GetPosition ? GetPosition() : 0;
}

void TControlScrollBar::SetPosition(int v)
{
    if (MovePosition)
        MovePosition(v);
}
