#pragma once
// A string field of wide text; text is UTF-16 throughout, so it differs only in its type.
#include "data/TStringField.h"

class TWideStringField : public TStringField {
    VELMOR_CLASS(TWideStringField, TStringField)
    explicit TWideStringField(TComponent* owner);
};
