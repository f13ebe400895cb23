/*
 * Carries out the host's load, unload and resize calls on the session globals and the module's
 * windows. A load fills the globals before creating any form, because creating the window starts
 * the session that relies on them. Resizes go through gFrmPrincipal, which is null before the
 * first completed load and after an unload.
 */
#include "module/CargaModulo.h"

#include "module/FormasModulo.h"
#include "module/ModuleIdentity.h"
#include "module/SepararParametros.h"
#include "module/UPARAREP.h"
#include "report/UNmZALPO.h"
#include "rtl/SysUtils.h"

namespace {

QString texto(const char16_t* constante)
{
    return QString::fromUtf16(constante);
}

} // namespace

void SepararVersionFecha(const QString& pStVersionFecha, QString& pStVersion, QString& pStFecha)
{
    const qsizetype primero = pStVersionFecha.indexOf(QLatin1Char(';'));
    if (primero < 0) {
        pStVersion = pStVersionFecha;
        pStFecha.clear();
        return;
    }
    pStVersion = pStVersionFecha.left(primero);
    const qsizetype segundo = pStVersionFecha.indexOf(QLatin1Char(';'), primero + 1);
    // With "A;BCD;E", primero is 1 and segundo 5, so the date is the 5 - 1 - 1 = 3 characters from
    // position 2, "BCD".
    pStFecha = segundo < 0 ? pStVersionFecha.mid(primero + 1) : pStVersionFecha.mid(primero + 1, segundo - primero - 1);
}

void GuardarArgumentos(const TArgumentosCarga& a)
{
    gStServidor = a.Servidor;
    gStUsuarioParam = a.Usuario;
    gStUsuarioAuxParam = a.UsuarioAux;
    gStPermisos = a.Permisos;
    // SepararParametros rewrites this global in place, keeping just the first word that begins
    // with AND. If it throws on an overlong text, the values stored above are already new while
    // the protocol, identities and version keep their earlier ones.
    gStFiltro = a.Condicion;
    gStDatoSesion = a.DatoSesion;
    // A blank condition stays as it came, and the word list of an earlier load stays too.
    if (!Trim(gStFiltro).isEmpty())
        SepararParametros(gStFiltro);
    gStProtocolo = a.Protocolo;
    gStServerGUID = texto(kStServerGUID);
    gStServerName = texto(kStServerName);
    gStServerGUIDNet = texto(kStServerGUIDNet);
    gStServerNameNet = texto(kStServerNameNet);
    gStPublicToken = texto(kStPublicToken);
    SepararVersionFecha(a.VersionFecha, gStVersion, gStFecha);
}

std::uint32_t CargarModulo(const TArgumentosCarga& pArgumentos)
{
    GuardarArgumentos(pArgumentos);
    CrearFormas();
    return gFrmPrincipal->Handle();
}

void DescargarModulo()
{
    LiberarFormas();
}

void CambiarAlturaModulo(std::int32_t Alto)
{
    if (gFrmPrincipal)
        gFrmPrincipal->CambiarAltura(Alto);
}

void CambiarTamanoModulo(std::int32_t Alto, std::int32_t Ancho)
{
    if (gFrmPrincipal)
        gFrmPrincipal->CambiarTamano(Alto, Ancho);
}

void CambiarTamanoTextos(const QString& Alto, const QString& Ancho)
{
    const std::int32_t alto = StrToInt(Alto);
    const std::int32_t ancho = StrToInt(Ancho);
    CambiarTamanoModulo(alto, ancho);
}
