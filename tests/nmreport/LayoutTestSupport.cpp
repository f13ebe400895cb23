#include "LayoutTestSupport.h"

VELMOR_REGISTER_CLASS(TTestLayoutWindow, c) {}

VELMOR_REGISTER_CLASS(TTestLayoutData, c)
{
    c.Method("QryNmMovtoCalcFields", &TTestLayoutData::QryNmMovtoCalcFields);
}
