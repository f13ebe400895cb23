#pragma once
// Starts a group: printed before the first record and whenever the condition's value changes
// from one record to the next. Its footer is the group footer at the same nesting depth below
// the data band (the outermost header pairs with the lowest footer).
#include "report/TfrxBand.h"

class TfrxGroupHeader : public TfrxBand {
    VELMOR_CLASS(TfrxGroupHeader, TfrxBand)
    explicit TfrxGroupHeader(TComponent* owner) : TfrxBand(owner, TfrxBandKind::GroupHeader) {}

    // An expression, with or without brackets: QryNmMovto."COD_CCOS".
    const QString& Condition() const { return m_condition; }
    void SetCondition(const QString& c) { m_condition = c; }

private:
    QString m_condition;
};
