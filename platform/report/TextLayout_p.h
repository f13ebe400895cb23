#pragma once
// Lays a memo's text out into positioned runs at preparation time, so every device paints the
// same lines: word wrap, alignment, and the HTML tags <b> <i> <u> <br> with &lt; &gt; &amp;.
#include "report/PreparedPage.h"

#include <QString>
#include <vector>

namespace report_detail {

enum class HAlign { Left, Right, Center, Block };
enum class VAlign { Top, Bottom, Center };

struct LaidRun {
    float x, y, w, h, baseline;
    PreparedFont font;
    QString text;
};

struct TextBox {
    std::vector<LaidRun> runs;   // relative to the box's top-left corner
    float textHeight = 0;        // lines plus vertical gaps
};

struct TextLayoutOptions {
    float width = 0;
    float height = 0;            // for vertical alignment; 0 lays out from the top
    float gapX = 2, gapY = 1;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = true;
    bool html = false;
    bool clip = true;            // cut what does not fit; off for boxes that grow to their text
};

TextBox LayoutText(const QString& text, const PreparedFont& font, const TextLayoutOptions& options);

} // namespace report_detail
