#pragma once
// A straight line from (Left, Top) to (Left + Width, Top + Height) of its band.
#include "report/TfrxComponent.h"
#include "vcl/Graphics.h"

class TfrxLineView : public TfrxComponent {
    VELMOR_CLASS(TfrxLineView, TfrxComponent)
    explicit TfrxLineView(TComponent* owner);

    // Thickness in engine units.
    double LineWidth() const { return m_lineWidth; }
    void SetLineWidth(double w) { m_lineWidth = w; }
    TColor Color() const { return m_color; }
    void SetColor(TColor c) { m_color = c; }

private:
    double m_lineWidth = 1;
    TColor m_color = clBlack;
};
