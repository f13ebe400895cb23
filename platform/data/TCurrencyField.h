#pragma once
// A float field shown as money.
#include "data/TFloatField.h"

class TCurrencyField : public TFloatField {
public:
    explicit TCurrencyField(TComponent* owner);
    QString ClassName() const override { return QStringLiteral("TCurrencyField"); }
};
