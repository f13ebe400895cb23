// Company choice and status bar of the base window: the company list from the login answer,
// the start company, a company change, the panel colours, the engine line and the session's
// date format.
#include "module/UPARAREP.h"

#include "data/TParam.h"
#include "package/TVSDBQbe.h"
#include "package/TVsCmbCodigo.h"
#include "remote/SClientDataSet.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "rtl/DateTime.h"
#include "rtl/Exception.h"
#include "rtl/FormatSettings.h"
#include "rtl/SysUtils.h"
#include "rtl/Variant.h"
#include "vcl/TApplication.h"
#include "vcl/TMenuItem.h"
#include "vcl/TPanel.h"

#include <limits>

namespace {

constexpr TColor kColorOracle = TColor(0x000000FF);
constexpr TColor kColorSqlServer = TColor(0x00FF0000);
constexpr TColor kColorPostgres = TColor(0x00008000);
constexpr TColor kColorTraza = TColor(0x0006FFFF);

void formatoEnQbes(TComponent* owner, const QString& formato)
{
    for (int i = 0; i < owner->ComponentCount(); ++i)
        if (auto* qbe = dynamic_cast<TVSDBQbe*>(owner->Components(i)))
            qbe->SetFormatoFecha(formato);
}

} // namespace

void TfrmFormaReporte::LlenarEmpresas(TStringList& pLsCodigos, TStringList& pLsNombres)
{
    cmbEmpresa->LimpiarCodigos();
    cmbEmpresa->ClearItems();
    // The combo is indexed with 16-bit counters.
    if (pLsCodigos.Count() > std::numeric_limits<qint16>::max())
        throw EListError(QStringLiteral("Demasiadas empresas: %1 (máximo %2)")
                             .arg(pLsCodigos.Count())
                             .arg(std::numeric_limits<qint16>::max()));
    for (qint16 i = 0; i < pLsCodigos.Count(); ++i) {
        const QString& codigo = pLsCodigos.Strings(i);
        const QString& nombre = pLsNombres.Strings(i);   // EListError past the names' end
        cmbEmpresa->AgregarCodigo(codigo);
        cmbEmpresa->AddItem(nombre);
    }
}

void TfrmFormaReporte::SeleccionarEmpresa()
{
    // Without companies there is nothing to select; the tag keeps its company.
    if (cmbEmpresa->Codigos().isEmpty())
        return;
    int indice = cmbEmpresa->IndiceDeCodigo(gStEmpresa);
    if (indice < 0)
        indice = 0;
    cmbEmpresa->SetItemIndex(indice);
    Application()->SetTag(StrToInt(cmbEmpresa->Codigo(cmbEmpresa->ItemIndex())));
}

void TfrmFormaReporte::InicializarQbe()
{
    DBQbe1->Inicializar(gBoTipoA);
    // The bound handler is the window's actual class's: a derived window's refresh runs too.
    if (cmbEmpresa->OnChange)
        cmbEmpresa->OnChange(cmbEmpresa);
}

void TfrmFormaReporte::cmbEmpresaChange(TComponent* /*Sender*/)
{
    const int indice = cmbEmpresa->ItemIndex();
    if (indice < 0)
        return;   // an empty list: no company to change to
    gStEmpresa = cmbEmpresa->Codigo(indice);
    Application()->SetTag(StrToInt(gStEmpresa));
    Variant empresa = Variant::ArrayOf({Variant(qint32(Application()->Tag()))});
    DCOMCnction->AppServer().Invoke(QStringLiteral("AsignaEmpresa"), empresa);
    DBQbe1->SetCodigoEmpresa(cmbEmpresa->Codigo(indice));
    DBQbe1->Vquery(QStringLiteral(" AND 1=0 "));
    CdsGnEmpre->Close();
    CdsGnEmpre->ParamByName(QStringLiteral("PSM_COD_EMPR")).SetAsSmallInt(qint16(Application()->Tag()));
    CdsGnEmpre->Open();
    ColorPaneles(gStEmpresa == gStEmpresaInicial ? clBtnFace : clInfoBk);
}

void TfrmFormaReporte::ColorPaneles(TColor Color)
{
    PnlHint->SetColor(Color);
    pnlUsuario->SetColor(Color);
    pnlPrograma->SetColor(Color);
    pnlEmpresa->SetColor(Color);
}

void TfrmFormaReporte::MostrarMotor(const QString& pStMotor, const QString& pStBase, const QString& pStServidor)
{
    QString texto = QStringLiteral("    Motor :") + pStMotor;
    // On Oracle the connection's base name stands where the server goes.
    if (pStMotor == QLatin1String("ORA"))
        texto += QStringLiteral("  Base : ") + QStringLiteral("  Servidor : ") + pStBase;
    else
        texto += QStringLiteral("  Base : ") + pStBase + QStringLiteral("  Servidor : ") + pStServidor;
    texto += QStringLiteral("     Protocolo: ") + gStProtocolo;
    gStServidorBD = pStServidor;
    gStBaseDatos = pStBase;
    if (pStMotor == QLatin1String("ORA"))
        pnlMotor->SetColor(kColorOracle);
    else if (pStMotor == QLatin1String("MSSQL"))
        pnlMotor->SetColor(kColorSqlServer);
    else if (pStMotor == QLatin1String("PG"))
        pnlMotor->SetColor(kColorPostgres);
    if (gBoTraza)
        pnlMotor->SetColor(kColorTraza);
    InfoBde->SetCaption(texto);
}

void TfrmFormaReporte::AsignarFormatoFecha(const QString& pStFormato)
{
    TDateTime fecha = 0;
    if (!TryStrToDateTime(gStFecha, fecha))
        fecha = 0;
    FormatSettings().ShortDateFormat = pStFormato;
    Application()->SetUpdateFormatSettings(false);
    DBQbe1->SetFormatoFecha(pStFormato);
    if (fecha != 0)
        gStFecha = DateTimeToStr(fecha);
    // The application's forms and data modules, the host's too, and what each owns directly.
    TApplication* app = Application();
    for (int i = 0; i < app->ComponentCount(); ++i) {
        TComponent* c = app->Components(i);
        if (auto* qbe = dynamic_cast<TVSDBQbe*>(c))
            qbe->SetFormatoFecha(pStFormato);
        formatoEnQbes(c, pStFormato);
    }
}
