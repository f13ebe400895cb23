#pragma once
// TFrmNmTovex: the module's parameter window, an inherited form of TfrmFormaReporte.
#include "module/UPARAREP.h"

class TFrmNmTovex : public TfrmFormaReporte {
    VELMOR_CLASS(TFrmNmTovex, TfrmFormaReporte)
    explicit TFrmNmTovex(TComponent* owner);

    // The show handler, run at every show (the first inside the load): binds the grid and the
    // selection to DtmNmTovex.QryNmMovto, keeps its command text in gStSqlMovto, sets the
    // program code "VNmZalpo", runs the base window's session start, then hooks the previews of
    // the data module's templates. The order is fixed: the login sends the program code, and
    // the company change inside the start already works on the bound selection.
    void FormCreate(TComponent* Sender);
    // The base window's company change, then the data module's look-ups for the company and
    // the company header QryGnEmpre, reloaded also when the company did not change.
    void cmbEmpresaChange(TComponent* Sender);
    // The session's user code; the report variable gStCodUsua.
    QString CodiUsua() const;
    // Runs PrinterSetupDialog1; no control or menu item is bound to it.
    void PrepararPgina1Click(TComponent* Sender);

    // Print and preview (both buttons): the company's payroll parameter is loaded (or kept when
    // already loaded for it), then the report chooser opens modally; its result is not used.
    // A failure of the parameter's requery ends it before the chooser opens.
    void BitBtnProceso(TComponent* Sender);
};
