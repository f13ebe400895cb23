// The load's ninth argument ("version;date"): two pieces of it, never more than it holds.
#include "FuzzInput.h"
#include "module/CargaModulo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString argumento = fuzzinput::Text(data, size);
    QString version = QStringLiteral("x"), fecha = QStringLiteral("y");
    SepararVersionFecha(argumento, version, fecha);
    fuzzinput::Require(!version.contains(QLatin1Char(';')) && !fecha.contains(QLatin1Char(';')));
    fuzzinput::Require(argumento.startsWith(version) && argumento.contains(fecha));
    fuzzinput::Require(version.size() + fecha.size() <= argumento.size());
    if (!argumento.contains(QLatin1Char(';')))
        fuzzinput::Require(version == argumento && fecha.isEmpty());
    return 0;
}
