#pragma once
// What the library's exports do, in the module's own text type; the export file only converts
// the argument forms. Every call runs on the host's user-interface thread.
#include <QString>

#include <cstdint>

// The eight texts of a load, in the order of the call (the first, 32-bit argument is never read).
struct TArgumentosCarga {
    QString Protocolo;
    QString DatoSesion;
    QString Servidor;
    QString Usuario;
    QString UsuarioAux;
    QString Permisos;
    QString Condicion;
    QString VersionFecha;
};

// Splits the ninth argument at ";": the text before the first one, and the text between it and
// the next one or the end. A missing part is empty; text after a second ";" is dropped.
void SepararVersionFecha(const QString& pStVersionFecha, QString& pStVersion, QString& pStFecha);

// Stores the session values in the order the session start relies on (arguments, condition
// words, protocol, server identities, version and date); creates nothing.
void GuardarArgumentos(const TArgumentosCarga& pArgumentos);

// A whole load: GuardarArgumentos, CrearFormas (the window's creation runs the session start),
// then the window handle of gFrmPrincipal. Catches nothing.
std::uint32_t CargarModulo(const TArgumentosCarga& pArgumentos);

// The unload: LiberarFormas. The session values keep their contents.
void DescargarModulo();

// The resize exports; without a parameter window they do nothing.
void CambiarAlturaModulo(std::int32_t Alto);
void CambiarTamanoModulo(std::int32_t Alto, std::int32_t Ancho);
// Both texts are converted (StrToInt: EConvertError for a text that is no whole decimal number)
// before any size is set.
void CambiarTamanoTextos(const QString& Alto, const QString& Ancho);
