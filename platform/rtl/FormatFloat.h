#pragma once
// The platform's number mask language.
//
//   positive;negative;zero   up to three sections. The negative section prints the magnitude
//                            without a sign; an empty or missing section falls back to the first
//                            (a negative value then gets a leading '-'). A value that rounds to
//                            zero takes the zero section (or the first), never a sign.
//   0  a digit, printed even when it is a leading or trailing zero
//   #  a digit, printed only when significant
//   .  the decimal separator of the settings (printed when decimals follow); the first one only
//   ,  turns on grouping by the settings' thousands separator (printed nowhere itself)
//   E+ E- e+ e-  scientific form; '+' always shows the exponent's sign, '-' only a negative
//                one; the zeros after it (at most four) give the exponent's least digit count
//   '...' "..."  literal text; any other character is copied as it stands
//
// Rounding is half away from zero at the mask's last decimal, on the value's 18 significant
// digits (the platform's extended precision). An empty mask, and a fixed-point value of 10^18
// or more, give the general form of FloatToStr, as do NaN and infinities.
#include "rtl/FormatSettings.h"
#include "rtl/Types.h"

#include <QString>

QString FormatFloat(const QString& format, Extended value);
QString FormatFloat(const QString& format, Extended value, const TFormatSettings& settings);
// The same masks on a money value, rounded from its exact four decimals (no binary detour:
// 1.115 prints as 1.12 with "0.00", where the double 1.115 gives 1.11).
QString FormatCurr(const QString& format, Currency value);
QString FormatCurr(const QString& format, Currency value, const TFormatSettings& settings);

// Text made literal for a mask, so that a currency symbol such as "Bs." or "S/." is printed as
// written instead of its '.' being read as the decimal point: MaskLiteral(CurrencyString) +
// " #,##0.00;(#,##0.00)".
QString MaskLiteral(const QString& text);
