// The grid's colour actions, saving the colours in the suite's settings file, and the close
// handler that offers to save them.
#include "module/UPARAREP.h"

#include "package/TVelmorDBgrid.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "rtl/TIniFile.h"
#include "rtl/Variant.h"
#include "vcl/Dialogs.h"
#include "vcl/Graphics.h"
#include "vcl/TColorDialog.h"
#include "vcl/TMenuItem.h"

namespace {
const QString kArchivoTextos = QStringLiteral("c:\\Velmor\\Version\\textos.ini");
const QString kSeccionGrilla = QStringLiteral("GRILLA");
} // namespace

void TfrmFormaReporte::ColorFoco1Click(TComponent* Sender)
{
    CustomColor(Sender);
}

void TfrmFormaReporte::ColorFilaA1Click(TComponent* Sender)
{
    CustomColor(Sender);
}

void TfrmFormaReporte::ColorFilaB1Click(TComponent* Sender)
{
    CustomColor(Sender);
}

void TfrmFormaReporte::CustomColor(TComponent* Sender)
{
    if (!ColorGrilla->Execute())
        return;
    const Variant color(qint32(ColorGrilla->Color()));
    if (Sender == ColorFoco1)
        DBGFrm->EstablecerColores(false, QStringLiteral("F"), color);
    else if (Sender == ColorFilaA1)
        DBGFrm->EstablecerColores(false, QStringLiteral("A"), color);
    else if (Sender == ColorFilaB1)
        DBGFrm->EstablecerColores(false, QStringLiteral("B"), color);
    gBoColoresCambiados = true;
}

void TfrmFormaReporte::ColoresDefault1Click(TComponent*)
{
    DBGFrm->EstablecerColores(false, QStringLiteral("G"), Variant::Null());
    gBoColoresCambiados = true;
}

void TfrmFormaReporte::DesactivarColores1Click(TComponent*)
{
    DBGFrm->EstablecerColores(true, QStringLiteral("G"), Variant::Null());
    gBoColoresCambiados = true;
}

// Only written here; other parts of the suite read section GRILLA.
void TfrmFormaReporte::GuardarColores()
{
    TIniFile textos(kArchivoTextos);
    textos.WriteString(kSeccionGrilla, QStringLiteral("ColorFilaA"), ColorToString(DBGFrm->ColorFilaA()));
    textos.WriteString(kSeccionGrilla, QStringLiteral("ColorFilaB"), ColorToString(DBGFrm->ColorFilaB()));
    textos.WriteString(kSeccionGrilla, QStringLiteral("ColorFoco"), ColorToString(DBGFrm->ColorFoco()));
}

// Action stays as it came: the window is hidden, not freed. A failure to save the colours
// leaves before the server is told, and reaches the error display.
void TfrmFormaReporte::FormClose(TComponent*, TCloseAction&)
{
    if (gBoColoresCambiados
        && MessageDlg(QStringLiteral("Desea Guardar La Nueva Configuración de Colores de La Grilla"), TMsgDlgType::mtConfirmation,
                      mbYes | mbNo)
               == mrYes)
        GuardarColores();
    // The exit is registered when it can be; a server that cannot be reached must not keep the
    // window open.
    try {
        Variant programa(gStPrograma);
        DCOMCnction->AppServer().Invoke(QStringLiteral("ActualizarSalidas"), programa);
    } catch (...) {
    }
}
