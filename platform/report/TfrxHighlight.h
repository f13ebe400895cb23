#pragma once
// A memo's highlight: while Condition holds for the record being printed, the memo's
// background is filled with Color. The font stays the memo's.
#include "vcl/Graphics.h"
#include "vcl/TPersistent.h"

class TfrxHighlight : public TPersistent {
    VELMOR_CLASS(TfrxHighlight, TPersistent)
    TfrxHighlight() = default;

    // An expression such as "(<LINE> MOD 2)<>0"; empty: never.
    const QString& Condition() const { return m_condition; }
    void SetCondition(const QString& c) { m_condition = c; }
    TColor Color() const { return m_color; }
    void SetColor(TColor c) { m_color = c; }

private:
    QString m_condition;
    TColor m_color = clNone;
};
