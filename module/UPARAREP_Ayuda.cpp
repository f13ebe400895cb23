// The help button: the module's help file from the suite's help settings.
#include "module/UPARAREP.h"

#include "module/AyudaModulo.h"
#include "rtl/TIniFile.h"
#include "rtl/WindowsPath.h"
#include "vcl/Dialogs.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"
#include "vcl/TScreen.h"

namespace {
const QString kArchivoAyuda = QStringLiteral("c:\\Velmor\\Version\\help.ini");
} // namespace

void TfrmFormaReporte::BitBtnAyudaClick(TComponent*)
{
    const QString modulo = CodigoModuloAyuda(gStPrograma);
    if (!FileExists(kArchivoAyuda)) {
        MessageDlg(QStringLiteral("Archivo c:\\Velmor\\Version\\help.ini") + QChar(13) + QStringLiteral("No Existe en el Disco Duro!!"),
                   TMsgDlgType::mtInformation, mbOK);
        Screen()->SetCursor(crDefault);
        return;
    }
    const TIniFile ayudas(kArchivoAyuda);
    const QString archivo = ayudas.ReadString(QStringLiteral("AYUDAS"), modulo, QString());
    if (archivo.isEmpty()) {
        MessageDlg(QStringLiteral("No Existe Seccion en Archivo c:\\Velmor\\Version\\help.ini") + QChar(13)
                       + QStringLiteral("Para Modulo ") + modulo,
                   TMsgDlgType::mtInformation, mbOK);
        Screen()->SetCursor(crDefault);
        return;
    }
    Application()->SetHelpFile(archivo);
    TForm* principal = Application()->MainForm();
    // A help file that is missing or no help document is said, not passed over in silence.
    if (!Application()->HelpContext(principal ? principal->HelpContext() : 0))
        MessageDlg(QStringLiteral("No se pudo mostrar el archivo de ayuda ") + archivo, TMsgDlgType::mtInformation, mbOK);
}
