#pragma once
// A column or row of a grid panel: an absolute size in pixels, a percentage of what the
// absolute ones leave, or the size of its largest control.
#include "vcl/TCollectionItem.h"

enum class TSizeStyle { ssAbsolute, ssPercent, ssAuto };

class TCellItem : public TCollectionItem {
    VELMOR_CLASS(TCellItem, TCollectionItem)
    explicit TCellItem(TCollection* collection);

    TSizeStyle SizeStyle() const { return m_sizeStyle; }
    void SetSizeStyle(TSizeStyle v);
    double Value() const { return m_value; }
    // Negative values raise EInvalidOperation.
    void SetValue(double v);

private:
    TSizeStyle m_sizeStyle = TSizeStyle::ssPercent;
    double m_value = 0;
};
