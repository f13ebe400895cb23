/*
 * Registers the page header band without publishing properties of its own.
 */
#include "report/TfrxPageHeader.h"

#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxPageHeader, c) {}
