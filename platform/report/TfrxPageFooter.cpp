/*
 * Registers the page footer band without publishing properties of its own.
 */
#include "report/TfrxPageFooter.h"

#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxPageFooter, c) {}
