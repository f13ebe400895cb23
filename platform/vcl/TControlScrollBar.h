#pragma once
// One scroll bar of a scroll box: whether it shows, and the range it scrolls over (0: the
// extent of the children).
#include "vcl/ClassRegistry.h"
#include "vcl/TPersistent.h"

#include <functional>

class TControlScrollBar : public TPersistent {
    VELMOR_CLASS(TControlScrollBar, TPersistent)
    TControlScrollBar() = default;

    bool Visible() const { return m_visible; }
    void SetVisible(bool v);
    int Range() const { return m_range; }
    void SetRange(int v);
    int Position() const;
    void SetPosition(int v);

    std::function<void()> OnChange;
    std::function<int()> GetPosition;       // the box reads and moves the bar
    std::function<void(int)> MovePosition;

private:
    bool m_visible = true;
    int m_range = 0;
};
