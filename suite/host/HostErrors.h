#pragma once
// A failure of the host menu itself (options, login, the module's file, a script step).
#include "rtl/Exception.h"

VELMOR_EXCEPTION(EHostError, Exception);
