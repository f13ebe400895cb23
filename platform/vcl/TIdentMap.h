#pragma once
#include <QString>

#include <optional>

// Integer properties whose values may be written as identifiers (clWindow, crHourGlass).
struct TIdentMap {
    std::optional<qint64> (*identToInt)(const QString& ident);
    std::optional<QString> (*intToIdent)(qint64 value);
};
