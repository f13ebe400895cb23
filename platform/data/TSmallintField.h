/*
 * Specialises the integer field by overriding make, which turns a qint64 into the field's Variant.
 */
#pragma once
// A 16-bit signed integer.
#include "data/TIntegerField.h"

class TSmallintField : public TIntegerField {
    VELMOR_CLASS(TSmallintField, TIntegerField)
    explicit TSmallintField(TComponent* owner);
protected:
    Variant make(qint64 value) const override;
};
