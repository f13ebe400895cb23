/*
 * Evaluates the input and ignores the result, as a raised Exception is acceptable.
 */
#include "ExpressionInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ExpressionInputEvaluates(data, size);
    return 0;
}
