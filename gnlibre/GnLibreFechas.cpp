// Date, calendar, time and stopwatch routines of TDtmGnLibre.
#include "gnlibre/UGnLibre.h"

#include "rtl/DateTime.h"
#include "rtl/Exception.h"
#include "rtl/FormatDateTime.h"
#include "rtl/SysUtils.h"
#include "rtl/TIniFile.h"

#include <cmath>

namespace {

// Does date arithmetic on TDateTime values, where whole days are the integer part and the time of
// day is the fraction. Month and year sums split a date into parts and rebuild it through
// EncodeDateC, which brings the month back into range and clips the day to the month's length. Day
// counts come in a calendar kind, letter A, and a 360-day commercial kind, letter C. The
// stopwatches share one table for the process, so a slot started through one module object is seen
// by another.
const QString kUnidadInvalida = QStringLiteral("Unidad de Tiempo inválida para la función SumaAFecha");

// Only a-z change, as the suite's letter codes do.
QChar upperAscii(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 32) : c;
}

struct Parts {
    quint16 year = 0, month = 0, day = 0;
};

Parts decode(TDateTime value)
{
    Parts p;
    DecodeDate(value, p.year, p.month, p.day);
    return p;
}

// The start times, one table for the process; zero until a slot is started.
std::array<TDateTime, 5> gDtCronometros{};

// Slots are numbered 1 to 5. The reference lets Cronometro store a start time straight into the
// table, and the range check has to precede the index, which 0 or 6 would take outside the array.
TDateTime& slot(quint8 number)
{
    if (number < 1 || number > gDtCronometros.size())
        throw Exception(QStringLiteral("Cronómetro %1 inválido para la función Cronometro").arg(number));
    return gDtCronometros[number - 1];
}

} // namespace

quint16 TDtmGnLibre::Year(TDateTime pTDFecha) { return decode(pTDFecha).year; }
quint16 TDtmGnLibre::Month(TDateTime pTDFecha) { return decode(pTDFecha).month; }
quint16 TDtmGnLibre::Day(TDateTime pTDFecha) { return decode(pTDFecha).day; }

TDateTime TDtmGnLibre::EneroPrimero(TDateTime pDTFecha)
{
    return EncodeDate(decode(pDTFecha).year, 1, 1);
}

TDateTime TDtmGnLibre::DiciembreUltimo(TDateTime pDTFecha)
{
    return EncodeDate(decode(pDTFecha).year, 12, 31);
}

TDateTime TDtmGnLibre::PrimerDiaDelMes(TDateTime pDTFecha)
{
    const Parts p = decode(pDTFecha);
    return EncodeDate(p.year, p.month, 1);
}

// Moves to the next month, takes its first day and steps back one: 31 January 2023 goes to 28
// February, 1 February and back to 31 January. December passes through month 13, which EncodeDateC
// turns into January of the next year.
TDateTime TDtmGnLibre::UltimoDiaDelMes(TDateTime pDTFecha)
{
    return PrimerDiaDelMes(SumaAFecha(1, QLatin1Char('m'), pDTFecha, false)) - 1;
}

