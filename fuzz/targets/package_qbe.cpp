// Query-by-example values as the user types them: each becomes a safe SQL piece or a refusal
// with a message, for every kind of field and condition.
#include "FuzzInput.h"
#include "package/QbeSql_p.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static const TFieldType types[] = {ftString, ftSmallint, ftInteger, ftFloat, ftDateTime, ftDate, ftCurrency};
    const TFieldType type = types[data[0] % (sizeof types / sizeof types[0])];
    const auto op = TQbeOperador(data[1] % 8);
    const QString text = fuzzinput::Text(data + 2, size - 2);
    const qsizetype half = text.size() / 2;
    TQbeCondicion c{QStringLiteral("CAMPO"), op, text.left(half), text.mid(half)};
    fuzzinput::RefusalsOk([&] { qbesql::Condicion(QStringLiteral("CAMPO"), type, c, QStringLiteral("Campo"), QStringLiteral("dd/mm/yyyy")); });
    fuzzinput::RefusalsOk([&] { qbesql::Identificador(text); });
    fuzzinput::RefusalsOk([&] { qbesql::TieneWhere(text); });
    return 0;
}
