#pragma once
// The base of what a QuickReport-style band prints: labels, data texts, system data, images
// and shapes. Positions are layout pixels (1/96 inch) relative to the band.
#include "report/TReportObject.h"
#include "vcl/Controls.h"
#include "vcl/Graphics.h"

#include <memory>
#include <optional>
#include <vector>

class TFont;
struct PreparedItem;
namespace report_detail {
class QRObjectLayout;
}

class TQRPrintable : public TReportObject {
    VELMOR_CLASS(TQRPrintable, TReportObject)
    explicit TQRPrintable(TComponent* owner);
    ~TQRPrintable() override;

    TFont* Font() const { return m_font.get(); }
    TColor Color() const { return m_color; }
    void SetColor(TColor c) { m_color = c; }
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool v) { m_transparent = v; }
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment a) { m_alignment = a; }
    // The width follows the text (a right-justified text keeps its right edge).
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool v) { m_autoSize = v; }
    // The height follows wrapped text (with AutoSize off): the band that holds it prints
    // taller by what the text grew.
    bool AutoStretch() const { return m_autoStretch; }
    void SetAutoStretch(bool v) { m_autoStretch = v; }
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool v) { m_wordWrap = v; }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool v) { m_enabled = v; }

    // The text the object prints now; empty for images and shapes.
    virtual QString PrintText() const { return QString(); }
    // Adds what the object prints to a band's items; returns the height of its text, if it
    // prints text (the band stretches with it).
    virtual std::optional<double> LayOut(report_detail::QRObjectLayout& layout, std::vector<PreparedItem>& out);

private:
    std::unique_ptr<TFont> m_font;
    TColor m_color = clWhite;
    bool m_transparent = false;
    TAlignment m_alignment = TAlignment::taLeftJustify;
    bool m_autoSize = true;
    bool m_autoStretch = false;
    bool m_wordWrap = true;
    bool m_enabled = true;
};
