#pragma once
// Printed at the bottom of every page; its height is reserved when the page starts.
#include "report/TfrxBand.h"

class TfrxPageFooter : public TfrxBand {
    VELMOR_CLASS(TfrxPageFooter, TfrxBand)
    explicit TfrxPageFooter(TComponent* owner) : TfrxBand(owner, TfrxBandKind::PageFooter) {}
};
