// Number, rounding and number-text routines of TDtmGnLibre, in extended precision.
#include "gnlibre/UGnLibre.h"

#include "rtl/Exception.h"
#include "rtl/FormatFloat.h"
#include "rtl/FormatSettings.h"
#include "rtl/SysUtils.h"

#include <cmath>

namespace {

// Rounds amounts to a power of ten, a whole-number step or cents, turns numbers into text and
// back, and intersects ranges held in Variants. The rounding routines split a value into whole and
// fraction by truncating towards zero, so negative amounts take a different path from positive
// ones. FormatFloatDef relies on EsNumero to choose its value, and IntersecRangNum on
// compareVariants to order the ends. These routines keep no state in the module between calls.
Extended intPart(Extended x) { return std::trunc(x); }
Extended fracPart(Extended x) { return x - std::trunc(x); }

} // namespace

Extended TDtmGnLibre::RedondearFloat(Extended pExNumero, qint16 pSmPotenciaDiez)
{
    // The power is kept in single precision on purpose: 10^-2 is 0.00999999977648258..., so the
    // results are multiples of that value, which callers have always received.
    const float power = static_cast<float>(std::pow(10.0L, static_cast<Extended>(pSmPotenciaDiez)));
    const Extended p = power;
    const Extended q = pExNumero / p;
    // Only a positive fraction can round up: with power 0, 2.5 gives 3, while -2.7 is cut to -2.
    const Extended r = fracPart(q) >= 0.5L ? intPart(q) + 1 : intPart(q);
    return r * p;
}

Extended TDtmGnLibre::RedondearValor(Extended pNumeroARedondear, qint32 pNumeroDeRedondeo, TTipoRedondeo pTipoRedondeo)
{
    if (pNumeroDeRedondeo == 0) {
        // Zero or NaN over zero is an invalid operation, and other numbers over zero are a
        // division by zero, so callers get the exception that fits the operands.
        if (pNumeroARedondear == 0 || std::isnan(pNumeroARedondear))
            throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
        throw EZeroDivide(QStringLiteral("Floating point division by zero"));
    }
    // The quotient is narrowed to double before its fraction is tested, so the tie at 0.5 is
    // decided on the double value.
    const double q = static_cast<double>(pNumeroARedondear / pNumeroDeRedondeo);
    double value = q;
    const double frac = q - std::trunc(q);
    // With step 50, 120 gives the quotient 2.4: trNormal and trPorAbajo return 100, trPorArriba
    // 150. A whole or negative quotient skips the switch and is multiplied back as it is.
    if (frac > 0) {
        switch (pTipoRedondeo) {
        case trNormal: value = frac >= 0.5 ? std::trunc(q) + 1 : std::trunc(q); break;
        case trPorArriba: value = std::trunc(q) + 1; break;
        case trPorAbajo: value = std::trunc(q); break;
        }
    }
    // The step times the double quotient, formed and returned in extended precision.
    return static_cast<Extended>(pNumeroDeRedondeo) * static_cast<Extended>(value);
}

// Rounds to cents in two passes: the first lifts a positive rest above 0.45 cent to the next cent,
// the second rounds what remains at half a cent. 1.2347 has 23.47 cents, its rest reads 5 tenths,
// and the result is 1.24; 1.234 stays at 1.23.
Extended TDtmGnLibre::RedondearVenez(Extended pExNumero)
{
    Extended number = pExNumero;
    // The whole part must fit in 64 bits.
    const qint64 whole = static_cast<qint64>(number);
    const Extended cents = (number - whole) * 100;
    const double beyond = static_cast<double>(fracPart(cents));
    // Ties to even, as the platform's Round: a rest of exactly 0.45 cent reads 4 tenths.
    const Extended tenths = std::nearbyint(static_cast<Extended>(beyond) * 10);
    if (tenths >= 5)
        number = whole + (intPart(cents) + 1) / 100;
    const Extended y = number * 100;
    // Doubling the fraction adds one cent from 0.5 up, which also recovers a product such as
    // 123.9999 that fell just short of 124.
    return (intPart(y) + intPart(fracPart(y) * 2)) / 100;
}

