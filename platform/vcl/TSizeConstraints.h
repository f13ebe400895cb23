#pragma once
// Limits of a control's size in pixels; 0 means no limit.
#include "vcl/ClassRegistry.h"
#include "vcl/TPersistent.h"

#include <functional>

class TSizeConstraints : public TPersistent {
    VELMOR_CLASS(TSizeConstraints, TPersistent)
    TSizeConstraints() = default;

    int MaxHeight() const { return m_maxHeight; }
    int MaxWidth() const { return m_maxWidth; }
    int MinHeight() const { return m_minHeight; }
    int MinWidth() const { return m_minWidth; }
    // Negative values raise EInvalidOperation.
    void SetMaxHeight(int v);
    void SetMaxWidth(int v);
    void SetMinHeight(int v);
    void SetMinWidth(int v);

    // Told after a change; the control re-applies its bounds.
    std::function<void()> OnChange;

private:
    void set(int& field, int v);
    int m_maxHeight = 0, m_maxWidth = 0, m_minHeight = 0, m_minWidth = 0;
};
