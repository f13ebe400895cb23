/*
 * Registers TQRBand, adding no properties to those of TQRCustomBand.
 */
#include "report/TQRBand.h"

#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TQRBand, c) {}
