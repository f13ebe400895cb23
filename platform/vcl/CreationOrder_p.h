#pragma once
// OldCreateOrder of forms and data modules. Their OnCreate and OnDestroy are bound to methods
// of the derived class, so they run only on the whole object: OnCreate after construction and
// the resources (AfterCreation), OnDestroy before any destructor (BeforeDestruction). That is
// the designer's False; True, the handlers inside the base constructor and destructor, is a
// load error.
#include "rtl/Exception.h"

namespace vcl_detail {

inline void CheckOldCreateOrder(bool v)
{
    if (v)
        throw EInvalidOperation(QStringLiteral("OldCreateOrder True is not supported (OnCreate and OnDestroy run on the whole object)"));
}

} // namespace vcl_detail
