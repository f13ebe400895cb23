#pragma once
// A date; the time of day is dropped on write and the text is the short date.
#include "data/TDateTimeField.h"

class TDateField : public TDateTimeField {
public:
    explicit TDateField(TComponent* owner);
    QString ClassName() const override { return QStringLiteral("TDateField"); }

protected:
    Variant Coerce(const Variant& value) const override;
    QString defaultText(TDateTime value) const override;
};
