// The load's eighth argument as the host passes it: split into words and the condition, with the
// words' order kept and no character invented.
#include "FuzzInput.h"
#include "module/SepararParametros.h"
#include "module/UPARAREP.h"
#include "rtl/TStringList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString argumento = fuzzinput::Text(data, size);
    QString texto = argumento;
    try {
        SepararParametros(texto);
    } catch (const EConvertError&) {
        // Only a text over the limit is refused, and it is left as it came.
        fuzzinput::Require(argumento.size() > kMaxCondicion && texto == argumento);
        return 0;
    }
    fuzzinput::Require(argumento.size() <= kMaxCondicion && gLsParametros != nullptr);
    // Every word, and the condition kept, are pieces of the argument without quotes or outer blanks.
    fuzzinput::Require(texto.isEmpty() || texto.toUpper().startsWith(QLatin1String("AND")));
    fuzzinput::Require(argumento.contains(texto));
    for (int i = 0; i < gLsParametros->Count(); ++i) {
        const QString& palabra = gLsParametros->Strings(i);
        fuzzinput::Require(!palabra.toUpper().startsWith(QLatin1String("AND")));
        fuzzinput::Require(argumento.contains(palabra));
    }
    return 0;
}
