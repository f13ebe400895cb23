/*
 * Wraps a QGroupBox and, through AdjustClientRect, keeps aligned children inside the frame and
 * below the caption line.
 */
#include "vcl/TGroupBox.h"

#include "vcl/TFont.h"

#include <QFontMetrics>
#include <QGroupBox>

VELMOR_REGISTER_CLASS(TGroupBox, c)
{
}

TGroupBox::TGroupBox(TComponent* owner) : TGroupBox(owner, new QGroupBox)
{
}

TGroupBox::TGroupBox(TComponent* owner, QGroupBox* box) : TWinControl(owner, box)
{
    SetBounds(Left(), Top(), 185, 105);
}

void TGroupBox::ApplyCaption()
{
    static_cast<QGroupBox*>(Widget())->setTitle(Caption());
}

void TGroupBox::AdjustClientRect(int& left, int& top, int& width, int& height) const
{
    const int captionHeight = QFontMetrics(Font()->ToQFont()).height();
    left += 2;
    top += captionHeight;
    width = std::max(0, width - 4);
    // A caption font 15 pixels high turns 185 by 105 into 181 by 88; tiny boxes stop at zero.
    height = std::max(0, height - captionHeight - 2);
}
