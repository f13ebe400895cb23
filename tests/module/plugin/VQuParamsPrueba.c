/* A parameter library as the host menu leaves one: it keeps one text for the process, handed
 * out by GetParams (a new counted wide string the caller frees) and replaced by SetParams (a
 * copy of the caller's). */
#include "rtl/WideStrings.h"

static BSTR g_texto;

__attribute__((visibility("default"))) BSTR GetParams(void)
{
    return SysAllocStringLen(g_texto, SysStringLen(g_texto));
}

__attribute__((visibility("default"))) void SetParams(BSTR texto)
{
    SysFreeString(g_texto);
    g_texto = SysStringLen(texto) ? SysAllocStringLen(texto, SysStringLen(texto)) : 0;
}
