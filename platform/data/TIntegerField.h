#pragma once
// A 32-bit integer; subclasses narrow the range (values outside raise EDatabaseError
// "%d is not a valid value for field '%s'. The allowed range is %d to %d").
#include "data/TNumericField.h"

class TIntegerField : public TNumericField {
    VELMOR_CLASS(TIntegerField, TNumericField)
    explicit TIntegerField(TComponent* owner);

    qint64 MinValue() const { return m_min; }
    qint64 MaxValue() const { return m_max; }

    int AsInteger() const override;
    void SetAsInteger(int value) override;
    QString AsString() const override;
    void SetAsString(const QString& value) override;

protected:
    TIntegerField(TComponent* owner, TFieldType type, qint64 min, qint64 max);
    Variant Coerce(const Variant& value) const override;
    virtual Variant make(qint64 value) const;

private:
    qint64 m_min;
    qint64 m_max;
};
