/*
 * Publishes a frame's thickness and colour, the colour as an integer with colour identifiers.
 */
#include "report/TfrxFrame.h"

#include "vcl/ClassRegistry.h"
#include "vcl/Graphics.h"

VELMOR_REGISTER_CLASS(TfrxFrame, c)
{
    c.Property("Width", &TfrxFrame::Width, &TfrxFrame::SetWidth);
    c.Integer("Color", &TfrxFrame::Color, &TfrxFrame::SetColor, ColorIdents());
}
