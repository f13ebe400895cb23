/*
 * Draws a container panel with a border, two bevels and a caption on a PaintedWidget. The setters
 * that change the frame call Realign and Invalidate, because the frame takes room from the
 * children as well as changing the picture. AdjustClientRect gets that room from frameWidth, while
 * PaintPanel walks the same layers itself, so the two must be changed together.
 */
#include "vcl/TPanel.h"

#include "rtl/Exception.h"
#include "vcl/ControlTables_p.h"
#include "vcl/PaintedWidget_p.h"
#include "vcl/TFont.h"

#include <QPainter>

VELMOR_REGISTER_CLASS(TPanel, c)
{
    c.Enum("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner, vcltables::BevelCut);
    c.Enum("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, vcltables::BevelCut);
    c.Property("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth);
    c.Property("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth);
    c.Enum("BorderStyle", &TPanel::BorderStyle, &TPanel::SetBorderStyle, vcltables::BorderStyle);
    c.Enum("Alignment", &TPanel::Alignment, &TPanel::SetAlignment, vcltables::Alignment);
    c.Property("ParentBackground", &TPanel::ParentBackground, &TPanel::SetParentBackground);
}

TPanel::TPanel(TComponent* owner) : TWinControl(owner, new PaintedWidget)
{
    static_cast<PaintedWidget*>(Widget())->paint = [this](QPainter& p) { PaintPanel(p); };
    SetBounds(Left(), Top(), 185, 41);
    // Called here because a virtual call made from the base constructor would not reach this
    // class's override.
    ApplyColor();
}

void TPanel::SetBevelInner(TBevelCut v)
{
    m_bevelInner = v;
    Realign();
    Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut v)
{
    m_bevelOuter = v;
    Realign();
    Invalidate();
}

void TPanel::SetBevelWidth(int v)
{
    if (v < 1)
        throw EInvalidOperation(QStringLiteral("BevelWidth must be at least 1 (%1)").arg(v));
    m_bevelWidth = v;
    Realign();
    Invalidate();
}

void TPanel::SetBorderWidth(int v)
{
    if (v < 0)
        throw EInvalidOperation(QStringLiteral("BorderWidth cannot be negative (%1)").arg(v));
    m_borderWidth = v;
    Realign();
    Invalidate();
}

void TPanel::SetBorderStyle(TBorderStyle v)
{
    m_borderStyle = v;
    Realign();
    Invalidate();
}

void TPanel::SetAlignment(TAlignment v)
{
    // Alignment moves only the caption, so the children need no Realign.
    m_alignment = v;
    Invalidate();
}

void TPanel::SetParentBackground(bool v)
{
    m_parentBackground = v;
    ApplyColor();
}

void TPanel::ApplyCaption()
{
    Invalidate();
}

void TPanel::ApplyColor()
{
    TWinControl::ApplyColor();
    // A panel that shows its parent's background does not fill its own; the parent's colour is
    // what it shows unless ParentBackground is off.
    if (m_parentBackground && Parent() && ParentColor())
        Widget()->setAutoFillBackground(false);
    Invalidate();
}

int TPanel::frameWidth() const
{
    // Adds the layers from the outside in: border line, outer bevel, BorderWidth, inner bevel. A
    // single border, both bevels at width 2 and a BorderWidth of 3 give 1 + 2 + 3 + 2 = 8, so a
    // 185 by 41 panel leaves children 169 by 25. bvSpace counts as a bevel here.
    int w = m_borderStyle == TBorderStyle::bsSingle ? 1 : 0;
    if (m_bevelOuter != TBevelCut::bvNone)
        w += m_bevelWidth;
    w += m_borderWidth;
    if (m_bevelInner != TBevelCut::bvNone)
        w += m_bevelWidth;
    return w;
}

void TPanel::AdjustClientRect(int& left, int& top, int& width, int& height) const
{
    const int f = frameWidth();
    left += f;
    top += f;
    width = std::max(0, width - 2 * f);
    height = std::max(0, height - 2 * f);
}

void TPanel::PaintPanel(QPainter& p)
{
    QRect r = Widget()->rect();
    const QColor light = ColorToQColor(clBtnHighlight), dark = ColorToQColor(clBtnShadow);
    auto bevel = [&](TBevelCut cut) {
        if (cut == TBevelCut::bvNone)
            return;
        // Each turn draws a ring one pixel thick and shrinks r, so the next lies inside it.
        // bvRaised puts the light colour at the top and left, other drawn cuts the dark one;
        // bvSpace draws nothing but still takes its width.
        for (int i = 0; i < m_bevelWidth; ++i) {
            if (cut != TBevelCut::bvSpace) {
                const QColor tl = cut == TBevelCut::bvRaised ? light : dark;
                const QColor br = cut == TBevelCut::bvRaised ? dark : light;
                p.setPen(tl);
                p.drawLine(r.left(), r.top(), r.right(), r.top());
                p.drawLine(r.left(), r.top(), r.left(), r.bottom());
                p.setPen(br);
                p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
                p.drawLine(r.right(), r.top(), r.right(), r.bottom());
            }
            r.adjust(1, 1, -1, -1);
        }
    };
    if (m_borderStyle == TBorderStyle::bsSingle) {
        p.setPen(ColorToQColor(clWindowFrame));
        // drawRect with a thin pen reaches one pixel past the rectangle's width and height, so the
        // smaller rectangle keeps the right and bottom edges inside the widget.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    bevel(m_bevelOuter);
    r.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    bevel(m_bevelInner);
    // By now r is the area inside the frame, the same one AdjustClientRect leaves for children.
    if (!Caption().isEmpty()) {
        p.setFont(Font()->ToQFont());
        p.setPen(ColorToQColor(Font()->Color()));
        int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
        switch (m_alignment) {
        case TAlignment::taLeftJustify: flags |= Qt::AlignLeft; break;
        case TAlignment::taRightJustify: flags |= Qt::AlignRight; break;
        case TAlignment::taCenter: flags |= Qt::AlignHCenter; break;
        }
        p.drawText(r, flags, Caption());
    }
}
