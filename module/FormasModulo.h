#pragma once
// The module's objects between a load and its unload. Each is owned by the shared application
// object; the module keeps one reference to each and frees them itself at unload, in exactly
// the reverse order of creation. Every reference is empty before the first load and after an
// unload.
class TDtmGnLibre;
class TDtmNmTovex;
class TFrmMenu;
class TFrmNmTovex;
class TRptNmCentro;
class TRptNmCuent;
class TRptNmRConc;
class TRptNmREnti;
class TRptNmTercero;
class TRptNmTotalCtas;

extern TDtmGnLibre* DtmGnLibre;   // the shared utility data module: created first, freed last
extern TDtmNmTovex* DtmNmTovex;   // the report data module, before the window that uses it
extern TFrmNmTovex* FrmNmTovex;   // the parameter window; creating it shows it (session start)
extern TFrmMenu* FrmMenu;         // the report chooser
// The six legacy layouts: created and freed with the module, never printed.
extern TRptNmTotalCtas* RptNmTotalCtas;
extern TRptNmTercero* RptNmTercero;
extern TRptNmREnti* RptNmREnti;
extern TRptNmCuent* RptNmCuent;
extern TRptNmCentro* RptNmCentro;
extern TRptNmRConc* RptNmRConc;

// The parameter window whose handle the load returns and on which the resize exports act; set
// only once every object of the load exists.
extern TFrmNmTovex* gFrmPrincipal;

// Creates, in this order and each owned by Application(): DtmGnLibre, DtmNmTovex, FrmNmTovex,
// FrmMenu, RptNmTotalCtas, RptNmTercero, RptNmREnti, RptNmCuent, RptNmCentro, RptNmRConc; then
// checks that every reference between them is bound (CheckPendingReferences) and sets
// gFrmPrincipal. A second call without LiberarFormas makes a second set; the first
// stays alive, owned by the application object, and the references name the new one. An
// exception of a creation goes on to the caller: what was made before it stays made and
// referenced, the failed reference keeps its earlier value, and so does gFrmPrincipal.
void CrearFormas();

// Frees what the references name, each only if it exists, in the reverse order; the window is
// closed first (its close handler runs), then freed. Each reference, and gFrmPrincipal, is
// cleared as its object goes. Without objects it does nothing.
void LiberarFormas();
