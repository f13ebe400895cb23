#include "report/TfrxFrame.h"

#include "report/ReportColors_p.h"

VELMOR_REGISTER_CLASS(TfrxFrame, c)
{
    c.Property("Width", &TfrxFrame::Width, &TfrxFrame::SetWidth);
    c.Integer("Color", &TfrxFrame::Color, &TfrxFrame::SetColor, report_detail::ColorIdents());
}
