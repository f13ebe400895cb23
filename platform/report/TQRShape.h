#pragma once
// A line or rectangle. A horizontal line runs through the middle of the shape's box.
#include "report/TQRPen.h"
#include "report/TQRPrintable.h"

enum class TShapeType { qrsRectangle, qrsCircle, qrsVertLine, qrsHorLine, qrsTopAndBottom, qrsRightAndLeft };

class TQRShape : public TQRPrintable {
    VELMOR_CLASS(TQRShape, TQRPrintable)
    explicit TQRShape(TComponent* owner);
    ~TQRShape() override;

    TShapeType Shape() const { return m_shape; }
    void SetShape(TShapeType s) { m_shape = s; }
    TQRPen* Pen() const { return m_pen.get(); }

    std::optional<double> LayOut(report_detail::QRObjectLayout& layout, std::vector<PreparedItem>& out) override;

private:
    TShapeType m_shape = TShapeType::qrsRectangle;
    std::unique_ptr<TQRPen> m_pen;
};
