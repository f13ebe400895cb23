#pragma once
// Base of the number fields: DisplayFormat and EditFormat are float masks ("#,##0.00").
#include "data/TField.h"

class TNumericField : public TField {
    VELMOR_CLASS(TNumericField, TField)

protected:
    using TField::TField;
    QString GetText(bool displayText) const override;
};
