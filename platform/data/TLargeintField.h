/*
 * Overrides the 64-bit read, both text conversions and Coerce; the other typed accessors come from
 * the base classes.
 */
#pragma once
// A 64-bit integer.
#include "data/TNumericField.h"

class TLargeintField : public TNumericField {
    VELMOR_CLASS(TLargeintField, TNumericField)
    explicit TLargeintField(TComponent* owner);

    qint64 AsLargeInt() const override;
    void SetAsString(const QString& value) override;
    QString AsString() const override;

protected:
    Variant Coerce(const Variant& value) const override;
};
