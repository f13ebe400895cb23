// The export of the grid's dataset (a tab-separated text file or the client dataset's XML data
// packet) and the shortcut to the ancestor form's remote-function call.
#include "module/UPARAREP.h"

#include "data/TClientDataSet.h"
#include "data/TDataSource.h"
#include "data/TField.h"
#include "module/CursorPorDefecto.h"
#include "module/ExportacionTexto.h"
#include "package/TVSDBQbe.h"
#include "rtl/Exception.h"
#include "rtl/TStringList.h"
#include "rtl/Variant.h"
#include "rtl/WindowsPath.h"
#include "vcl/TSaveDialog.h"

#include <exception>

namespace {

// The grid's dataset; a data source without one has nothing to export.
TDataSet* datosExportados(const TDataSource* fuente)
{
    TDataSet* datos = fuente->DataSet();
    if (!datos)
        throw EInvalidOperation(QStringLiteral("No hay datos que exportar: %1 no tiene conjunto de datos").arg(fuente->Name()));
    return datos;
}

} // namespace

void TfrmFormaReporte::Texto1Click(TComponent*)
{
    Exportar->SetDefaultExt(QStringLiteral("txt"));
    Exportar->SetFilter(QStringLiteral("Texto|*.txt"));
    if (Exportar->Execute())
        ExportarDatos(1, Exportar->FileName());
}

bool TfrmFormaReporte::CampoExportable(const TField* Campo) const
{
    return EsCampoExportable(*Campo, DBQbe1->SQLUpperCase(), gBoTipoA);
}

// The file is replaced whole or not at all (written aside, then put in place), so a write that
// fails (disk full, no rights, a folder of that name) leaves the old file as it was and raises
// the file error naming it.
void TfrmFormaReporte::ExportarDatos(qint16 pSmModo, const QString& pStArchivo)
{
    if (pSmModo == 2) {
        const CursorPorDefecto cursor;
        Screen()->SetCursor(crHourGlass);
        TDataSet* datos = datosExportados(DtsFrm);
        auto* cliente = dynamic_cast<TClientDataSet*>(datos);
        if (!cliente)
            throw EInvalidCast(QStringLiteral("%1 no es un conjunto de datos cliente: no se exporta a XML").arg(datos->Name()));
        cliente->SaveToFile(MapWindowsPath(pStArchivo));
        return;
    }
    if (pSmModo != 1)
        return;

    TDataSet* datos = datosExportados(DtsFrm);
    TStringList lineas;
    Screen()->SetCursor(crHourGlass);
    // A reading error ends the lines; what was built is still written and everything is put
    // back before the error goes on. A failed write is the error that goes out, since the user
    // must learn that no file was written.
    std::exception_ptr lectura, escritura, regreso;
    TBookmark marca;
    bool controlesDetenidos = false;
    try {
        datos->DisableControls();
        controlesDetenidos = true;
        marca = datos->GetBookmark();
        datos->First();
        AgregarLineasTexto(*datos, [this](const TField& campo) { return CampoExportable(&campo); }, lineas);
    } catch (...) {
        lectura = std::current_exception();
    }
    try {
        lineas.SaveToFile(pStArchivo);
    } catch (...) {
        escritura = std::current_exception();
    }
    try {
        if (marca)
            datos->GotoBookmark(marca);
    } catch (...) {
        regreso = std::current_exception();
    }
    datos->FreeBookmark(marca);
    try {
        if (controlesDetenidos)
            datos->EnableControls();
    } catch (...) {
        if (!regreso)
            regreso = std::current_exception();
    }
    Screen()->SetCursor(crDefault);
    for (const std::exception_ptr& falla : {escritura, lectura, regreso})
        if (falla)
            std::rethrow_exception(falla);
}

int TfrmFormaReporte::ExecRemoteFunction(const QString& FunctionName, const Variant& pDataIn, Variant& pDataOut, QString& pStError)
{
    pDataOut = Variant();
    pStError.clear();
    return TFrmCliAncestro::ExecRemoteFunction(DCOMCnction, FunctionName, pDataIn, pDataOut, pStError);
}
