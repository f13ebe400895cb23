// Stopwatches, adding to a time of day, and the elapsed-time text.
#include "GnLibreTestSupport.h"

#include "gnlibre/UGnLibre.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

using namespace gnlibretest;
using G = TDtmGnLibre;

namespace {

TEST(TimeRoutinesTest, StopwatchMeasuresFromItsStart)
{
    const TDateTime before = Now();
    const TDateTime start = G::Cronometro(2, QLatin1Char('I'));
    EXPECT_GE(start, before);
    EXPECT_LE(start, Now());

    const TDateTime beforeRead = Now();
    const TDateTime elapsed = G::GetTiempoCronometro(2);
    const TDateTime afterRead = Now();
    EXPECT_GE(elapsed, beforeRead - start);
    EXPECT_LE(elapsed, afterRead - start);
    EXPECT_LT(elapsed, 1.0);   // a span, not a date

    // Reading leaves the slot alone; starting again replaces it.
    EXPECT_GE(G::GetTiempoCronometro(2), elapsed);
    G::IniciarCronometro(2);
    EXPECT_LE(G::GetTiempoCronometro(2), Now() - start);
}

TEST(TimeRoutinesTest, StopwatchNeverStartedReadsTheCurrentDateTime)
{
    const TDateTime before = Now();
    const TDateTime reading = G::Cronometro(3, QLatin1Char('R'));
    EXPECT_GE(reading, before);
    EXPECT_LE(reading, Now());
}

TEST(TimeRoutinesTest, StopwatchRejectsOtherActionsAndSlots)
{
    G::IniciarCronometro(1);
    const TDateTime kept = G::Cronometro(1, QLatin1Char('R'));
    for (char action : {'i', 'r', 'X'}) {
        try {
            G::Cronometro(1, QLatin1Char(action));
            ADD_FAILURE() << "no error for " << action;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Accion inválida para la función Cronometro"));
        }
    }
    EXPECT_GE(G::Cronometro(1, QLatin1Char('R')), kept);   // the slot was not restarted
    for (quint8 number : {quint8(0), quint8(6)}) {
        try {
            G::IniciarCronometro(number);
            ADD_FAILURE() << "no error for slot " << int(number);
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Cronómetro %1 inválido para la función Cronometro").arg(number));
        }
    }
}

TEST(TimeRoutinesTest, AddingToATimeOfDay)
{
    struct Row { qint16 n; char unit; TDateTime time; TDateTime expected; };
    const Row rows[] = {
        {90, 'M', T(10, 45), T(12, 15)},
        {1500, 'L', T(10, 0, 59, 800), T(10, 1, 1, 300)},
        {5, 'X', DT(2024, 3, 1, 10, 0), T(10, 0)},              // no unit: only the date goes
        {-20, 'm', T(10, 30), T(10, 10)},
        {2, 'h', DT(2024, 3, 1, 21, 15), T(23, 15)},
        {3661, 'S', T(0, 0), T(1, 1, 1)},
    };
    for (const Row& r : rows) {
        const TDateTime result = G::SumaATiempo(r.n, QLatin1Char(r.unit), r.time);
        EXPECT_EQ(text(result), text(r.expected)) << r.n << r.unit;
        EXPECT_LT(result, 1.0);   // date part zero
    }
    // 24 hours or more, and a negative count larger than its own field, are no time of day.
    EXPECT_THROW(G::SumaATiempo(45, QLatin1Char('M'), T(23, 30)), EConvertError);
    EXPECT_THROW(G::SumaATiempo(-20, QLatin1Char('M'), T(10, 10)), EConvertError);
}

TEST(TimeRoutinesTest, ElapsedTextTruncates)
{
    struct Row { TDateTime from, to; const char* expected; };
    const Row rows[] = {
        {0, 1.5, "1D:12H:0M:0S."},
        {0, 0.75, "0D:18H:0M:0S."},
        {T(8, 0), T(9, 5, 30), "0D:1H:5M:30S."},
        {T(8, 0), T(8, 0, 1, 999), "0D:0H:0M:1S."},
        // The extended product falls a hair below an hour: never rounded up.
        {45000, 45000 + T(1, 0), "0D:0H:59M:59S."},
        {1.5, 0, "-1D:-12H:0M:0S."},
        {T(9, 5, 30), T(8, 0), "0D:-1H:-5M:-30S."},
    };
    for (const Row& r : rows)
        EXPECT_EQ(G::TimeEllapsed(r.from, r.to), QString::fromLatin1(r.expected)) << r.expected;
}

} // namespace
