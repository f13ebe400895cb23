#include "report/TfrxHighlight.h"

#include "report/ReportColors_p.h"

VELMOR_REGISTER_CLASS(TfrxHighlight, c)
{
    c.Property("Condition", &TfrxHighlight::Condition, &TfrxHighlight::SetCondition);
    c.Integer("Color", &TfrxHighlight::Color, &TfrxHighlight::SetColor, report_detail::ColorIdents());
}
