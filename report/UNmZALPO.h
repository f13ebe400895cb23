#pragma once
// TFrmNmTovex: the module's parameter window, an inherited form of TfrmFormaReporte.
#include "module/UPARAREP.h"

class TFrmNmTovex : public TfrmFormaReporte {
    VELMOR_CLASS(TFrmNmTovex, TfrmFormaReporte)
    explicit TFrmNmTovex(TComponent* owner);

    // Print and preview (both buttons): the company's payroll parameter is loaded (or kept when
    // already loaded for it), then the report chooser opens modally; its result is not used.
    // A failure of the parameter's requery ends it before the chooser opens.
    void BitBtnProceso(TComponent* Sender);

    // The show handler (the base resource binds FormCreate to the show event): the program
    // code the login sends, then the base window's session start.
    void FormCreate(TComponent* Sender);
};
