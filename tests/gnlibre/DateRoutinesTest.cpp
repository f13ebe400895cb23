// Date and calendar routines: day counts, tolerant encoding, adding to dates, month ends,
// month names and the server date format.
#include "GnLibreTestSupport.h"

#include "common/TestSupport.h"
#include "gnlibre/UGnLibre.h"
#include "rtl/Exception.h"
#include "rtl/FormatSettings.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace gnlibretest;
using G = TDtmGnLibre;

namespace {

// Checks the date routines of TDtmGnLibre, all called as static members, so no module is created.
// Most tests run a table of inputs and expected results, and dates are compared through text() so
// that a failure prints them readably. DayCountRow holds one period with its length on the
// commercial calendar, in both variants, and on the actual one. The fixture near the end is needed
// only for FechaServidor, whose mask comes from a settings file under the folder the environment
// names.
struct DayCountRow {
    TDateTime start, end;
    qint16 commercial, commercialConsol, actual;
};

TEST(DateRoutinesTest, DayCountsOnBothCalendars)
{
    // Both end days count. On the commercial calendar months have 30 days, so 31 January to 1
    // March 2023 is 60 + (1 - 30) + 1 = 32, while the actual count is 29 + 1 = 30. The two
    // commercial variants differ only in the last two rows, which both start on the last day of
    // February.
    const DayCountRow rows[] = {
        {D(2024, 1, 1), D(2024, 1, 31), 30, 30, 31},
        {D(2023, 2, 1), D(2023, 2, 28), 30, 30, 28},
        {D(2023, 1, 16), D(2023, 2, 15), 30, 30, 31},
        {D(2023, 1, 31), D(2023, 3, 1), 32, 32, 30},
        {D(2023, 3, 1), D(2024, 2, 28), 358, 358, 365},
        {D(2023, 2, 28), D(2024, 2, 28), 360, 362, 366},
        {D(2024, 2, 29), D(2025, 2, 27), 360, 361, 365},
    };
    for (const DayCountRow& r : rows) {
        SCOPED_TRACE((text(r.start) + QStringLiteral(" .. ") + text(r.end)).toStdString());
        EXPECT_EQ(G::DiasEntre(r.start, r.end, QStringLiteral("C")), r.commercial);
        EXPECT_EQ(G::DiasEntreConsol(r.start, r.end, QStringLiteral("C")), r.commercialConsol);
        EXPECT_EQ(G::DiasEntre(r.start, r.end, QStringLiteral("A")), r.actual);
        EXPECT_EQ(G::DiasEntreConsol(r.start, r.end, QStringLiteral("A")), r.actual);
        // The actual count of DiasEntre does not care about the order.
        EXPECT_EQ(G::DiasEntre(r.end, r.start, QStringLiteral("A")), r.actual);
    }
}

TEST(DateRoutinesTest, DayCountCalendarLetterAndSignedForms)
{
    const TDateTime a = D(2024, 1, 1), b = D(2024, 1, 31);
    EXPECT_EQ(G::DiasEntre(a, b, QStringLiteral("Comercial")), 30);   // first character only
    EXPECT_EQ(G::DiasEntre(a, b, QStringLiteral("Actual")), 31);
    // The letter must be a capital; lower case, an unknown letter and an empty text give 0 and no
    // error.
    for (const QString& other : {QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("X"), QString()}) {
        EXPECT_EQ(G::DiasEntre(a, b, other), 0) << other.toStdString();
        EXPECT_EQ(G::DiasEntreConsol(a, b, other), 0) << other.toStdString();
    }
    // With the dates reversed the end day is still added: -30 + 1 = -29.
    EXPECT_EQ(G::DiasEntreConsol(D(2024, 1, 31), D(2024, 1, 1), QStringLiteral("A")), -29);
    // On the commercial calendar the 31st is taken as the 30th: (1 - 30) + 1 = -28.
    EXPECT_EQ(G::DiasEntre(D(2024, 1, 31), D(2024, 1, 1), QStringLiteral("C")), -28);
    // Partial days: DiasEntre drops them, the consolidation form counts the time of day.
    EXPECT_EQ(G::DiasEntre(DT(2024, 1, 1, 18, 0), DT(2024, 1, 3, 6, 0), QStringLiteral("A")), 2);
    // This period lasts two and a half days and gives 3. The one above lasts one and a half, of
    // which one whole day is kept, plus one for the end day: 2.
    EXPECT_EQ(G::DiasEntreConsol(DT(2024, 1, 1, 6, 0), DT(2024, 1, 3, 18, 0), QStringLiteral("A")), 3);
}

TEST(DateRoutinesTest, TolerantEncoding)
{
    struct Row { qint16 y, m, d; TDateTime expected; };
    // A month outside 1 to 12 carries into the year, and then the day is cut to the month's
    // length. Month 14 of 2023 is February 2024, so day 31 becomes 29. Month 0 of 2024 is December
    // 2023, and -13 is November 2022.
    const Row rows[] = {
        {2023, 14, 31, D(2024, 2, 29)}, {2024, 0, 15, D(2023, 12, 15)}, {2024, -13, 10, D(2022, 11, 10)},
        {2024, 25, 1, D(2026, 1, 1)},   {2023, 4, 31, D(2023, 4, 30)},  {2100, 2, 30, D(2100, 2, 28)},
        {2024, 2, 31, D(2024, 2, 29)},  {2024, -1, 5, D(2023, 11, 5)},  {2023, 13, 1, D(2024, 1, 1)},
    };
    for (const Row& r : rows)
        EXPECT_EQ(text(G::EncodeDateC(r.y, r.m, r.d)), text(r.expected)) << r.y << '-' << r.m << '-' << r.d;
    // What the month-end rule leaves alone reaches the platform's encoding.
    for (qint16 day : {qint16(0), qint16(-1), qint16(32)})
        EXPECT_THROW(G::EncodeDateC(2024, 1, day), EConvertError) << day;
    // Years above 9999 lie outside what the platform can encode.
    EXPECT_THROW(G::EncodeDateC(10000, 1, 1), EConvertError);
}

TEST(DateRoutinesTest, LeapYears)
{
    // Centuries are leap years only when divisible by 400: 2000 and 1600 are, 1900 and 2100 below
    // are not.
    for (quint16 y : {2024, 2000, 1600})
        EXPECT_TRUE(G::EsBisiesto(y)) << y;
    for (quint16 y : {2023, 1900, 2100})
        EXPECT_FALSE(G::EsBisiesto(y)) << y;
}

TEST(DateRoutinesTest, AddingToDates)
{
    struct Row { qint16 n; char unit; TDateTime date; bool plusOne; TDateTime expected; };
    // Units are accepted in either case, with both 'A' and 'y' standing for years. In the second
    // row 31 January plus one day is 1 February, and a month later 1 March. In the last row, 14
    // months back from January 2024 is November 2022.
    const Row rows[] = {
        {1, 'm', DT(2024, 1, 31, 10, 30), false, D(2024, 2, 29)},      // the month end clamps, time dropped
        {1, 'm', DT(2024, 1, 31, 10, 30), true, D(2024, 3, 1)},        // the day is added first
        {-1, 'A', D(2024, 2, 29), false, D(2023, 2, 28)},
        {1, 'y', D(2024, 5, 6), false, D(2025, 5, 6)},
        {2, 's', DT(2024, 3, 1, 8, 0), false, DT(2024, 3, 15, 8, 0)},  // weeks keep the time
        {-3, 'D', DT(2024, 3, 1, 8, 0), false, DT(2024, 2, 27, 8, 0)},
        {-14, 'M', D(2024, 1, 15), false, D(2022, 11, 15)},
    };
    for (const Row& r : rows)
        EXPECT_EQ(text(G::SumaAFecha(r.n, QLatin1Char(r.unit), r.date, r.plusOne)), text(r.expected))
            << r.n << r.unit << (r.plusOne ? " +1" : "");
    for (char unit : {'X', '1', ' '}) {
        try {
            G::SumaAFecha(1, QLatin1Char(unit), D(2024, 1, 1), false);
            // ADD_FAILURE records the failure without leaving the test, so the remaining units are
            // still tried.
            ADD_FAILURE() << "no error for " << unit;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Unidad de Tiempo inválida para la función SumaAFecha"));
        }
    }
    // A year the platform rejects after the arithmetic.
    EXPECT_THROW(G::SumaAFecha(9000, QLatin1Char('A'), D(2024, 1, 1), false), EConvertError);
}

TEST(DateRoutinesTest, AddingOnTheCommercialCalendar)
{
    const TDateTime jan30 = D(2023, 1, 30);
    // 30 January plus one day is the 31st, which the commercial calendar does not have, so the
    // result moves on to 1 February.
    EXPECT_EQ(text(G::SumaAFechaComerc(1, QLatin1Char('D'), jan30, false, QLatin1Char('C'))), text(D(2023, 2, 1)));
    EXPECT_EQ(text(G::SumaAFechaComerc(1, QLatin1Char('d'), jan30, false, QLatin1Char('C'))), text(D(2023, 2, 1)));
    // The calendar letter is compared exactly, unlike the unit: a small 'c' gives the unadjusted
    // 31 January, just as 'A' does.
    EXPECT_EQ(text(G::SumaAFechaComerc(1, QLatin1Char('D'), jan30, false, QLatin1Char('c'))), text(D(2023, 1, 31)));
    EXPECT_EQ(text(G::SumaAFechaComerc(1, QLatin1Char('D'), jan30, false, QLatin1Char('A'))), text(D(2023, 1, 31)));
    // Five days back lands on the 25th, which needs no adjustment.
    EXPECT_EQ(text(G::SumaAFechaComerc(-5, QLatin1Char('D'), jan30, false, QLatin1Char('C'))), text(D(2023, 1, 25)));
    // The start day counts when it is a 31st; the time of day stays.
    EXPECT_EQ(text(G::SumaAFechaComerc(0, QLatin1Char('D'), DT(2023, 1, 30, 9, 0), true, QLatin1Char('C'))),
              text(DT(2023, 2, 1, 9, 0)));
    // Months and weeks are never adjusted.
    EXPECT_EQ(text(G::SumaAFechaComerc(1, QLatin1Char('S'), jan30, false, QLatin1Char('C'))), text(D(2023, 2, 6)));
    // 30 February does not exist; the result is cut to the month end by the ordinary month rule,
    // not by the commercial one.
    EXPECT_EQ(text(G::SumaAFechaComerc(1, QLatin1Char('M'), jan30, false, QLatin1Char('C'))), text(D(2023, 2, 28)));
    try {
        G::SumaAFechaComerc(1, QLatin1Char('Q'), jan30, false, QLatin1Char('C'));
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // The text names SumaAFecha although SumaAFechaComerc was called: both report an unknown
        // unit in the same words.
        EXPECT_EQ(e.Message(), QStringLiteral("Unidad de Tiempo inválida para la función SumaAFecha"));
    }
}

TEST(DateRoutinesTest, FirstAndLastDays)
{
    // The input carries a time of day, while the expected first and last days are plain dates at
    // midnight.
    const TDateTime d = DT(2024, 2, 15, 13, 45);
    EXPECT_EQ(text(G::EneroPrimero(d)), text(D(2024, 1, 1)));
    EXPECT_EQ(text(G::DiciembreUltimo(d)), text(D(2024, 12, 31)));
    EXPECT_EQ(text(G::PrimerDiaDelMes(d)), text(D(2024, 2, 1)));
    EXPECT_EQ(text(G::UltimoDiaDelMes(d)), text(D(2024, 2, 29)));
    EXPECT_EQ(text(G::UltimoDiaDelMes(DT(2023, 1, 31, 18, 0))), text(D(2023, 1, 31)));
    // A date already at the end of December must stay there and not run into the next year.
    EXPECT_EQ(text(G::UltimoDiaDelMes(D(2023, 12, 31))), text(D(2023, 12, 31)));
    EXPECT_EQ(G::Year(d), 2024);
    EXPECT_EQ(G::Month(d), 2);
    EXPECT_EQ(G::Day(d), 15);
}

TEST(DateRoutinesTest, CommercialMonthEnds)
{
    struct Row { quint16 y, m, d, inic, full; };
    // Both routines turn a 31st into 30. Only ValidarLimFecCalCom also raises the last day of
    // February to 30: the 28th in 2023 and the 29th in 2024, but not 28 February 2024, which is
    // not the last day.
    const Row rows[] = {
        {2023, 1, 31, 30, 30}, {2023, 2, 28, 28, 30}, {2024, 2, 28, 28, 28},
        {2024, 2, 29, 29, 30}, {2023, 4, 30, 30, 30}, {2023, 3, 15, 15, 15},
    };
    for (const Row& r : rows) {
        // The routines take their arguments by reference and change them, so they work on copies.
        quint16 y = r.y, m = r.m, d = r.d;
        G::ValidarLimFecCalComInic(y, m, d);
        EXPECT_EQ(d, r.inic) << r.y << '-' << r.m << '-' << r.d;
        // The first call may have changed the day; without this reset the second routine would be
        // given an already adjusted one.
        d = r.d;
        G::ValidarLimFecCalCom(y, m, d);
        EXPECT_EQ(d, r.full) << r.y << '-' << r.m << '-' << r.d;
        EXPECT_EQ(y, r.y);
        EXPECT_EQ(m, r.m);
    }
}

TEST(DateRoutinesTest, MonthNames)
{
    // Only a capital 'C' asks for the full name; the other letters tried here give the first three
    // letters.
    EXPECT_EQ(G::NombreMes(9, QLatin1Char('C')), QStringLiteral("SEPTIEMBRE"));
    EXPECT_EQ(G::NombreMes(9, QLatin1Char('c')), QStringLiteral("SEP"));
    EXPECT_EQ(G::NombreMes(1, QLatin1Char('C')), QStringLiteral("ENERO"));
    EXPECT_EQ(G::NombreMes(12, QLatin1Char('X')), QStringLiteral("DIC"));
    EXPECT_EQ(G::NombreMes(8, QLatin1Char('L')), QStringLiteral("AGO"));
    // A month outside 1 to 12 gives an empty text and no error.
    for (qint16 m : {qint16(0), qint16(13), qint16(-1)})
        EXPECT_EQ(G::NombreMes(m, QLatin1Char('C')), QString()) << m;
}

TEST(DateRoutinesTest, FormattingLowersTheMask)
{
    // The time is 14:07 and the month March, so the 03 in the results shows that mm was read as
    // the month and not as the minutes.
    const TDateTime d = DT(2024, 3, 5, 14, 7);
    EXPECT_EQ(G::FormatearFecha(d, QStringLiteral("DD/MM/YYYY")), QStringLiteral("05/03/2024"));
    EXPECT_EQ(G::FormatearFecha(d, QStringLiteral("dd/mm/yyyy")), QStringLiteral("05/03/2024"));
    // Literal text comes out lowered too.
    EXPECT_EQ(G::FormatearFecha(d, QStringLiteral("YYYY'A'")), QStringLiteral("2024a"));
}

// The settings file lives under the C: drive folder that VELMOR_DRIVE_C names.
class ServerDateFormatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = qgetenv("VELMOR_DRIVE_C");
        // Kept apart from the value because an unset variable and an empty one read the same
        // through qgetenv.
        m_hadDrive = qEnvironmentVariableIsSet("VELMOR_DRIVE_C");
        m_drive = testDir();
        qputenv("VELMOR_DRIVE_C", m_drive.toLocal8Bit());
    }
    // An unset variable is removed again rather than left empty, since the two are different
    // states for code that asks whether it is set.
    void TearDown() override
    {
        if (m_hadDrive)
            qputenv("VELMOR_DRIVE_C", m_saved);
        else
            qunsetenv("VELMOR_DRIVE_C");
    }
    // Replaces the whole file at each call, so a test can go through several contents in turn.
    void writeIni(const QByteArray& content)
    {
        QDir(m_drive).mkpath(QStringLiteral("Velmor/Version"));
        QFile f(m_drive + QStringLiteral("/Velmor/Version/textos.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    QString m_drive;
    QByteArray m_saved;
    bool m_hadDrive = false;
};

TEST_F(ServerDateFormatTest, UsesTheConfiguredMaskUnchanged)
{
    // The quoted capital H must survive, whereas FormatearFecha would have lowered it. The mask is
    // also found behind another section.
    writeIni("[GRILLA]\r\nColorFilaA=clWhite\r\n[FormatoFechaServidor]\r\nFormato=yyyy-mm-dd 'H'hh\r\n");
    EXPECT_EQ(G::FechaServidor(DT(2024, 3, 5, 14, 7)), QStringLiteral("2024-03-05 H14"));
}

TEST_F(ServerDateFormatTest, MissingOrEmptyMaskIsAnError)
{
    // Three contents for the four rounds below: an empty file, the key under a different section,
    // and the right section with an empty value.
    const QByteArray cases[] = {QByteArray(), "[Otra]\r\nFormato=yyyy\r\n", "[FormatoFechaServidor]\r\nFormato=\r\n"};
    // Round 0 has to come first, because once a round has written the file it stays there.
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            writeIni(cases[i - 1]);   // i == 0: no file at all
        try {
            G::FechaServidor(D(2024, 1, 1));
            ADD_FAILURE() << "no error in case " << i;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("No se ha configurado un formato para fecha de servidor"));
        }
    }
}

} // namespace
