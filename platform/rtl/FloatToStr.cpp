/*
 * Writes a long double in general form by letting snprintf round it to 15 significant digits, then
 * rebuilding the text from those digits and the decimal exponent. The overload without settings
 * uses the shared FormatSettings(), so a DecimalSeparator changed there shows in its results.
 */
#include "rtl/SysUtils.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr int kPrecision = 15;
}

QString FloatToStr(long double value)
{
    return FloatToStr(value, FormatSettings());
}

// General format: fixed notation while the integer part has at most 15 digits and the
// magnitude is at least 0.0001 (the platform's documentation says 0.00001, its conversion
// does 0.0001), scientific ("1.5E-7", "1E20", "1.23456789012346E15") otherwise.
QString FloatToStr(long double value, const TFormatSettings& settings)
{
    // NaN and infinity must leave before the parsing below, because their printed text has no
    // exponent part to find.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");

    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", kPrecision - 1, value);
    // buf: [-]d.ddddddddddddddde[+-]xx
    const bool negative = buf[0] == '-';
    const char* p = buf + (negative ? 1 : 0);
    QString digits;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += QLatin1Char(*p);
    // Read after rounding, so the rounded value picks the notation: 999999999999999.9 becomes
    // 1.00000000000000e+15 and prints as 1E15.
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString out;
    if (negative)
        out += QLatin1Char('-');
    if (exponent >= kPrecision || exponent < -4) {
        out += digits.left(1);
        if (digits.size() > 1)
            out += settings.DecimalSeparator + digits.mid(1);
        out += QLatin1Char('E') + QString::number(exponent);
    } else if (exponent < 0) {
        // For 0.00015 the digits are 15 and the exponent is -4, so three zeros go between the
        // separator and the digits.
        out += QLatin1Char('0') + QString(settings.DecimalSeparator) + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else {
        const int intDigits = exponent + 1;
        if (digits.size() <= intDigits) {
            out += digits + QString(intDigits - digits.size(), QLatin1Char('0'));
        } else {
            out += digits.left(intDigits) + settings.DecimalSeparator + digits.mid(intDigits);
        }
    }
    return out;
}
