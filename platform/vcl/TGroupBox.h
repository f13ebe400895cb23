#pragma once
// A framed group with a caption; children keep positions relative to the box's corner and
// aligned children share the area inside the frame, below the caption.
#include "vcl/TWinControl.h"

class QGroupBox;

class TGroupBox : public TWinControl {
    VELMOR_CLASS(TGroupBox, TWinControl)
    explicit TGroupBox(TComponent* owner);

protected:
    TGroupBox(TComponent* owner, QGroupBox* box);
    void AdjustClientRect(int& left, int& top, int& width, int& height) const override;
    void ApplyCaption() override;
};
