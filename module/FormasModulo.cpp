#include "module/FormasModulo.h"

#include "gnlibre/UGnLibre.h"
#include "report/DNmZalpo.h"
#include "report/UNmZALPO.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"

#include <utility>

TDtmGnLibre* DtmGnLibre = nullptr;
TDtmNmTovex* DtmNmTovex = nullptr;
TFrmNmTovex* FrmNmTovex = nullptr;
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
    // Here, in this order, come the report chooser and the six legacy layouts as their classes
    // arrive: FrmMenu, RptNmTotalCtas, RptNmTercero, RptNmREnti, RptNmCuent, RptNmCentro,
    // RptNmRConc.
    gFrmPrincipal = FrmNmTovex;
}

void LiberarFormas()
{
    // Here, first and in this order, go the six legacy layouts and the chooser: RptNmRConc,
    // RptNmCentro, RptNmCuent, RptNmREnti, RptNmTercero, RptNmTotalCtas, FrmMenu.
    if (FrmNmTovex) {
        FrmNmTovex->Close();
        gFrmPrincipal = nullptr;
        liberar(FrmNmTovex);
    }
    liberar(DtmNmTovex);
    liberar(DtmGnLibre);
}
