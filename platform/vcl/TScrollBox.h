#pragma once
// A scrolling container. Children sit in the scrolled area at their positions; with AutoScroll
// the area grows to hold them all, otherwise to the bars' Range.
#include "vcl/TWinControl.h"

#include <memory>

class QScrollArea;
class TControlScrollBar;

class TScrollBox : public TWinControl {
    VELMOR_CLASS(TScrollBox, TWinControl)
    explicit TScrollBox(TComponent* owner);
    ~TScrollBox() override;

    QWidget* ClientWidget() const override { return m_area; }
    int ClientWidth() const override;
    int ClientHeight() const override;

    bool AutoScroll() const { return m_autoScroll; }
    void SetAutoScroll(bool v);
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle v);
    TControlScrollBar* HorzScrollBar() const { return m_horz.get(); }
    TControlScrollBar* VertScrollBar() const { return m_vert.get(); }

    // Re-computes the scrolled area (children moved or resized).
    void UpdateScrollArea();

protected:
    QScrollArea* scroll() const;
    void BoundsChanged() override;
    void ControlInserted(TControl* control) override;
    void ControlRemoved(TControl* control) override;
    void Loaded() override;

private:
    QWidget* m_area;   // the scrolled widget, owned by the scroll area
    bool m_autoScroll = true;
    TBorderStyle m_borderStyle = TBorderStyle::bsSingle;
    std::unique_ptr<TControlScrollBar> m_horz, m_vert;
};
