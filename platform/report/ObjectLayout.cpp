/*
 * Lays out the objects of one band and returns its final height with the items to draw. LayOutBand
 * collects the visible objects, gives each a LaidObject with its design geometry, and lets the
 * object's LayOut fill in height and items. It then moves memos down below grown neighbours, works
 * out the band's height, and stretches the objects that fill the band. Only then does emitObject
 * turn item positions relative to the object into positions in the band, since vertical alignment
 * and clipping depend on the final height.
 */
#include "report/ObjectLayout_p.h"

#include "report/PictureLayout_p.h"
#include "report/TPreparedReport.h"
#include "report/TextLayout_p.h"
#include "report/TfrxBand.h"
#include "report/TfrxDBDataset.h"
#include "report/TfrxHighlight.h"
#include "report/TfrxLineView.h"
#include "report/TfrxMemoView.h"
#include "report/TfrxPictureView.h"
#include "rtl/Exception.h"
#include "vcl/TFont.h"

#include <algorithm>
#include <cmath>

namespace report_detail {

namespace {

QRgb rgbOf(TColor color)
{
    const QColor c = ColorToQColor(color);
    return c.isValid() ? c.rgb() : qRgb(0, 0, 0);
}

PreparedFont preparedFont(const TFont& font)
{
    PreparedFont f;
    f.family = font.Name();
    // The sign of the height is dropped, so -13 and 13 both give 13 pixels.
    f.pixelSize = std::abs(font.Height());
    f.bold = font.Style() & fsBold;
    f.italic = font.Style() & fsItalic;
    f.underline = font.Style() & fsUnderline;
    f.strikeOut = font.Style() & fsStrikeOut;
    return f;
}

bool overlapsHorizontally(const TfrxComponent* a, const TfrxComponent* b)
{
    // The 0.01 tolerance keeps objects that merely share an edge from counting as overlapping:
    // widths 0 to 100 and 100 to 200 do not.
    return a->Left() < b->Left() + b->Width() - 0.01 && b->Left() < a->Left() + a->Width() - 0.01;
}

} // namespace

LaidBand ObjectLayout::LayOutBand(TfrxBand* band, bool runHandlers)
{
    std::vector<TfrxComponent*> objects;
    for (TReportObject* child : band->Objects()) {
        auto* o = dynamic_cast<TfrxComponent*>(child);
        if (!o)
            continue;
        // The handler runs before Visible is read, so it can still hide or show its object for
        // this print.
        if (runHandlers && o->OnBeforePrint())
            o->OnBeforePrint()(o);
        if (o->Visible())
            objects.push_back(o);
    }
    // The shift loop looks only at earlier entries, so objects must run from top to bottom. Equal
    // tops keep the order of the band.
    std::stable_sort(objects.begin(), objects.end(),
                     [](TfrxComponent* a, TfrxComponent* b) { return a->Top() < b->Top(); });

    std::vector<LaidObject> laid;
    laid.reserve(objects.size());
    for (TfrxComponent* o : objects)
        laid.push_back(layOutObject(o, band->Stretched()));

    // Shift objects down below grown objects above them.
    double maxDesignBottom = band->Height(), maxBottom = band->Height();
    for (size_t i = 0; i < laid.size(); ++i) {
        LaidObject& b = laid[i];
        // Only memos carry a shift mode; other objects stay at their design top.
        const TfrxShiftMode mode = b.memo ? b.memo->ShiftMode() : TfrxShiftMode::smDontShift;
        if (mode != TfrxShiftMode::smDontShift) {
            double top = b.object->Top();
            for (size_t j = 0; j < i; ++j) {
                const LaidObject& a = laid[j];
                if (!(a.object->Top() < b.object->Top()) || !overlapsHorizontally(a.object, b.object))
                    continue;
                // a.top already includes a's own shift, so shifts add up down a column.
                const double aBottom = a.top + a.height;
                // Take a with design bottom 20 and b at 30. If a grows to 50, both modes put b at
                // 60: smAlways adds the growth of 30, the other keeps the design gap of 10. If a
                // grows only to 25, smAlways moves b to 35, while the other leaves it at 30
                // because nothing collides.
                if (mode == TfrxShiftMode::smAlways)
                    top = std::max(top, b.object->Top() + (aBottom - a.designBottom));
                else if (aBottom > b.object->Top() + 0.01)
                    top = std::max(top, aBottom + std::max(0.0, b.object->Top() - a.designBottom));
            }
            b.top = top;
        }
        // Both maxima start at the band's height, so growth into free space at the bottom adds
        // nothing. For a band of 50, an object growing from 40 to 70 adds 20. One that hangs over
        // from the start, growing from 60 to 75, adds 15.
        maxDesignBottom = std::max(maxDesignBottom, b.designBottom);
        maxBottom = std::max(maxBottom, b.top + b.height);
    }
    LaidBand out;
    out.height = band->Height();
    if (band->Stretched())
        out.height += std::max(0.0, maxBottom - maxDesignBottom);
    for (LaidObject& l : laid) {
        // This has to wait for the band's final height. It reaches to the band's bottom from the
        // shifted top and never shrinks the object.
        if (l.maxHeight && band->Stretched())
            l.height = std::max(l.height, out.height - l.top);
        emitObject(l, out.items);
    }
    return out;
}

LaidObject ObjectLayout::layOutObject(TfrxComponent* o, bool bandStretches)
{
    LaidObject l;
    l.object = o;
    // Design values are the defaults; designBottom stays as it is, for measuring growth later.
    l.top = o->Top();
    l.height = o->Height();
    l.designBottom = o->Top() + o->Height();
    o->LayOut(*this, l, bandStretches);
    return l;
}

void ObjectLayout::LayOutMemo(TfrxMemoView& memoRef, LaidObject& l, bool bandStretches)
{
    TfrxMemoView* memo = &memoRef;
    const std::vector<TextSegment>& segments = m_context.MemoSegments(*memo);
    QString text;
    for (const TextSegment& s : segments) {
        if (!s.expr) {
            text += s.literal;
            continue;
        }
        try {
            text += ValueToText(Evaluate(*s.expr, m_context));
        } catch (const EParserError& e) {
            // Evaluation errors are raised again with the memo's name in front, so the user can
            // find the text at fault.
            throw EParserError(QStringLiteral("%1: %2").arg(memo->Name(), e.Message()));
        }
    }
    const PreparedFont font = preparedFont(*memo->Font());
    TextLayoutOptions options;
    options.width = float(memo->Width());
    options.gapX = float(memo->GapX());
    options.gapY = float(memo->GapY());
    options.hAlign = HAlign(int(memo->HAlign()));
    options.wordWrap = memo->WordWrap();
    options.html = memo->AllowHTMLTags();
    TextBox box = LayoutText(text, font, options);
    l.memo = memo;
    l.textHeight = box.textHeight;
    // A stretching memo grows to its text but never falls below its design height. In a band that
    // does not stretch it keeps that height, and emitObject cuts the surplus lines.
    if (bandStretches && memo->StretchMode() != TfrxStretchMode::smDontStretch)
        l.height = std::max(double(box.textHeight), memo->Height());
    l.maxHeight = memo->StretchMode() == TfrxStretchMode::smMaxHeight;

    const QString condition = memo->Highlight()->Condition();
    if (!condition.trimmed().isEmpty()) {
        // The parsed condition is kept per memo and parsed again only when its text changes.
        ExprPtr& e = m_highlights[memo];
        if (!e || m_highlightSource[memo] != condition) {
            e = ParseExpression(condition);
            m_highlightSource[memo] = condition;
        }
        const Variant v = Evaluate(*e, m_context);
        // A Null or Empty result counts as not met. A highlight colour of clNone sets no fill, so
        // the memo's own colour applies below.
        if (!v.IsEmptyOrNull() && v.ToBool() && memo->Highlight()->Color() != clNone) {
            l.fill = true;
            l.fillColor = rgbOf(memo->Highlight()->Color());
        }
    }
    if (!l.fill && memo->Color() != clNone) {
        l.fill = true;
        l.fillColor = rgbOf(memo->Color());
    }
    const QRgb color = rgbOf(memo->Font()->Color());
    // Run positions stay relative to the memo here; emitObject adds the offsets.
    for (const LaidRun& run : box.runs) {
        PreparedItem item;
        item.kind = PreparedItemKind::Text;
        item.x = run.x;
        item.y = run.y;
        item.w = run.w;
        item.h = run.h;
        item.baseline = run.baseline;
        item.color = color;
        item.font = m_out.AddFont(run.font);
        item.text = run.text;
        l.items.push_back(std::move(item));
    }
}

void ObjectLayout::LayOutPicture(TfrxPictureView& pictureRef, LaidObject& l)
{
    TfrxPictureView* picture = &pictureRef;
    QByteArray data = picture->Picture();
    if (!picture->DataField().isEmpty()) {
        const QString ds = picture->BoundDataSetName();
        const Variant v = m_context.Field(ds, picture->DataField());
        // A Null field gives no picture, not the one set in the design. Non-array values become
        // one byte per character.
        data = v.IsEmptyOrNull() ? QByteArray() : (v.IsArray() ? v.ToBytes() : v.ToString().toLatin1());
    }
    // The object then draws nothing but still counts with its design height in the band.
    if (data.isEmpty())
        return;
    // Laid items are relative to the object's top-left.
    const QRectF box(0, 0, picture->Width(), picture->Height());
    l.items.push_back(PictureItem(m_out, data, picture->Name(), box, picture->Stretched(),
                                  picture->KeepAspectRatio(), picture->Center()));
}

void ObjectLayout::LayOutLine(TfrxLineView& lineRef, LaidObject& l)
{
    TfrxLineView* line = &lineRef;
    PreparedItem item;
    item.kind = PreparedItemKind::Line;
    item.w = float(line->Width());
    item.h = float(line->Height());
    item.penWidth = float(line->Frame()->Width());
    item.color = rgbOf(line->Frame()->Color());
    l.items.push_back(std::move(item));
}

void ObjectLayout::emitObject(LaidObject& l, std::vector<PreparedItem>& out)
{
    const float ox = float(l.object->Left()), oy = float(l.top);
    // The background goes in ahead of the object's items and covers the final, stretched height.
    if (l.fill) {
        PreparedItem fill;
        fill.kind = PreparedItemKind::Fill;
        fill.x = ox;
        fill.y = oy;
        fill.w = float(l.object->Width());
        fill.h = float(l.height);
        fill.color = l.fillColor;
        out.push_back(fill);
    }
    float dy = 0;
    if (l.memo && l.memo->VAlign() != TfrxVAlign::vaTop) {
        // The space left is negative when the text is taller than the box: at -10, centred text
        // starts 5 higher and bottom-aligned text 10 higher.
        const float free = float(l.height) - l.textHeight;
        dy = l.memo->VAlign() == TfrxVAlign::vaCenter ? free / 2 : free;
    }
    for (PreparedItem item : l.items) {
        // With height 30, gap 2 and lines at 2, 16 and 30, the third is dropped. The second test
        // keeps the first line even in a box too low for it.
        if (l.memo && item.y + dy >= float(l.height) - 0.01f && item.y > l.memo->GapY() + 0.01)
            continue;   // a line that starts below the memo's box is cut off
        item.x += ox;
        // Only text follows the vertical alignment; other items keep their place in the object.
        item.y += oy + (item.kind == PreparedItemKind::Text ? dy : 0);
        out.push_back(std::move(item));
    }
}

} // namespace report_detail
