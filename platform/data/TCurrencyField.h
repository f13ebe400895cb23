#pragma once
// A float field shown as money.
#include "data/TFloatField.h"

class TCurrencyField : public TFloatField {
    VELMOR_CLASS(TCurrencyField, TFloatField)
    explicit TCurrencyField(TComponent* owner);
};
