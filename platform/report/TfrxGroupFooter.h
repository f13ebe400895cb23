#pragma once
// Ends a group; printed on the closing group's last record, so it shows that group's values.
#include "report/TfrxBand.h"

class TfrxGroupFooter : public TfrxBand {
    VELMOR_CLASS(TfrxGroupFooter, TfrxBand)
    explicit TfrxGroupFooter(TComponent* owner) : TfrxBand(owner, TfrxBandKind::GroupFooter) {}
};
