#pragma once
// TFrmNmTovex: the module's parameter window, an inherited form of TfrmFormaReporte.
#include "module/UPARAREP.h"

class TFrmNmTovex : public TfrmFormaReporte {
    VELMOR_CLASS(TFrmNmTovex, TfrmFormaReporte)
    explicit TFrmNmTovex(TComponent* owner);
};
