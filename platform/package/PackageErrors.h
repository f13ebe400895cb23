#pragma once
// The package's own refusals.
#include "rtl/Exception.h"

// A query-by-example condition or sort order that cannot become part of a statement: a value
// that does not fit its field, a field the dataset does not have, a missing value.
VELMOR_EXCEPTION(EQbeError, Exception);
