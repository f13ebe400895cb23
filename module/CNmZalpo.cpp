// The library unit of CNmZalpo.qhvn: its twelve entry points (CNmZalpo.map lists them; every
// other symbol stays hidden). They only convert the host's argument forms and call the module
// (module/CargaModulo.h). Exceptions are not caught here: they reach the host, which shares the
// runtime's exception classes through the platform libraries.
#include "module/CargaModulo.h"
#include "module/ModuleIdentity.h"
#include "rtl/WideStrings.h"

#include <cstdint>

#define VELMOR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The host's zero-terminated texts are read once; null is the empty text.
QString deW(const char16_t* s)
{
    return s ? QString::fromUtf16(s) : QString();
}

// Holds a reference to a shared string for the length of the call.
class TReferencia {
public:
    explicit TReferencia(UStr s) : m_s(UStrAddRef(s)) {}
    ~TReferencia() { UStrRelease(m_s); }
    TReferencia(const TReferencia&) = delete;
    TReferencia& operator=(const TReferencia&) = delete;
    QString Texto() const { return UStrToQString(m_s); }

private:
    UStr m_s;
};

} // namespace

// The counted strings are the caller's: the module copies them and frees none of them.
VELMOR_EXPORT std::uint32_t VQuLoadDll(std::int32_t pStReservado, BSTR pStProtocolo, BSTR pStDatoSesion, BSTR pStServidor,
                                       BSTR pStUsuario, BSTR pStUsuarioAux, BSTR pStPermisos, BSTR pStCondicion,
                                       BSTR pStVersionFecha)
{
    (void)pStReservado;
    return CargarModulo({BStrToQString(pStProtocolo), BStrToQString(pStDatoSesion), BStrToQString(pStServidor),
                         BStrToQString(pStUsuario), BStrToQString(pStUsuarioAux), BStrToQString(pStPermisos),
                         BStrToQString(pStCondicion), BStrToQString(pStVersionFecha)});
}

VELMOR_EXPORT std::uint32_t VQuLoadDllW(std::int32_t pStReservado, const char16_t* pStProtocolo, const char16_t* pStDatoSesion,
                                        const char16_t* pStServidor, const char16_t* pStUsuario, const char16_t* pStUsuarioAux,
                                        const char16_t* pStPermisos, const char16_t* pStCondicion,
                                        const char16_t* pStVersionFecha)
{
    (void)pStReservado;
    return CargarModulo({deW(pStProtocolo), deW(pStDatoSesion), deW(pStServidor), deW(pStUsuario), deW(pStUsuarioAux),
                         deW(pStPermisos), deW(pStCondicion), deW(pStVersionFecha)});
}

VELMOR_EXPORT void VQuUnLoadDll()
{
    DescargarModulo();
}

// The caller owns the counted strings these return.
VELMOR_EXPORT BSTR getServerGuidNet()
{
    return SysAllocString(kStServerGUIDNet);
}

VELMOR_EXPORT BSTR getServerNameNet()
{
    return SysAllocString(kStServerNameNet);
}

VELMOR_EXPORT BSTR getServerPublicT()
{
    return SysAllocString(kStPublicToken);
}

// The addresses are the library's constants: valid while it is loaded, never freed or written.
VELMOR_EXPORT void getServerGuidNetW(const char16_t** pStTexto)
{
    if (pStTexto)
        *pStTexto = kStServerGUIDNet;
}

VELMOR_EXPORT void getServerNameNetW(const char16_t** pStTexto)
{
    if (pStTexto)
        *pStTexto = kStServerNameNet;
}

VELMOR_EXPORT void getServerPublicTW(const char16_t** pStTexto)
{
    if (pStTexto)
        *pStTexto = kStPublicToken;
}

VELMOR_EXPORT void CambiarAltura(std::int32_t Alto)
{
    CambiarAlturaModulo(Alto);
}

VELMOR_EXPORT void CambiarTamano(std::int32_t Alto, std::int32_t Ancho)
{
    CambiarTamanoModulo(Alto, Ancho);
}

VELMOR_EXPORT void CambiarTamanoW(UStr Alto, UStr Ancho)
{
    const TReferencia alto(Alto), ancho(Ancho);
    CambiarTamanoTextos(alto.Texto(), ancho.Texto());
}
