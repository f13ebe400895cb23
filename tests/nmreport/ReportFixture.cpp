/*
 * Registers the fixture's host form class, adding nothing in the body.
 */
#include "ReportFixture.h"

#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TTstNmTovexHost, c) {}
