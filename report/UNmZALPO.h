#pragma once
// TFrmNmTovex: the module's parameter window, an inherited form of TfrmFormaReporte.
#include "module/UPARAREP.h"

class TFrmNmTovex : public TfrmFormaReporte {
    VELMOR_CLASS(TFrmNmTovex, TfrmFormaReporte)
    explicit TFrmNmTovex(TComponent* owner);

    // The show handler (the base resource binds FormCreate to the show event): the program
    // code the login sends, then the base window's session start.
    void FormCreate(TComponent* Sender);
};
