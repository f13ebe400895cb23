/*
 * Lets a callback draw over the widget's normal painting; without one the widget paints as usual.
 */
#include "vcl/PaintedWidget_p.h"

#include <QPainter>

void PaintedWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!paint)
        return;
    QPainter p(this);
    // The painter lives only for this call, so the callback must not keep it.
    paint(p);
}
