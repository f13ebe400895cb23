#pragma once
// A 32-bit integer that the database numbers.
#include "data/TIntegerField.h"

class TAutoIncField : public TIntegerField {
public:
    explicit TAutoIncField(TComponent* owner);
    QString ClassName() const override { return QStringLiteral("TAutoIncField"); }
protected:
    Variant make(qint64 value) const override;
};
