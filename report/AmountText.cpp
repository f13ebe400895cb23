#include "report/AmountText.h"

#include "rtl/FormatFloat.h"
#include "rtl/FormatSettings.h"

QString AmountText(Extended value)
{
    // Built on each call: the currency symbol is read where the amount is printed.
    const QString mask = MaskLiteral(FormatSettings().CurrencyString) + QStringLiteral(" #,##0.00;(#,##0.00)");
    return FormatFloat(mask, value);
}
