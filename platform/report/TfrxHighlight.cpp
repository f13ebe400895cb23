/*
 * Publishes the highlight's condition and colour; the setters only store them, without evaluating
 * anything.
 */
#include "report/TfrxHighlight.h"

#include "vcl/ClassRegistry.h"
#include "vcl/Graphics.h"

VELMOR_REGISTER_CLASS(TfrxHighlight, c)
{
    c.Property("Condition", &TfrxHighlight::Condition, &TfrxHighlight::SetCondition);
    c.Integer("Color", &TfrxHighlight::Color, &TfrxHighlight::SetColor, ColorIdents());
}
