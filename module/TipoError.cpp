/*
 * Sorts an exception into a letter by trying casts from the most derived class outwards; the first
 * match wins, so the order matters.
 */
#include "module/TipoError.h"

#include "rtl/Exception.h"

QString TipoError(const Exception* E)
{
    if (!E)
        return QStringLiteral("G");
    if (dynamic_cast<const EOutOfResources*>(E))
        return QStringLiteral("R");
    if (dynamic_cast<const EOutOfMemory*>(E))
        return QString();
    if (dynamic_cast<const EDatabaseError*>(E))
        return QStringLiteral("D");
    if (dynamic_cast<const EConvertError*>(E))
        return QStringLiteral("C");
    return QStringLiteral("X");
}
