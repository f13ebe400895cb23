#pragma once
// A string field of wide text; text is UTF-16 throughout, so it differs only in its type.
#include "data/TStringField.h"

class TWideStringField : public TStringField {
public:
    explicit TWideStringField(TComponent* owner);
    QString ClassName() const override { return QStringLiteral("TWideStringField"); }
};
