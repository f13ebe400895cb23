#pragma once
// A date; the time of day is dropped on write and the text is the short date.
#include "data/TDateTimeField.h"

class TDateField : public TDateTimeField {
    VELMOR_CLASS(TDateField, TDateTimeField)
    explicit TDateField(TComponent* owner);

protected:
    Variant Coerce(const Variant& value) const override;
    QString defaultText(TDateTime value) const override;
};
