#include "report/TfrxLineView.h"

#include "report/ReportColors_p.h"

VELMOR_REGISTER_CLASS(TfrxLineView, c)
{
    c.Property("LineWidth", &TfrxLineView::LineWidth, &TfrxLineView::SetLineWidth);
    c.Integer("Color", &TfrxLineView::Color, &TfrxLineView::SetColor, report_detail::ColorIdents());
}

TfrxLineView::TfrxLineView(TComponent* owner) : TfrxComponent(owner) {}
