/*
 * Stores the picture in the report, then sizes and places an item that refers to it by key.
 */
#include "report/PictureLayout_p.h"

#include "report/TPreparedReport.h"
#include "rtl/Exception.h"

#include <algorithm>

namespace report_detail {

PreparedItem PictureItem(TPreparedReport& out, const QByteArray& data, const QString& owner, const QRectF& box,
                         bool stretch, bool keepAspect, bool center)
{
    QString key;
    try {
        key = out.AddImage(data);
    } catch (const Exception&) {
        throw EInvalidOperation(QStringLiteral("%1: the picture data is not a BMP, PNG or JPEG image").arg(owner));
    }
    const QSizeF natural = out.ImageSize(key);
    const double bw = box.width(), bh = box.height();
    double w = natural.width(), h = natural.height();
    if (stretch && !keepAspect) {
        w = bw;
        h = bh;
    } else if (stretch || w > bw || h > bh) {
        // One factor for both sides keeps the proportions: a 400 by 100 picture in a 100 by 50 box
        // takes min(0.25, 0.5) and becomes 100 by 25, centred 12.5 down. With stretch the factor
        // may exceed 1. The floor of 1.0 avoids a division by zero.
        const double scale = std::min(bw / std::max(1.0, w), bh / std::max(1.0, h));
        w *= scale;
        h *= scale;
    }
    PreparedItem item;
    item.kind = PreparedItemKind::Image;
    item.x = float(box.left() + (center ? (bw - w) / 2 : 0));
    item.y = float(box.top() + (center ? (bh - h) / 2 : 0));
    item.w = float(w);
    item.h = float(h);
    item.text = key;
    return item;
}

} // namespace report_detail
