/*
 * Publishes the pen's width and colour as properties named Width and Color.
 */
#include "report/TQRPen.h"

#include "vcl/ClassRegistry.h"
#include "vcl/Graphics.h"

VELMOR_REGISTER_CLASS(TQRPen, c)
{
    c.Property("Width", &TQRPen::Width, &TQRPen::SetWidth);
    c.Integer("Color", &TQRPen::Color, &TQRPen::SetColor, ColorIdents());
}
