#pragma once
// The frame of a view; a line view draws with its width and colour.
#include "vcl/Graphics.h"
#include "vcl/TPersistent.h"

class TfrxFrame : public TPersistent {
    VELMOR_CLASS(TfrxFrame, TPersistent)
    TfrxFrame() = default;

    // Thickness in engine units.
    double Width() const { return m_width; }
    void SetWidth(double w) { m_width = w; }
    TColor Color() const { return m_color; }
    void SetColor(TColor c) { m_color = c; }

private:
    double m_width = 1;
    TColor m_color = clBlack;
};
