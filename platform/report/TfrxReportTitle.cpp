/*
 * Registers the title band's class, with no properties of its own.
 */
#include "report/TfrxReportTitle.h"

#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxReportTitle, c) {}
