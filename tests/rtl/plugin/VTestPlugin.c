/* A library in plain C that the rtl tests load by its Windows name. It hands strings across
 * the boundary the way the module's exports do. */
#include "rtl/WideStrings.h"

int32_t VTestAdd(int32_t a, int32_t b)
{
    return a + b;
}

/* The caller owns the result. */
BSTR VTestUpper(BSTR s)
{
    uint32_t n = SysStringLen(s);
    BSTR out = SysAllocStringLen(s, n);
    for (uint32_t i = 0; out && i < n; ++i)
        if (out[i] >= u'a' && out[i] <= u'z')
            out[i] = (OLECHAR)(out[i] - 32);
    return out;
}

static UStr kept;

/* Keeps a reference until VTestDrop, as a module holding the host's text does. */
void VTestKeep(UStr s)
{
    UStrRelease(kept);
    kept = UStrAddRef(s);
}

void VTestDrop(void)
{
    UStrRelease(kept);
    kept = 0;
}
