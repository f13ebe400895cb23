#pragma once
// Text of at most Size characters (default 20); a longer value is cut to Size. With FixedChar
// the value reads blank-padded to Size, as a CHAR column.
#include "data/TField.h"

class TStringField : public TField {
    VELMOR_CLASS(TStringField, TField)
    explicit TStringField(TComponent* owner);

    bool FixedChar() const { return m_fixedChar; }
    void SetFixedChar(bool fixed);   // the type follows: ftFixedChar or ftString

    QString AsString() const override;
    void SetAsString(const QString& value) override;
    int AsInteger() const override;
    double AsFloat() const override;
    bool AsBoolean() const override;

protected:
    TStringField(TComponent* owner, TFieldType type, int size);
    Variant Coerce(const Variant& value) const override;
    QString GetText(bool displayText) const override;
    Variant readValue(const Variant&) const override { return Variant(AsString()); }

private:
    bool m_fixedChar = false;
};
