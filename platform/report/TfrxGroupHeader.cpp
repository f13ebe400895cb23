/*
 * Publishes the group condition, which is stored as text, unchecked.
 */
#include "report/TfrxGroupHeader.h"

#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxGroupHeader, c)
{
    c.Property("Condition", &TfrxGroupHeader::Condition, &TfrxGroupHeader::SetCondition);
}
