// The one-shot session handoff that the host menu leaves for the session start: the optional
// parameter library and the registry value. Both are read and cleared at every start.
#include "module/UPARAREP.h"

#include "rtl/DynamicLibraries.h"
#include "rtl/TRegistry.h"
#include "rtl/WideStrings.h"

namespace {

// The parameter library's exports: GetParams gives a counted wide string the caller frees;
// SetParams takes one and keeps a copy (the caller frees its own).
using TGetParams = BSTR (*)();
using TSetParams = void (*)(BSTR);

// Full access in the 64-bit view, as the menu writes the value.
constexpr std::uint32_t kAccesoTraspaso = 0xF013F;

} // namespace

QString TfrmFormaReporte::leerTraspasoLibreria()
{
    HMODULE libreria = LoadLibrary(QStringLiteral("VQuParams.dll"));
    if (!libreria)
        return QString();
    QString texto;
    auto getParams = reinterpret_cast<TGetParams>(GetProcAddress(libreria, "GetParams"));
    auto setParams = reinterpret_cast<TSetParams>(GetProcAddress(libreria, "SetParams"));
    if (getParams && setParams) {
        BSTR leido = getParams();
        texto = BStrToQString(leido);
        SysFreeString(leido);
        BSTR vacio = QStringToBStr(QString());
        setParams(vacio);
        SysFreeString(vacio);
    }
    FreeLibrary(libreria);
    return texto;
}

QString TfrmFormaReporte::leerTraspasoRegistro()
{
    TRegistry registro(kAccesoTraspaso);
    registro.SetRootKey(HKEY_CURRENT_USER);
    const QString clave = QStringLiteral("VuDurIderEdo");
    if (!registro.KeyExists(clave) || !registro.OpenKey(clave, false))
        return QString();
    // Read and cleared under one lock: a second start, here or in another process, cannot
    // take the same value.
    const QString texto = registro.TakeString(QStringLiteral("CusVerV"));
    registro.CloseKey();
    return texto;
}