bool TDtmGnLibre::EsBisiesto(quint16 Year)
{
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

TDateTime TDtmGnLibre::EncodeDateC(qint16 pSmAno, qint16 pSmMes, qint16 pSmDia)
{
    qint16 year = pSmAno, month = pSmMes, day = pSmDia;
    // Zero steps back like a negative month: month 0 of 2024 becomes December 2023, while month 14
    // of 2023 becomes February 2024.
    const qint16 step = month == 0 ? -1 : (month > 0 ? 1 : -1);
    while (month < 1 || month > 12) {
        year = qint16(year + step);
        month = qint16(month - 12 * step);
    }
    // Clips the days a shorter month lacks, so 31 January plus one month ends on 28 or 29
    // February. Other values, such as day 0 or 32, reach EncodeDate unchanged.
    if (month == 2 && day >= 29 && day <= 31)
        day = EsBisiesto(quint16(year)) ? 29 : 28;
    else if ((month == 4 || month == 6 || month == 9 || month == 11) && day == 31)
        day = 30;
    return EncodeDate(year, month, day);
}

// Years (A or Y) and months (M) are rebuilt from their parts and lose the time of day; days (D)
// and weeks (S) are added to the value and keep it. The adjustment day goes in first, so it can
// change the month the count starts from.
TDateTime TDtmGnLibre::SumaAFecha(qint16 pSmCantidad, QChar pChUnidad, TDateTime pTDFecha, bool pBoAjusteUnDia)
{
    const TDateTime start = pBoAjusteUnDia ? pTDFecha + 1 : pTDFecha;
    const QChar unit = upperAscii(pChUnidad);
    if (unit == QLatin1Char('A') || unit == QLatin1Char('Y')) {
        const Parts p = decode(start);
        return EncodeDateC(qint16(p.year + pSmCantidad), qint16(p.month), qint16(p.day));
    }
    if (unit == QLatin1Char('M')) {
        const Parts p = decode(start);
        return EncodeDateC(qint16(p.year), qint16(p.month + pSmCantidad), qint16(p.day));
    }
    if (unit == QLatin1Char('D'))
        return start + pSmCantidad;
    if (unit == QLatin1Char('S'))
        return start + 7 * pSmCantidad;
    throw Exception(kUnidadInvalida);
}

TDateTime TDtmGnLibre::SumaAFechaComerc(qint16 pSmCantidad, QChar pChUnidad, TDateTime pTDFecha,
                                        bool pBoAjusteUnDia, QChar pChTipoCalen)
{
    // The unit ignores case, but the calendar letter must be a capital C. Other combinations pass
    // the original date on, because SumaAFecha adds the adjustment day itself.
    if (upperAscii(pChUnidad) != QLatin1Char('D') || pChTipoCalen != QLatin1Char('C'))
        return SumaAFecha(pSmCantidad, pChUnidad, pTDFecha, pBoAjusteUnDia);
    const TDateTime start = pBoAjusteUnDia ? pTDFecha + 1 : pTDFecha;
    // Every 31st met on the way (the start included) is a day the commercial month lacks.
    qint16 skipped = 0;
    // From 30 January with a count of 3 the loop visits 30 and 31 January and 1 and 2 February,
    // meets one 31st and so the result is 3 February.
    for (TDateTime x = start; x <= start + pSmCantidad; x += 1) {
        if (decode(x).day == 31)
            skipped = qint16(skipped + 1);
    }
    return start + pSmCantidad + skipped;
}

void TDtmGnLibre::ValidarLimFecCalComInic(quint16&, quint16&, quint16& pWoDay)
{
    if (pWoDay == 31)
        pWoDay = 30;
}

// Makes a month end day 30: 28 February 2023 becomes 30, but 28 February 2024 stays 28 because
// that month ends on the 29th.
void TDtmGnLibre::ValidarLimFecCalCom(quint16& pWoYear, quint16& pWoMonth, quint16& pWoDay)
{
    if (pWoMonth == 2) {
        if (pWoDay == (EsBisiesto(pWoYear) ? 29 : 28))
            pWoDay = 30;
    } else if (pWoDay == 31) {
        pWoDay = 30;
    }
}

namespace {

// The commercial count shared by DiasEntre and DiasEntreConsol; consol decides how the start's
// month end is read.
qint16 diasComerciales(TDateTime ini, TDateTime fin, bool consol)
{
    Parts s = decode(ini);
    Parts e = decode(fin);
    const auto formula = [&] {
        return 360 * (int(e.year) - int(s.year)) + 30 * (int(e.month) - int(s.month)) + (int(e.day) - int(s.day));
    };
    const auto validarInicio = [&] {
        if (consol)
            TDtmGnLibre::ValidarLimFecCalComInic(s.year, s.month, s.day);
        else
            TDtmGnLibre::ValidarLimFecCalCom(s.year, s.month, s.day);
    };
    // The exact comparisons let only dates at midnight into the February case.
    if (s.month == 2 && e.month == 2 && ini == TDtmGnLibre::UltimoDiaDelMes(ini)
        && fin + 1 == TDtmGnLibre::UltimoDiaDelMes(fin)) {
        // The end is one day short of February's end, so the extra day goes in before the
        // month-end rule and is not added to the result. Without consol, 28 February 2023 to 28
        // February 2024 turns both days into 30 and gives 360.
        e.day = quint16(e.day + 1);
        validarInicio();
        TDtmGnLibre::ValidarLimFecCalCom(e.year, e.month, e.day);
        return qint16(formula());
    }
    if (consol || s.month != 2)
        validarInicio();
    TDtmGnLibre::ValidarLimFecCalCom(e.year, e.month, e.day);
    // Both ends count: 15 January to 31 March 2023 gives 60 + 15 + 1 = 76, the 31st having become
    // 30.
    return qint16(formula() + 1);
}

// Whole milliseconds of a date-time, the time rounded to the millisecond as the platform reads it.
qint64 milliseconds(TDateTime value)
{
    return qint64(std::llround(static_cast<long double>(value) * 86400000.0L));
}

} // namespace

qint16 TDtmGnLibre::DiasEntre(TDateTime pDTFechaIni, TDateTime pDTFechaFin, const QString& pStTipoDeCalentario)
{
    const QChar kind = pStTipoDeCalentario.isEmpty() ? QChar() : pStTipoDeCalentario.front();
    if (kind == QLatin1Char('A')) {
        // The absolute span makes the order of the dates irrelevant for kind A. Full 24-hour
        // stretches count, plus one, so 42 hours give 2.
        const qint64 span = std::llabs(milliseconds(pDTFechaFin) - milliseconds(pDTFechaIni));
        return qint16(span / 86400000 + 1);
    }
    if (kind == QLatin1Char('C'))
        return diasComerciales(pDTFechaIni, pDTFechaFin, false);
    return 0;
}

qint16 TDtmGnLibre::DiasEntreConsol(TDateTime pDTFechaIni, TDateTime pDTFechaFin, const QString& pStTipoDeCalentario)
{
    const QChar kind = pStTipoDeCalentario.isEmpty() ? QChar() : pStTipoDeCalentario.front();
    if (kind == QLatin1Char('A'))
        return qint16(std::trunc(pDTFechaFin - pDTFechaIni + 1));
    // Keeps the sign, unlike DiasEntre: 1 to 3 January gives 3, but 3 to 1 January gives -1.
    if (kind == QLatin1Char('C'))
        return diasComerciales(pDTFechaIni, pDTFechaFin, true);
    return 0;
}

QString TDtmGnLibre::NombreMes(qint16 pSmMes, QChar pChTipo)
{
    static const char* const kLargos[12] = {"ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO",
                                            "AGOSTO", "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    static const char* const kCortos[12] = {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN",
                                            "JUL", "AGO", "SEP", "OCT", "NOV", "DIC"};
    if (pSmMes < 1 || pSmMes > 12)
        return QString();
    return QString::fromLatin1(pChTipo == QLatin1Char('C') ? kLargos[pSmMes - 1] : kCortos[pSmMes - 1]);
}

QString TDtmGnLibre::FormatearFecha(TDateTime pTDFecha, const QString& pStFormato)
{
    return FormatDateTime(LowerCase(pStFormato), pTDFecha);
}

QString TDtmGnLibre::FechaServidor(TDateTime pDTFecha)
{
    const TIniFile ini(QStringLiteral("C:\\Velmor\\Version\\Textos.ini"));
    const QString mask = ini.ReadString(QStringLiteral("FormatoFechaServidor"), QStringLiteral("Formato"), QString());
    if (mask.isEmpty())
        throw Exception(QStringLiteral("No se ha configurado un formato para fecha de servidor"));
    return FormatDateTime(mask, pDTFecha);
}

TDateTime TDtmGnLibre::Cronometro(quint8 pByCronometro, QChar pChAccion)
{
    if (pChAccion == QLatin1Char('I')) {
        TDateTime& start = slot(pByCronometro);
        start = Now();
        return start;
    }
    if (pChAccion == QLatin1Char('R')) {
        // A copy, so reading leaves the slot running and can be repeated. The difference is a
        // fraction of a day: 0.5 is twelve hours.
        const TDateTime start = slot(pByCronometro);
        return Now() - start;
    }
    throw Exception(QStringLiteral("Accion inválida para la función Cronometro"));
}

void TDtmGnLibre::IniciarCronometro(quint8 pByCronometro)
{
    Cronometro(pByCronometro, QLatin1Char('I'));
}

TDateTime TDtmGnLibre::GetTiempoCronometro(quint8 pByCronometro)
{
    return Cronometro(pByCronometro, QLatin1Char('R'));
}

TDateTime TDtmGnLibre::SumaATiempo(qint16 pSmCantidad, QChar pChUnidad, TDateTime pTDTiempo)
{
    quint16 hour, minute, second, msec;
    DecodeTime(pTDTiempo, hour, minute, second, msec);
    switch (upperAscii(pChUnidad).unicode()) {
    case 'H': hour = quint16(hour + pSmCantidad); break;
    case 'M': minute = quint16(minute + pSmCantidad); break;
    case 'S': second = quint16(second + pSmCantidad); break;
    case 'L': msec = quint16(msec + pSmCantidad); break;
    default: break;
    }
    // A negative count wraps in the 16-bit part and carries into an hour no clock has.
    second = quint16(second + msec / 1000);
    msec = quint16(msec % 1000);
    // Carries must run from the smallest unit up, since each may push the next over its limit:
    // 10:59:30 plus 45 seconds makes 75 seconds, then 60 minutes, then 11:00:15.
    minute = quint16(minute + second / 60);
    second = quint16(second % 60);
    hour = quint16(hour + minute / 60);
    minute = quint16(minute % 60);
    return EncodeTime(hour, minute, second, msec);
}

QString TDtmGnLibre::TimeEllapsed(TDateTime pDtHorInic, TDateTime pDtHorFina)
{
    const Extended product = (static_cast<Extended>(pDtHorFina) - static_cast<Extended>(pDtHorInic)) * 86400000.0L;
    qint64 rest = static_cast<qint64>(product);   // toward zero: 59:59.999 stays 59 minutes
    const qint64 days = rest / 86400000;
    rest -= days * 86400000;
    const qint64 hours = rest / 3600000;
    rest -= hours * 3600000;
    const qint64 minutes = rest / 60000;
    rest -= minutes * 60000;
    const qint64 seconds = rest / 1000;
    return QStringLiteral("%1D:%2H:%3M:%4S.").arg(days).arg(hours).arg(minutes).arg(seconds);
}
