#pragma once
// The amount text of the legacy layouts: the process's currency symbol (written as it stands,
// "Bs." included), a blank and the amount with thousands grouping and two decimals; a negative
// amount in parentheses with neither sign nor symbol. Separators are the process's.
#include "rtl/Types.h"

#include <QString>

QString AmountText(Extended value);
