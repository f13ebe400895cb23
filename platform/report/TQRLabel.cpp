/*
 * Registers the caption as the label's only property of its own.
 */
#include "report/TQRLabel.h"

#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TQRLabel, c)
{
    c.Property("Caption", &TQRLabel::Caption, &TQRLabel::SetCaption);
}
