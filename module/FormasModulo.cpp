#include "module/FormasModulo.h"

#include "gnlibre/UGnLibre.h"
#include "report/DNmZalpo.h"
#include "report/RNmRConc.h"
#include "report/RNmRCtro.h"
#include "report/RNmREnti.h"
#include "report/RNmRTerc.h"
#include "report/RNmRcuen.h"
#include "report/UNmRMenu.h"
#include "report/UNmRTota.h"
#include "report/UNmZALPO.h"
#include "vcl/ResourceLoader.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"

#include <utility>

TDtmGnLibre* DtmGnLibre = nullptr;
TDtmNmTovex* DtmNmTovex = nullptr;
TFrmNmTovex* FrmNmTovex = nullptr;
TFrmMenu* FrmMenu = nullptr;
TRptNmTotalCtas* RptNmTotalCtas = nullptr;
TRptNmTercero* RptNmTercero = nullptr;
TRptNmREnti* RptNmREnti = nullptr;
TRptNmCuent* RptNmCuent = nullptr;
TRptNmCentro* RptNmCentro = nullptr;
TRptNmRConc* RptNmRConc = nullptr;
TFrmNmTovex* gFrmPrincipal = nullptr;

namespace {

// The reference takes the object only once it exists, so a failed creation leaves it as it was.
template <class T> void crear(T*& referencia)
{
    if constexpr (std::is_base_of_v<TForm, T>)
        referencia = TForm::Create<T>(Application());
    else
        referencia = TDataModule::Create<T>(Application());
}

// Cleared before the object goes, so nothing its destruction runs reaches it half-freed.
template <class T> void liberar(T*& referencia)
{
    if (T* objeto = std::exchange(referencia, nullptr))
        objeto->Free();
}

} // namespace

void CrearFormas()
{
    crear(DtmGnLibre);
    crear(DtmNmTovex);
    crear(FrmNmTovex);
    crear(FrmMenu);
    crear(RptNmTotalCtas);
    crear(RptNmTercero);
    crear(RptNmREnti);
    crear(RptNmCuent);
    crear(RptNmCentro);
    crear(RptNmRConc);
    // A reference to a window that no resource of this load made would fail later, at first
    // use; it fails here, naming its place. This also closes the load's group, so a second
    // load's references bind to its own objects.
    CheckPendingReferences();
    gFrmPrincipal = FrmNmTovex;
}

void LiberarFormas()
{
    liberar(RptNmRConc);
    liberar(RptNmCentro);
    liberar(RptNmCuent);
    liberar(RptNmREnti);
    liberar(RptNmTercero);
    liberar(RptNmTotalCtas);
    liberar(FrmMenu);
    if (FrmNmTovex) {
        FrmNmTovex->Close();
        gFrmPrincipal = nullptr;
        liberar(FrmNmTovex);
    }
    liberar(DtmNmTovex);
    liberar(DtmGnLibre);
}
