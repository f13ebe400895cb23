#pragma once
// A band whose BandType says when it prints: page header, column header, detail, group
// footer, summary, page footer, title.
#include "report/TQRCustomBand.h"

class TQRBand : public TQRCustomBand {
    VELMOR_CLASS(TQRBand, TQRCustomBand)
    explicit TQRBand(TComponent* owner) : TQRCustomBand(owner) {}
};
