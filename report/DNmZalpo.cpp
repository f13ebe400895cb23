#include "report/DNmZalpo.h"

#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TDtmNmTovex, c) {}

TDtmNmTovex::TDtmNmTovex(TComponent* owner) : TDataModule(owner) {}
