#pragma once
// A 16-bit unsigned integer.
#include "data/TIntegerField.h"

class TWordField : public TIntegerField {
public:
    explicit TWordField(TComponent* owner);
    QString ClassName() const override { return QStringLiteral("TWordField"); }
protected:
    Variant make(qint64 value) const override;
};
