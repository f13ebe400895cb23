#pragma once
// A double. Currency shows the value as money when no DisplayFormat is set; Precision is the
// significant digits of the general format (15).
#include "data/TNumericField.h"

class TFloatField : public TNumericField {
    VELMOR_CLASS(TFloatField, TNumericField)
    explicit TFloatField(TComponent* owner);

    bool Currency() const { return m_currency; }
    void SetCurrency(bool currency) { m_currency = currency; }
    int Precision() const { return m_precision; }
    void SetPrecision(int precision) { m_precision = precision; }

    double AsFloat() const override;
    QString AsString() const override;
    void SetAsString(const QString& value) override;

protected:
    TFloatField(TComponent* owner, TFieldType type);
    Variant Coerce(const Variant& value) const override;
    QString GetText(bool displayText) const override;

private:
    bool m_currency = false;
    int m_precision = 15;
};
