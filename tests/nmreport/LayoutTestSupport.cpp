/*
 * Registers the tests' window class once, outside the shared header.
 */
#include "LayoutTestSupport.h"

VELMOR_REGISTER_CLASS(TTestLayoutWindow, c) {}
