/*
 * Ties the parameter window to the report data module and opens the report chooser. Showing the
 * window binds the movement dataset and keeps its text, a company change reloads the look-ups, and
 * the process button refreshes the payroll parameter before the chooser runs. The current company
 * travels in Application()->Tag().
 */
#include "report/UNmZALPO.h"

#include "gnlibre/UGnLibre.h"
#include "report/DNmZalpo.h"
#include "report/UNmRMenu.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"
#include "vcl/TApplication.h"
#include "vcl/TPrinterSetupDialog.h"
#include "data/TDataSource.h"
#include "package/TVSDBQbe.h"
#include "remote/SClientDataSet.h"

VELMOR_REGISTER_CLASS(TFrmNmTovex, c)
{
    c.Method("BitBtnProceso", &TFrmNmTovex::BitBtnProceso)
        .Method("FormCreate", &TFrmNmTovex::FormCreate)
        .Method("cmbEmpresaChange", &TFrmNmTovex::cmbEmpresaChange)
        .Method("PrepararPgina1Click", &TFrmNmTovex::PrepararPgina1Click);
}

namespace {
// A root of the same load (the newest loaded of that name).
template <class T> T& raiz(const char* name)
{
    // A root of the right name but the wrong class fails the cast and is reported as not existing.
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
    TDtmNmTovex& dtm = raiz<TDtmNmTovex>("DtmNmTovex");
    DtsFrm->SetDataSet(dtm.QryNmMovto);
    DBQbe1->SetDataset(dtm.QryNmMovto);
    // TFrmMenu compares the dataset's text with this copy to tell whether a selection was made,
    // and writes it back after a report.
    gStSqlMovto = dtm.QryNmMovto->CommandText();
    gStPrograma = QStringLiteral("VNmZalpo");
    inherited::FormCreate(Sender);
    HxAsignarRptPreview({&dtm});
}

void TFrmNmTovex::cmbEmpresaChange(TComponent* Sender)
{
    inherited::cmbEmpresaChange(Sender);
    TDtmNmTovex& dtm = raiz<TDtmNmTovex>("DtmNmTovex");
    dtm.AbrirQrys();
    dtm.QryGnEmpre->Close();
    // The parameter is set between Close and Open, so the header row is read anew for the current
    // company.
    dtm.QryGnEmpre->ParamByName(QStringLiteral("PSM_COD_EMPR")).SetAsSmallInt(Application()->Tag());
    dtm.QryGnEmpre->Open();
}

QString TFrmNmTovex::CodiUsua() const
{
    return gStUsuario;
}

void TFrmNmTovex::PrepararPgina1Click(TComponent*)
{
    auto* dialog = dynamic_cast<TPrinterSetupDialog*>(FindComponent(QStringLiteral("PrinterSetupDialog1")));
    if (!dialog)
        throw EComponentError(QStringLiteral("FrmNmTovex: PrinterSetupDialog1 does not exist"));
    dialog->Execute();
}
