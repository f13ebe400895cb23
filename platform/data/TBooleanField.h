/*
 * Declares a field for one truth value that can be read as a boolean or as text and set from text;
 * its two words start as True and False while m_displayValues starts empty.
 */
#pragma once
// True or false; DisplayValues "Yes;No" gives the two texts (default "True;False").
#include "data/TField.h"

class TBooleanField : public TField {
    VELMOR_CLASS(TBooleanField, TField)
    explicit TBooleanField(TComponent* owner);

    const QString& DisplayValues() const { return m_displayValues; }
    void SetDisplayValues(const QString& values);

    bool AsBoolean() const override;
    QString AsString() const override;
    void SetAsString(const QString& value) override;

protected:
    Variant Coerce(const Variant& value) const override;

private:
    QString m_displayValues;
    QString m_true = QStringLiteral("True");
    QString m_false = QStringLiteral("False");
};
