#pragma once
// A 16-bit signed integer.
#include "data/TIntegerField.h"

class TSmallintField : public TIntegerField {
public:
    explicit TSmallintField(TComponent* owner);
    QString ClassName() const override { return QStringLiteral("TSmallintField"); }
protected:
    Variant make(qint64 value) const override;
};
