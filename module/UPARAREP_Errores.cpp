// The application-wide error display: every exception that reaches the application object goes
// to the suite's error-display library with its kind letter.
#include "module/UPARAREP.h"

#include "module/CursorPorDefecto.h"
#include "module/TipoError.h"
#include "package/TVNotas.h"
#include "rtl/DynamicLibraries.h"
#include "rtl/Exception.h"
#include "suite/vquerror/VQuError.h"

void TfrmFormaReporte::AppException(TComponent* Sender, Exception* E)
{
    (void)Sender;
    // The cursor goes back to the default in every case, also when this handler raises.
    const CursorPorDefecto cursor;
    // Loaded on first use and kept; a failed load leaves 0, so the next exception tries again.
    if (gHVQuError == 0)
        gHVQuError = reinterpret_cast<quintptr>(LoadLibrary(QStringLiteral("VQuError.dll")));
    if (gHVQuError == 0)
        throw Exception(QStringLiteral("No se ha sido posible cargar la librería de Errores: VQuError.dll."));
    const auto mostrar = reinterpret_cast<PGnMostrarErrorProc>(
        GetProcAddress(reinterpret_cast<HMODULE>(gHVQuError), VQUERROR_ENTRY_POINT));
    if (!mostrar)
        return;
    const QString tipo = TipoError(E);
    if (tipo.isEmpty())
        throw EOutOfMemory(E->Message());
    const QString titulo = NotasVelmor->TituloForma();
    // The texts live until the call returns; the library keeps none of them.
    const QString clase = E ? E->ClassName() : QString();
    const QString mensaje = E ? E->Message() : QString();
    auto utf16 = [](const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); };
    const VQuErrorExcepcion excepcion{sizeof(VQuErrorExcepcion), utf16(clase), utf16(mensaje), E};
    mostrar(Handle(), utf16(titulo), utf16(tipo), 0, E ? &excepcion : nullptr);
}
