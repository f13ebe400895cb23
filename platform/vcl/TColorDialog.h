#pragma once
// The colour picker. Color is the start colour and, after a confirmed Execute, the pick.
#include "vcl/Graphics.h"
#include "vcl/TCommonDialog.h"

class TColorDialog : public TCommonDialog {
    VELMOR_CLASS(TColorDialog, TCommonDialog)
    explicit TColorDialog(TComponent* owner) : TCommonDialog(owner) {}

    TColor Color() const { return m_color; }
    void SetColor(TColor c);
    bool Execute() override;

private:
    TColor m_color = clBlack;
};
