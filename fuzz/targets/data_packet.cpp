// XML data packets: what the reader accepts, the writer writes and the reader reads again (the
// property lives in DataPacketInput.h, which the data tests replay too).
#include "DataPacketInput.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzinput::Require(DataPacketInputOutcome(data, size) != DataPacketOutcome::Broken);
    return 0;
}