Extended TDtmGnLibre::FormatearFloat(const QString& pStFormato, Extended pExNumero)
{
    // The mask decides the digits kept: "0.00" turns 2.346 into 2.35. Its output must be text that
    // StrToFloat can read back.
    return StrToFloat(FormatFloat(pStFormato, pExNumero));
}

QString TDtmGnLibre::FormatFloatDef(const QString& Format, const Variant& Value, Extended Default)
{
    if (EsNumero(Value))
        return FormatFloat(Format, Value.ToExtended());
    return FormatFloat(Format, Default);
}

QString TDtmGnLibre::FStFormatearFlotante(Extended PExValFlot)
{
    // FloatToStr writes no thousands separators, so the first comma can only be the decimal one.
    QString text = FloatToStr(PExValFlot);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0)
        text[comma] = QLatin1Char('.');
    return text;
}

QString TDtmGnLibre::FormatearNumero(Extended pExNumero, const QString& pStSeparador, qint16 pSmDecimales)
{
    const int decimals = pSmDecimales > 0 ? pSmDecimales : 0;
    // The mask rounds half away from zero and never signs a value that rounds to zero.
    TFormatSettings settings = FormatSettings();
    // Changed on a local copy, so the split below finds a point whatever the shared settings say.
    settings.DecimalSeparator = QLatin1Char('.');
    const QString mask = decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("0");
    const QString text = FormatFloat(mask, pExNumero, settings);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString integer = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    // The separator is added even without decimals: 12 with "," gives "12," for 0 decimals and
    // "12,00" for 2.
    return integer + pStSeparador
        + CorregirLongitud(qint16(decimals), fraction, QLatin1Char('D'), QLatin1Char('0'), QLatin1Char('D'));
}

bool TDtmGnLibre::EsNumero(const Variant& pVrNumero)
{
    try {
        (void)pVrNumero.ToDouble();
        return true;
    } catch (...) {
        return false;
    }
}

bool TDtmGnLibre::EsFecha(const Variant& pVrFecha)
{
    // Unlike EsNumero, which turns any exception into false, this lets exceptions other than
    // EVariantError reach the caller.
    try {
        (void)pVrFecha.ToDate();
        return true;
    } catch (const EVariantError&) {
        return false;
    }
}

namespace {

bool isNumberLike(const Variant& v)
{
    return v.IsNumeric() || v.BaseType() == varDate || v.BaseType() == varBoolean;
}

// -1, 0, 1. Empty and Null are below every value and equal to each other.
int compareVariants(const Variant& a, const Variant& b)
{
    const bool aNone = a.IsEmptyOrNull();
    const bool bNone = b.IsEmptyOrNull();
    if (aNone || bNone)
        return aNone == bNone ? 0 : (aNone ? -1 : 1);
    // Two strings compare as text, so "10" is below "9"; a string against a number is converted
    // and compared by value.
    if (a.IsString() && b.IsString()) {
        const int c = QString::compare(a.ToString(), b.ToString());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (!(isNumberLike(a) || a.IsString()) || !(isNumberLike(b) || b.IsString()))
        throw EVariantTypeCastError(QStringLiteral("Could not compare variant of type (%1) with type (%2)")
                                        .arg(Variant::TypeName(a.VarType()), Variant::TypeName(b.VarType())));
    const Extended x = a.ToExtended();
    const Extended y = b.ToExtended();
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace

TArrayVar TDtmGnLibre::IntersecRangNum(const Variant& pVrRango1Izq, const Variant& pVrRango1Der,
                                       const Variant& pVrRango2Izq, const Variant& pVrRango2Der)
{
    // The overlap runs from the greater left end to the lesser right end: 1 to 5 and 3 to 8 give 3
    // to 5. A Null left end therefore never limits the range, while a Null right end is the lowest
    // and wins.
    const Variant& left = compareVariants(pVrRango1Izq, pVrRango2Izq) > 0 ? pVrRango1Izq : pVrRango2Izq;
    const Variant& right = compareVariants(pVrRango1Der, pVrRango2Der) < 0 ? pVrRango1Der : pVrRango2Der;
    // Ranges that touch in one point still intersect; 1 to 2 and 3 to 4 give left 3 and right 2,
    // hence two Nulls.
    if (compareVariants(left, right) <= 0)
        return {left, right};
    return {Variant::Null(), Variant::Null()};
}
