#include "report/UNmZALPO.h"

#include "gnlibre/UGnLibre.h"
#include "report/DNmZalpo.h"
#include "report/UNmRMenu.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"
#include "vcl/TApplication.h"

VELMOR_REGISTER_CLASS(TFrmNmTovex, c)
{
    c.Method("BitBtnProceso", &TFrmNmTovex::BitBtnProceso);
    c.Method("FormCreate", &TFrmNmTovex::FormCreate);
}

namespace {
// A root of the same load (the newest loaded of that name).
template <class T> T& raiz(const char* name)
{
    auto* root = dynamic_cast<T*>(FindLoadedRoot(QString::fromLatin1(name)));
    if (!root)
        throw EComponentError(QStringLiteral("FrmNmTovex: %1 does not exist").arg(QString::fromLatin1(name)));
    return *root;
}
} // namespace

TFrmNmTovex::TFrmNmTovex(TComponent* owner) : TfrmFormaReporte(owner) {}

void TFrmNmTovex::BitBtnProceso(TComponent*)
{
    TDtmNmTovex& dtm = raiz<TDtmNmTovex>("DtmNmTovex");
    raiz<TDtmGnLibre>("DtmGnLibre").ReConsultar(dtm.QryNmParic, {Variant(qint32(Application()->Tag()))});
    raiz<TFrmMenu>("FrmMenu").ShowModal();
}

void TFrmNmTovex::FormCreate(TComponent* Sender)
{
    gStPrograma = QStringLiteral("VNmZalpo");
    inherited::FormCreate(Sender);
}
