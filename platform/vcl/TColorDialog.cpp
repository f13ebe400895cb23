/*
 * Lets the user pick a colour in Qt's own dialog, starting from the stored colour and replacing it
 * only when the dialog is confirmed.
 */
#include "vcl/TColorDialog.h"

#include <QColorDialog>

VELMOR_REGISTER_CLASS(TColorDialog, c)
{
    c.Integer("Color", &TColorDialog::Color, &TColorDialog::SetColor, ColorIdents());
}

void TColorDialog::SetColor(TColor c)
{
    ColorToQColor(c);   // an unknown system colour fails here
    m_color = c;
}

bool TColorDialog::Execute()
{
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(ColorToQColor(m_color));
    if (!RunDialog(&dialog))
        return false;
    // Falls back to the dialog's current colour when it reports no valid selection.
    m_color = QColorToColor(dialog.selectedColor().isValid() ? dialog.selectedColor() : dialog.currentColor());
    return true;
}
