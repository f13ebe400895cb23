/*
 * Aborts when a packet that was read cannot be written and reread; a refusal passes.
 */
#include "DataPacketInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (DataPacketInputOutcome(data, size) == DataPacketOutcome::Broken)
        std::abort();
    return 0;
}
