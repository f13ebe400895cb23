#pragma once
// The heading of a grid column; without a Caption of its own it shows the field's DisplayLabel.
#include "vcl/TPersistent.h"

#include <QString>
#include <optional>

class TColumn;

class TColumnTitle : public TPersistent {
    VELMOR_CLASS(TColumnTitle, TPersistent)
    explicit TColumnTitle(TColumn* column) : m_column(column) {}

    QString Caption() const;
    void SetCaption(const QString& caption);
    bool HasCaption() const { return m_caption.has_value(); }

private:
    TColumn* m_column;
    std::optional<QString> m_caption;
};
