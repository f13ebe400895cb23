#pragma once
// A panel: a container with the platform's 3-D bevels, an optional border gap and a caption.
// Aligned children share the area inside the bevels and the border.
#include "vcl/TWinControl.h"

class QPainter;

class TPanel : public TWinControl {
    VELMOR_CLASS(TPanel, TWinControl)
    explicit TPanel(TComponent* owner);

    TBevelCut BevelInner() const { return m_bevelInner; }
    void SetBevelInner(TBevelCut v);
    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(TBevelCut v);
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int v);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int v);
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle v);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment v);
    // True: the parent's background shows through; false: the panel paints its own Color.
    bool ParentBackground() const { return m_parentBackground; }
    void SetParentBackground(bool v);

protected:
    void AdjustClientRect(int& left, int& top, int& width, int& height) const override;
    void ApplyCaption() override;
    void ApplyColor() override;
    void PaintPanel(QPainter& p);

private:
    int frameWidth() const;

    TBevelCut m_bevelInner = TBevelCut::bvNone;
    TBevelCut m_bevelOuter = TBevelCut::bvRaised;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    TBorderStyle m_borderStyle = TBorderStyle::bsNone;
    TAlignment m_alignment = TAlignment::taCenter;
    bool m_parentBackground = true;
};
