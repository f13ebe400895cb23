/*
 * Keeps the child widget of a QScrollArea sized so that Qt scrolls it as needed. Changes of
 * bounds, border, AutoScroll, scroll bar settings or children end in UpdateScrollArea, which
 * starts from the client size and widens it to the children's extent or to the bars' Range. The
 * two TControlScrollBar objects hold the settings and reach the real Qt bars through callbacks set
 * in the constructor.
 */
#include "vcl/TScrollBox.h"

#include "vcl/ControlTables_p.h"
#include "vcl/TControlScrollBar.h"

#include <QScrollArea>
#include <QScrollBar>

VELMOR_REGISTER_CLASS(TScrollBox, c)
{
    c.Property("AutoScroll", &TScrollBox::AutoScroll, &TScrollBox::SetAutoScroll);
    c.Enum("BorderStyle", &TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle, vcltables::BorderStyle);
    c.Object("HorzScrollBar", &TScrollBox::HorzScrollBar);
    c.Object("VertScrollBar", &TScrollBox::VertScrollBar);
}

TScrollBox::TScrollBox(TComponent* owner)
    : TWinControl(owner, new QScrollArea), m_area(new QWidget), m_horz(std::make_unique<TControlScrollBar>()),
      m_vert(std::make_unique<TControlScrollBar>())
{
    QScrollArea* s = scroll();
    s->setWidget(m_area);
    // With a resizable widget Qt would set the size of m_area itself and override what
    // UpdateScrollArea computes.
    s->setWidgetResizable(false);
    m_area->show();
    // Ties a settings object to its Qt bar: a changed setting re-computes the area, while the
    // position is read from and written to the Qt bar, so there is no second copy to keep in step.
    auto wire = [this](TControlScrollBar* bar, QScrollBar* qbar) {
        bar->OnChange = [this] { UpdateScrollArea(); };
        bar->GetPosition = [qbar] { return qbar->value(); };
        bar->MovePosition = [qbar](int v) { qbar->setValue(v); };
    };
    wire(m_horz.get(), s->horizontalScrollBar());
    wire(m_vert.get(), s->verticalScrollBar());
    SetBounds(Left(), Top(), 185, 41);
    UpdateScrollArea();
}

TScrollBox::~TScrollBox() = default;

QScrollArea* TScrollBox::scroll() const
{
    return static_cast<QScrollArea*>(Widget());
}

int TScrollBox::ClientWidth() const
{
    const int frame = m_borderStyle == TBorderStyle::bsSingle ? 2 : 0;
    // A bar takes room only while Qt really shows it. At the default width of 185 with a single
    // border and no vertical bar, the result is 185 - 2 * 2 = 181.
    const int bar = m_vert->Visible() && scroll()->verticalScrollBar()->isVisible() ? scroll()->verticalScrollBar()->width() : 0;
    return std::max(0, Width() - 2 * frame - bar);
}

int TScrollBox::ClientHeight() const
{
    const int frame = m_borderStyle == TBorderStyle::bsSingle ? 2 : 0;
    const int bar = m_horz->Visible() && scroll()->horizontalScrollBar()->isVisible() ? scroll()->horizontalScrollBar()->height() : 0;
    return std::max(0, Height() - 2 * frame - bar);
}

void TScrollBox::SetAutoScroll(bool v)
{
    m_autoScroll = v;
    UpdateScrollArea();
}

void TScrollBox::SetBorderStyle(TBorderStyle v)
{
    m_borderStyle = v;
    scroll()->setFrameShape(v == TBorderStyle::bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
    UpdateScrollArea();
}

void TScrollBox::UpdateScrollArea()
{
    QScrollArea* s = scroll();
    s->setHorizontalScrollBarPolicy(m_horz->Visible() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    s->setVerticalScrollBarPolicy(m_vert->Visible() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    int w = ClientWidth(), h = ClientHeight();
    if (m_autoScroll) {
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* c = Controls(i);
            // Aligned children take their size from the client area, so counting them would stop
            // the area from shrinking again. A child at Left 150 with Width 60 widens an area of
            // 181 to 210.
            if (!c->Visible() || c->Align() != TAlign::alNone)
                continue;
            w = std::max(w, c->Left() + c->Width());
            h = std::max(h, c->Top() + c->Height());
        }
    } else {
        w = std::max(w, m_horz->Range());
        h = std::max(h, m_vert->Range());
    }
    m_area->resize(w, h);
}

void TScrollBox::BoundsChanged()
{
    // The base class goes first: it moves anchored and aligned children to the new client size,
    // and the area is then measured from their final positions.
    TWinControl::BoundsChanged();
    UpdateScrollArea();
}

void TScrollBox::ControlInserted(TControl*)
{
    UpdateScrollArea();
}

void TScrollBox::ControlRemoved(TControl*)
{
    UpdateScrollArea();
}

void TScrollBox::Loaded()
{
    TWinControl::Loaded();
    UpdateScrollArea();
}
