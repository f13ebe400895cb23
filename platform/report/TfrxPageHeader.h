#pragma once
// Printed at the top of every page; the engine measures it first and reserves its space.
#include "report/TfrxBand.h"

class TfrxPageHeader : public TfrxBand {
    VELMOR_CLASS(TfrxPageHeader, TfrxBand)
    explicit TfrxPageHeader(TComponent* owner) : TfrxBand(owner, TfrxBandKind::PageHeader) {}
};
