#pragma once
// Colour properties of report objects accept the platform's colour names (clWhite, clNone).
#include "vcl/ClassRegistry.h"
#include "vcl/Graphics.h"

namespace report_detail {

inline const TIdentMap& ColorIdents()
{
    static const TIdentMap map{
        [](const QString& ident) -> std::optional<qint64> {
            TColor c = 0;
            if (IdentToColor(ident, c))
                return qint64(c);
            return std::nullopt;
        },
        [](qint64 value) -> std::optional<QString> {
            QString name;
            if (ColorToIdent(TColor(value), name))
                return name;
            return std::nullopt;
        }};
    return map;
}

} // namespace report_detail
