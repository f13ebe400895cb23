/*
 * Registers the shape's kind and pen, and sends its layout to the shape routine instead of the
 * text routine of the base class.
 */
#include "report/TQRShape.h"

#include "report/QRObjectLayout_p.h"

#include "vcl/ClassRegistry.h"

namespace {
const TEnumInfo kShape{QStringLiteral("TShapeType"),
                       {{QStringLiteral("qrsRectangle"), 0}, {QStringLiteral("qrsCircle"), 1},
                        {QStringLiteral("qrsVertLine"), 2}, {QStringLiteral("qrsHorLine"), 3},
                        {QStringLiteral("qrsTopAndBottom"), 4}, {QStringLiteral("qrsRightAndLeft"), 5}}};
}

VELMOR_REGISTER_CLASS(TQRShape, c)
{
    c.Enum("Shape", &TQRShape::Shape, &TQRShape::SetShape, kShape);
    c.Object("Pen", &TQRShape::Pen);
}

TQRShape::TQRShape(TComponent* owner) : TQRPrintable(owner), m_pen(std::make_unique<TQRPen>())
{
    // The base class starts opaque; a shape starts transparent.
    SetTransparent(true);
}

TQRShape::~TQRShape() = default;

std::optional<double> TQRShape::LayOut(report_detail::QRObjectLayout& layout, std::vector<PreparedItem>& out)
{
    layout.LayOutShape(*this, out);
    // No text height is reported, so a shape does not stretch its band even with AutoStretch on.
    return std::nullopt;
}
