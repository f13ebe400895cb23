#include "module/UPARAREP.h"

#include "report/TfrxPreviewForm.h"
#include "report/TfrxReport.h"
#include "vcl/ClassRegistry.h"
#include "vcl/TApplication.h"
#include "vcl/TSizeConstraints.h"

QString gStProtocolo;
QString gStDatoSesion;
QString gStServidor;
QString gStUsuarioParam;
QString gStUsuarioAuxParam;
QString gStPermisos;
QString gStFiltro;
std::unique_ptr<TStringList> gLsParametros;
QString gStVersion;
QString gStFecha;
QString gStServerGUID;
QString gStServerName;
QString gStServerGUIDNet;
QString gStServerNameNet;
QString gStPublicToken;
QString gStPrograma;
QString gStUsuario;
QString gStUsuarioWindows;
QString gStUsuarioAux;
QString gStEmpresa;
QString gStEmpresaInicial;
QString gStTipoUsuario;
qint16 gSmPosTipo = 0;
bool gBoTipoA = false;
QString gStDireccionIP;
QString gStMotor;
qint32 gInSesionDato = 0;
QString gStServidorBD;
QString gStBaseDatos;
bool gBoColoresCambiados = false;
quintptr gHAdmonTareas = 0;

VELMOR_REGISTER_CLASS(TfrmFormaReporte, c) {}

TfrmFormaReporte::TfrmFormaReporte(TComponent* owner) : TFrmCliAncestro(owner) {}

TfrmFormaReporte::~TfrmFormaReporte() = default;

void TfrmFormaReporte::CambiarAltura(qint32 Alto)
{
    Constraints()->SetMaxHeight(Alto - 18);
}

void TfrmFormaReporte::CambiarTamano(qint32 Alto, qint32 Ancho)
{
    Constraints()->SetMaxHeight(Alto - 18);
    Constraints()->SetMaxWidth(Ancho - 2);
}

void TfrmFormaReporte::HxAsignarRptPreview(const std::vector<TComponent*>& pDataModules)
{
    for (TComponent* dm : pDataModules)
        for (int i = 0; dm && i < dm->ComponentCount(); ++i)
            if (auto* report = dynamic_cast<TfrxReport*>(dm->Components(i)))
                report->SetOnPreview([this](TComponent* sender) { HxRptPreview(sender); });
}

void TfrmFormaReporte::HxRptPreview(TComponent* Sender)
{
    auto* report = dynamic_cast<TfrxReport*>(Sender);
    TfrxPreviewForm* form = report ? report->PreviewForm() : nullptr;
    if (!form)
        return;
    form->SetBorderIcons(biSystemMenu);
    form->SetCaption(Application()->Title());
}
