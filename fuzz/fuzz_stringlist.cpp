/*
 * Aborts when a list's comma text reads back as different items.
 */
#include "StringListInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!StringListInputHolds(data, size))
        std::abort();
    return 0;
}
