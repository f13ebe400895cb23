/*
 * Registers the summary band's class, with no properties of its own.
 */
#include "report/TfrxReportSummary.h"

#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxReportSummary, c) {}
