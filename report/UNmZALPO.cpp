#include "report/UNmZALPO.h"

#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TFrmNmTovex, c) {}

TFrmNmTovex::TFrmNmTovex(TComponent* owner) : TfrmFormaReporte(owner) {}
