#pragma once
// TDtmNmTovex: the report data module (movement datasets, look-ups, report templates).
#include "vcl/TDataModule.h"

class TDtmNmTovex : public TDataModule {
    VELMOR_CLASS(TDtmNmTovex, TDataModule)
    explicit TDtmNmTovex(TComponent* owner);
};
