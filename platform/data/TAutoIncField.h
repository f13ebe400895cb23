#pragma once
// A 32-bit integer that the database numbers.
#include "data/TIntegerField.h"

class TAutoIncField : public TIntegerField {
    VELMOR_CLASS(TAutoIncField, TIntegerField)
    explicit TAutoIncField(TComponent* owner);
protected:
    Variant make(qint64 value) const override;
};
