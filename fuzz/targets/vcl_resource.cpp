// Form resources: any text parses into a tree or fails with the parser's error.
#include "FuzzInput.h"
#include "vcl/ResourceParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzinput::RefusalsOk([&] { ParseResourceUtf8(fuzzinput::Bytes(data, size), QStringLiteral("fuzz.dfm")); });
    return 0;
}
