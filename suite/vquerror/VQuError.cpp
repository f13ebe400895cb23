// PGnMostrarError (see suite/vquerror/VQuError.h): the message box goes through the shared
// application object, so the host's modal hook sees it like any other box.
#include "suite/vquerror/VQuError.h"

#include "suite/vquerror/ErrorDisplayText.h"
#include "vcl/TApplication.h"

#include <QFile>

namespace {

QString fromUtf16(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

void appendToLog(const QString& line)
{
    const QString path = qEnvironmentVariable("VELMOR_ERROR_LOG");
    if (path.isEmpty())
        return;
    QFile log(path);
    // A log that cannot be written must not hide the error from the user: the box still shows.
    if (log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        log.write(line.toUtf8());
}

} // namespace

extern "C" __attribute__((visibility("default"))) void PGnMostrarError(uint32_t ventana, const char16_t* titulo,
                                                                     const char16_t* tipo, int32_t reservado,
                                                                     const VQuErrorExcepcion* excepcion)
{
    (void)ventana;
    (void)reservado;
    try {
        const QString kind = fromUtf16(tipo);
        QString className, message;
        // Only the fields the caller's structure has are read.
        if (excepcion && excepcion->size >= sizeof(VQuErrorExcepcion)) {
            className = fromUtf16(excepcion->clase);
            message = fromUtf16(excepcion->mensaje);
        }
        appendToLog(ErrorDisplayText::LogLine(kind, className, message));
        Application()->MessageBox(ErrorDisplayText::Text(kind, className, message),
                                  ErrorDisplayText::Caption(fromUtf16(titulo), kind), MB_OK | MB_ICONERROR);
    } catch (...) {
        // Nothing may unwind into the caller through C linkage.
    }
}
