#pragma once
// The dataset's filter expressions, compiled once against the dataset's fields and evaluated
// on raw rows (no field access, no allocation per row).
#include "data/DataTypes.h"
#include "rtl/Variant.h"

#include <QString>
#include <memory>
#include <vector>

class TDataSet;

class FilterExpression {
public:
    // Raises EDatabaseError for a malformed text or an unknown field.
    static std::unique_ptr<FilterExpression> Compile(const QString& text, const TDataSet& dataSet,
                                                     TFilterOptions options);
    ~FilterExpression();
    bool Matches(const Variant* row) const;

    struct Node;

private:
    FilterExpression() = default;
    std::vector<std::unique_ptr<Node>> m_nodes;
    const Node* m_root = nullptr;
    bool m_caseInsensitive = false;
    bool m_partial = true;
    friend class FilterParser;
};
