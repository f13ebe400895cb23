// TDtmGnLibre: the error report, the client list's lines followed by a session's server lines.
#include "gnlibre/UGnLibre.h"

#include "data/TClientDataSet.h"
#include "data/TField.h"
#include "remote/SClientDataSet.h"
#include "report/TfrxDBDataset.h"
#include "report/TfrxReport.h"
#include "rtl/Exception.h"

// Gathers and shows the error report. CopiarErrores adds the lines of a received packet to
// CdsRptErrores, GenerarRptError requeries a session's rows through QryGnDloge and shows the
// report, and RptErroresGetValue answers its variables from module fields. Those lines and fields
// have to be filled before GenerarRptError, which shows the report at once.
SClientDataSet* TDtmGnLibre::QryGnDloge() const { return component<SClientDataSet>(QStringLiteral("QryGnDloge")); }
TfrxReport* TDtmGnLibre::RptErrores() const { return component<TfrxReport>(QStringLiteral("RptErrores")); }

void TDtmGnLibre::GenerarRptError(qint32 pInSessionID, SClientDataSet* pQryGnEmpre, bool)
{
    component<TfrxDBDataset>(QStringLiteral("frxDtsGnEmpre"))->SetDataSet(pQryGnEmpre);
    SClientDataSet* dloge = QryGnDloge();
    // The log rows are fetched through the same server connection as the caller's dataset, which
    // must already have one assigned.
    dloge->SetRemoteServer(pQryGnEmpre->RemoteServer());
    // Closed first so that Open fetches the rows of this company and session instead of keeping an
    // earlier call's.
    dloge->Close();
    dloge->ParamByName(QStringLiteral("PSM_COD_EMPR")).SetAsSmallInt(gSmCodigoEmpresa);
    dloge->ParamByName(QStringLiteral("PIN_RMT_LOGP")).SetAsInteger(pInSessionID);
    dloge->Open();
    RptErrores()->ShowReport(true);
}

void TDtmGnLibre::CopiarErrores(const QString& pStErrores)
{
    TClientDataSet* aux = CdsRptErrorAux();
    // The auxiliary set is reused, so rows of an earlier packet are cleared before loading.
    if (aux->Active())
        aux->EmptyDataSet();
    // A packet that does not load leaves the list untouched.
    aux->LoadFromString(pStErrores);
    TField* text = aux->FieldByName(QStringLiteral("TEX_EROR"));
    TClientDataSet* list = CdsRptErrores();
    for (aux->First(); !aux->Eof(); aux->Next()) {
        // Lines are appended, so successive calls accumulate in the list; each text is cut to 1024
        // characters.
        list->Append();
        list->FieldByName(QStringLiteral("TXT_ERRO"))->SetAsString(text->AsString().left(1024));
        list->Post();
    }
}

void TDtmGnLibre::RptErroresGetValue(const QString& VarName, Variant& Value)
{
    // Names match exactly, and an unknown name leaves Value as it came. A title of a single blank
    // stands for the default title.
    if (VarName == QLatin1String("gStCodUsua"))
        Value = Variant(gStCodUsua);
    else if (VarName == QLatin1String("gStNomProg"))
        Value = Variant(gStCodProg);
    else if (VarName == QLatin1String("gStTituloReporte"))
        Value = Variant(gStTituloRpt == QLatin1String(" ") ? QStringLiteral("Reporte Errores") : gStTituloRpt);
    else if (VarName == QLatin1String("gStRptDefinicion"))
        Value = Variant(gStRptDefinicion);
}
