#pragma once
// Prints once per record of its dataset, with the group headers above it and the group
// footers below it on the page.
#include "report/TfrxBand.h"

class TfrxMasterData : public TfrxBand {
    VELMOR_CLASS(TfrxMasterData, TfrxBand)
    explicit TfrxMasterData(TComponent* owner);
};
