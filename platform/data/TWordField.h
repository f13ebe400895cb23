/*
 * Derives from the integer field and overrides make, the step from qint64 to Variant.
 */
#pragma once
// A 16-bit unsigned integer.
#include "data/TIntegerField.h"

class TWordField : public TIntegerField {
    VELMOR_CLASS(TWordField, TIntegerField)
    explicit TWordField(TComponent* owner);
protected:
    Variant make(qint64 value) const override;
};
