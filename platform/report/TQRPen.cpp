#include "report/TQRPen.h"

#include "report/ReportColors_p.h"

VELMOR_REGISTER_CLASS(TQRPen, c)
{
    c.Property("Width", &TQRPen::Width, &TQRPen::SetWidth);
    c.Integer("Color", &TQRPen::Color, &TQRPen::SetColor, report_detail::ColorIdents());
}
