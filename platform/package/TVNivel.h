#pragma once
// The level button of the suite's windows: a glyph button (the window dresses it with the
// "VNivel" bitmap); its click runs OnClick.
#include "vcl/TBitBtn.h"

class TVNivel : public TBitBtn {
    VELMOR_CLASS(TVNivel, TBitBtn)
    explicit TVNivel(TComponent* owner);
};
