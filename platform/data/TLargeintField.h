#pragma once
// A 64-bit integer.
#include "data/TNumericField.h"

class TLargeintField : public TNumericField {
public:
    explicit TLargeintField(TComponent* owner);
    QString ClassName() const override { return QStringLiteral("TLargeintField"); }

    qint64 AsLargeInt() const override;
    void SetAsString(const QString& value) override;
    QString AsString() const override;

protected:
    Variant Coerce(const Variant& value) const override;
};
