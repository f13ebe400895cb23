#pragma once
// A text box. Its text mixes literal text with bracketed expressions; scripts may replace it
// before it prints.
#include "report/TfrxComponent.h"
#include "report/TfrxHighlight.h"
#include "vcl/Graphics.h"

#include <QStringList>
#include <memory>

class TFont;

enum class TfrxHAlign { haLeft, haRight, haCenter, haBlock };
enum class TfrxVAlign { vaTop, vaBottom, vaCenter };
// smActualHeight: grows to its text; smMaxHeight: grows to the tallest object of the band.
enum class TfrxStretchMode { smDontStretch, smActualHeight, smMaxHeight };
// smAlways: moves down by the growth of the objects above; smWhenOverlapped: only when a
// grown object above would overlap it.
enum class TfrxShiftMode { smDontShift, smAlways, smWhenOverlapped };

class TfrxMemoView : public TfrxComponent {
    VELMOR_CLASS(TfrxMemoView, TfrxComponent)
    explicit TfrxMemoView(TComponent* owner);
    ~TfrxMemoView() override;

    const QString& Text() const { return m_text; }
    void SetText(const QString& text) { m_text = text; }
    // The text as lines (the resource form); lines join with CR LF.
    QStringList Memo() const;
    void SetMemo(const QStringList& lines);

    TFont* Font() const { return m_font.get(); }
    TColor Color() const { return m_color; }
    void SetColor(TColor c) { m_color = c; }
    TfrxHighlight* Highlight() const { return m_highlight.get(); }

    TfrxHAlign HAlign() const { return m_hAlign; }
    void SetHAlign(TfrxHAlign a) { m_hAlign = a; }
    TfrxVAlign VAlign() const { return m_vAlign; }
    void SetVAlign(TfrxVAlign a) { m_vAlign = a; }
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool v) { m_wordWrap = v; }
    bool AllowHTMLTags() const { return m_html; }
    void SetAllowHTMLTags(bool v) { m_html = v; }
    TfrxStretchMode StretchMode() const { return m_stretch; }
    void SetStretchMode(TfrxStretchMode m) { m_stretch = m; }
    TfrxShiftMode ShiftMode() const { return m_shift; }
    void SetShiftMode(TfrxShiftMode m) { m_shift = m; }
    double GapX() const { return m_gapX; }
    void SetGapX(double v) { m_gapX = v; }
    double GapY() const { return m_gapY; }
    void SetGapY(double v) { m_gapY = v; }

    // A memo bound to a field prints that field when it has no text of its own.
    const QString& DataField() const { return m_dataField; }
    void SetDataField(const QString& f) { m_dataField = f; }

    void LayOut(report_detail::ObjectLayout& layout, report_detail::LaidObject& laid, bool bandStretches) override;

private:
    QString m_text;
    std::unique_ptr<TFont> m_font;
    TColor m_color = clNone;
    std::unique_ptr<TfrxHighlight> m_highlight;
    TfrxHAlign m_hAlign = TfrxHAlign::haLeft;
    TfrxVAlign m_vAlign = TfrxVAlign::vaTop;
    bool m_wordWrap = true;
    bool m_html = false;
    TfrxStretchMode m_stretch = TfrxStretchMode::smDontStretch;
    TfrxShiftMode m_shift = TfrxShiftMode::smDontShift;
    double m_gapX = 2, m_gapY = 1;
    QString m_dataField;
};
