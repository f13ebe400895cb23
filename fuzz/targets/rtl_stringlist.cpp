// Comma text and delimited text: reading always ends, and what a list writes reads back as the
// same items (the property lives in StringListInput.h, which the rtl tests replay too).
#include "FuzzInput.h"
#include "StringListInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzinput::Require(StringListInputHolds(data, size));
    return 0;
}
