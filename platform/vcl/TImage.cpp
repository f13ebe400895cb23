/*
 * Paints a TPicture through the paint callback of a PaintedWidget. The setters store their flag
 * and, like the picture's OnChange, ask for a repaint; PaintImage then works out the target
 * rectangle afresh from the flags and the widget's current size.
 */
#include "vcl/TImage.h"

#include "vcl/PaintedWidget_p.h"
#include "vcl/TPicture.h"

#include <QPainter>

VELMOR_REGISTER_CLASS(TImage, c)
{
    c.Object("Picture", &TImage::Picture);
    c.Property("Stretch", &TImage::Stretch, &TImage::SetStretch);
    c.Property("Center", &TImage::Center, &TImage::SetCenter);
    c.Property("Proportional", &TImage::Proportional, &TImage::SetProportional);
    c.Property("Transparent", &TImage::Transparent, &TImage::SetTransparent);
}

TImage::TImage(TComponent* owner) : TControl(owner, new PaintedWidget), m_picture(std::make_unique<TPicture>())
{
    static_cast<PaintedWidget*>(Widget())->paint = [this](QPainter& p) { PaintImage(p); };
    Widget()->setAutoFillBackground(false);
    m_picture->OnChange = [this] { Invalidate(); };
    SetBounds(Left(), Top(), 105, 105);
}

TImage::~TImage() = default;

void TImage::SetStretch(bool v)
{
    m_stretch = v;
    Invalidate();
}

void TImage::SetCenter(bool v)
{
    m_center = v;
    Invalidate();
}

void TImage::SetProportional(bool v)
{
    m_proportional = v;
    Invalidate();
}

void TImage::SetTransparent(bool v)
{
    m_transparent = v;
    Invalidate();
}

void TImage::PaintImage(QPainter& p)
{
    const QImage& img = m_picture->Image();
    if (img.isNull())
        return;
    const QRect area = Widget()->rect();
    QRect target(QPoint(0, 0), img.size());
    // Proportional without Stretch shrinks a picture that is too large but never enlarges a small
    // one; with Stretch it does both. A 200 by 100 picture in a 105 by 105 control is drawn 105 by
    // 52.
    if (m_stretch || (m_proportional && (img.width() > area.width() || img.height() > area.height()))) {
        if (m_proportional) {
            const QSize s = img.size().scaled(area.size(), Qt::KeepAspectRatio);
            target = QRect(QPoint(0, 0), s);
        } else {
            target = area;
        }
    }
    // Centring comes last because it needs the final size of the target.
    if (m_center)
        target.moveCenter(area.center());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, img);
}
