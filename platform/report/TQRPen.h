#pragma once
// The pen a shape draws with; Width in layout pixels.
#include "vcl/Graphics.h"
#include "vcl/TPersistent.h"

class TQRPen : public TPersistent {
    VELMOR_CLASS(TQRPen, TPersistent)
    TQRPen() = default;

    int Width() const { return m_width; }
    void SetWidth(int w) { m_width = w; }
    TColor Color() const { return m_color; }
    void SetColor(TColor c) { m_color = c; }

private:
    int m_width = 1;
    TColor m_color = clBlack;
};
