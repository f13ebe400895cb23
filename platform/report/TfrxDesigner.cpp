/*
 * Registers the designer without properties of its own; Execute raises unconditionally, naming the
 * component.
 */
#include "report/TfrxDesigner.h"

#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxDesigner, c) {}

void TfrxDesigner::Execute()
{
    throw EInvalidOperation(QStringLiteral("%1: the report designer is not available").arg(Name()));
}
