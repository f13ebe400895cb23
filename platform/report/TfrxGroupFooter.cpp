/*
 * Registers the group footer, which adds no properties of its own.
 */
#include "report/TfrxGroupFooter.h"

#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxGroupFooter, c) {}
