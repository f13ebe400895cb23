// Loads a library that lies only beside this one, to show that the caller's folder is searched.
#include "rtl/DynamicLibraries.h"

extern "C" HMODULE VTestLoadSibling()
{
    return LoadLibrary(QStringLiteral("VTestSibling.dll"));
}
