// The server's reading of a client's SQL text: parameters, tables and the read-only check.
#include "FuzzInput.h"
#include "suite/server/SqlText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString sql = fuzzinput::Text(data, size);
    fuzzinput::RefusalsOk([&] { sqltext::ToPositional(sql); });
    fuzzinput::RefusalsOk([&] { sqltext::TablesOf(sql); });
    fuzzinput::RefusalsOk([&] { sqltext::RefusalOfClientSelect(sql); });
    fuzzinput::RefusalsOk([&] { fuzzinput::Require(sqltext::SameStatement(sql, sql)); });
    return 0;
}
