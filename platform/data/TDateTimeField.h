#pragma once
// A date-time (days since 30 December 1899). Text is the platform's "c" form, or DisplayFormat's
// date-time mask.
#include "data/TField.h"

class TDateTimeField : public TField {
    VELMOR_CLASS(TDateTimeField, TField)
    explicit TDateTimeField(TComponent* owner);

    TDateTime AsDateTime() const override;
    double AsFloat() const override { return AsDateTime(); }
    QString AsString() const override;
    void SetAsString(const QString& value) override;

protected:
    TDateTimeField(TComponent* owner, TFieldType type);
    Variant Coerce(const Variant& value) const override;
    QString GetText(bool displayText) const override;
    virtual QString defaultText(TDateTime value) const;
};
