#pragma once
// Settings a resource may state but this platform does not offer: the default value is
// accepted (so resources that spell it out load), any other is a load error naming it.
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"

namespace report_detail {

template <class C, class T>
void DefaultOnly(TClassBuilder<C>& c, const QString& name, T defaultValue)
{
    c.Property(name, [defaultValue](const C&) { return defaultValue; }, [name, defaultValue](C&, T v) {
        if (v != defaultValue)
            throw EComponentError(QStringLiteral("%1 is not supported").arg(name));
    });
}

template <class C>
void DefaultOnlyEnum(TClassBuilder<C>& c, const QString& name, const TEnumInfo& names, int defaultValue = 0)
{
    c.Enum(name, [defaultValue](const C&) { return defaultValue; }, [name, &names, defaultValue](C&, int v) {
        if (v != defaultValue)
            throw EComponentError(QStringLiteral("%1 = %2 is not supported").arg(name, names.NameOf(v).value_or(QString())));
    }, names);
}

} // namespace report_detail
