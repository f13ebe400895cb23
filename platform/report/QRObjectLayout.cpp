/*
 * Turns QR objects into prepared items placed by the object's own Left and Top. Text goes through
 * LayoutText and comes out as an optional fill followed by its runs; shapes become lines, and
 * pictures go through PictureItem. Items are appended to the caller's list, while fonts and images
 * are stored in the report and referred to by index or key.
 */
#include "report/QRObjectLayout_p.h"

#include "report/PictureLayout_p.h"
#include "report/TPreparedReport.h"
#include "report/TQRDBImage.h"
#include "report/TQRPen.h"
#include "report/TQRShape.h"
#include "report/TQRSysData.h"
#include "report/TextLayout_p.h"
#include "vcl/TFont.h"

#include <algorithm>
#include <cmath>

namespace report_detail {

namespace {
QRgb rgbOf(TColor color)
{
    // A colour without a valid Qt counterpart prints black; rgb() makes the others opaque.
    const QColor c = ColorToQColor(color);
    return c.isValid() ? c.rgb() : qRgb(0, 0, 0);
}
} // namespace

double QRObjectLayout::LayOutSysData(TQRSysData& s, std::vector<PreparedItem>& out)
{
    // The value goes into the object first, because LayOutText takes its text from the object.
    s.SetValueText(m_sysValues(s.Data()));
    return LayOutText(s, out);
}

double QRObjectLayout::LayOutText(const TQRPrintable& p_, std::vector<PreparedItem>& out)
{
    const TQRPrintable* p = &p_;
    const QString text = p->PrintText();
    PreparedFont font;
    font.family = p->Font()->Name();
    // VCL font heights may be negative, so the magnitude serves as the pixel size.
    font.pixelSize = std::abs(p->Font()->Height());
    font.bold = p->Font()->Style() & fsBold;
    font.italic = p->Font()->Style() & fsItalic;
    font.underline = p->Font()->Style() & fsUnderline;
    TextLayoutOptions o;
    o.gapX = 0;
    o.gapY = 0;
    o.width = float(p->Width());
    // An auto-sized object takes its width from the text, so its own width neither wraps nor clips
    // it.
    o.wordWrap = p->WordWrap() && !p->AutoSize();
    o.clip = !p->AutoSize();
    o.hAlign = p->Alignment() == TAlignment::taRightJustify ? HAlign::Right
             : p->Alignment() == TAlignment::taCenter       ? HAlign::Center
                                                            : HAlign::Left;
    TextBox box = LayoutText(text, font, o);
    double left = p->Left();
    double width = p->Width();
    if (p->AutoSize()) {
        // This becomes the rightmost run edge, counted from the object's Left: runs ending at 40
        // and 65 give 65, and no runs give 0.
        float textWidth = 0;
        for (const LaidRun& r : box.runs)
            textWidth = std::max(textWidth, r.x + r.w);
        if (p->Alignment() == TAlignment::taRightJustify) {
            left = p->Left() + p->Width() - textWidth;
            for (LaidRun& r : box.runs)
                r.x -= float(p->Width() - textWidth);
        }
        width = std::max(0.0f, textWidth);
    }
    // White and clNone add no fill. The fill goes in ahead of the runs so that the text is painted
    // over it.
    if (!p->Transparent() && p->Color() != clWhite && p->Color() != clNone) {
        PreparedItem fill;
        fill.kind = PreparedItemKind::Fill;
        fill.x = float(left);
        fill.y = float(p->Top());
        fill.w = float(width);
        // A stretching object's fill grows with its text but does not shrink: at height 17, text
        // 40 high fills 40 and text 10 high fills 17.
        fill.h = float(p->AutoStretch() ? std::max(double(box.textHeight), p->Height()) : p->Height());
        fill.color = rgbOf(p->Color());
        out.push_back(fill);
    }
    for (const LaidRun& r : box.runs) {
        // Without stretching, lines that start at or below the bottom are dropped: at height 17,
        // lines at 0 and 15 stay and one at 30 goes. A line at 0 stays even when the height is 0.
        if (!p->AutoStretch() && r.y >= p->Height() && r.y > 0)
            continue;
        PreparedItem item;
        item.kind = PreparedItemKind::Text;
        item.x = float(p->Left()) + r.x;
        item.y = float(p->Top()) + r.y;
        item.w = r.w;
        item.h = r.h;
        item.baseline = r.baseline;
        item.color = rgbOf(p->Font()->Color());
        item.font = m_out.AddFont(r.font);
        item.text = r.text;
        out.push_back(std::move(item));
    }
    return box.textHeight;
}

void QRObjectLayout::LayOutShape(const TQRShape& s_, std::vector<PreparedItem>& out)
{
    const TQRShape* s = &s_;
    const float x = float(s->Left()), y = float(s->Top()), w = float(s->Width()), h = float(s->Height());
    // A line item holds its start and the offset to its end, so w and h may be negative, as for
    // the bottom edge drawn from right to left.
    auto line = [&](float x1, float y1, float x2, float y2) {
        PreparedItem item;
        item.kind = PreparedItemKind::Line;
        item.x = x1;
        item.y = y1;
        item.w = x2 - x1;
        item.h = y2 - y1;
        item.penWidth = float(s->Pen()->Width());
        item.color = rgbOf(s->Pen()->Color());
        out.push_back(item);
    };
    switch (s->Shape()) {
    case TShapeType::qrsHorLine: line(x, y + h / 2, x + w, y + h / 2); break;
    case TShapeType::qrsVertLine: line(x + w / 2, y, x + w / 2, y + h); break;
    case TShapeType::qrsTopAndBottom: line(x, y, x + w, y); line(x, y + h, x + w, y + h); break;
    case TShapeType::qrsRightAndLeft: line(x, y, x, y + h); line(x + w, y, x + w, y + h); break;
    case TShapeType::qrsRectangle:
    case TShapeType::qrsCircle:
        line(x, y, x + w, y);
        line(x + w, y, x + w, y + h);
        line(x + w, y + h, x, y + h);
        line(x, y + h, x, y);
        break;
    }
}

void QRObjectLayout::LayOutImage(const TQRDBImage& image_, std::vector<PreparedItem>& out)
{
    const TQRDBImage* image = &image_;
    const QByteArray data = image->ImageData();
    if (data.isEmpty())
        return;
    const QRectF box(image->Left(), image->Top(), image->Width(), image->Height());
    // Proportions are kept even when stretching. The name is passed for the error raised on
    // unreadable data, in which case nothing is appended.
    out.push_back(PictureItem(m_out, data, image->Name(), box, image->Stretch(), true, image->Center()));
}

} // namespace report_detail
