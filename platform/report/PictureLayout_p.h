#pragma once
// Pictures in their box, as both report engines lay them out.
#include "report/PreparedPage.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

class TPreparedReport;

namespace report_detail {

// The image item for encoded picture data in box: the picture at its natural size, shrunk to a
// box it overflows; with stretch, scaled to fit the box (filling it when keepAspect is off);
// centred in the box when center is on. Data that is not an image raises EInvalidOperation
// naming owner.
PreparedItem PictureItem(TPreparedReport& out, const QByteArray& data, const QString& owner, const QRectF& box,
                         bool stretch, bool keepAspect, bool center);

} // namespace report_detail
