#pragma once
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// Names of an enumeration's values, or of a set's members (value = bit number in the set).
// Compared without regard to case.
struct TEnumInfo {
    QString typeName;
    std::vector<std::pair<QString, qint64>> names;

    std::optional<qint64> ValueOf(const QString& name) const;
    std::optional<QString> NameOf(qint64 value) const;
};
