/*
 * Feeds texts to the two splitters of the load arguments and checks what they leave behind.
 * SepararParametros turns its argument into the filter and puts the other words in the global list
 * gLsParametros, which palabras reads back. SepararVersionFecha writes to two output strings
 * instead. The ordinary cases are named rows of two parameterized suites, and plain tests cover
 * the replacement of the list and the length limit.
 */
#include "module/CargaModulo.h"
#include "module/SepararParametros.h"
#include "module/UPARAREP.h"
#include "rtl/TStringList.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A missing list and an empty one give the same result, so a row that expects no words does not
// tell them apart.
QStringList palabras()
{
    QStringList out;
    if (gLsParametros)
        for (int i = 0; i < gLsParametros->Count(); ++i)
            out << gLsParametros->Strings(i);
    return out;
}

struct TCasoCondicion {
    const char* nombre;
    QString condicion;
    QString filtro;
    QStringList lista;
};

class CondicionTest : public ::testing::TestWithParam<TCasoCondicion> {};

TEST_P(CondicionTest, SplitsTheEighthArgumentIntoTheFilterAndTheWordList)
{
    const TCasoCondicion& c = GetParam();
    // The splitter changes the text in place, so it works on a copy of the constant row.
    QString texto = c.condicion;
    SepararParametros(texto);
    EXPECT_EQ(texto, c.filtro);
    EXPECT_EQ(palabras(), c.lista);
}

// In the first row the closed quotes make one word, "AND COD_EMPR = 1". It is the first word
// beginning with AND in either case, so it becomes the filter; the later "and" is dropped, and x
// and y remain. A quote opens a group only at the start of a word, so a"b c" splits at the blank
// and keeps its quotes.
INSTANTIATE_TEST_SUITE_P(
    Casos, CondicionTest,
    ::testing::Values(
        TCasoCondicion{"QuotedGroupAndLowerCaseAnd", QStringLiteral("x \"AND COD_EMPR = 1\" and y"), QStringLiteral("AND COD_EMPR = 1"),
                       {QStringLiteral("x"), QStringLiteral("y")}},
        TCasoCondicion{"AndesIsAnAndWord", QStringLiteral("ANDES z"), QStringLiteral("ANDES"), {QStringLiteral("z")}},
        TCasoCondicion{"TwoPlainWords", QStringLiteral("a b"), QString(), {QStringLiteral("a"), QStringLiteral("b")}},
        TCasoCondicion{"UnclosedQuoteGivesPlainWords", QStringLiteral("\"AND x = 1"), QStringLiteral("AND"),
                       {QStringLiteral("x"), QStringLiteral("="), QStringLiteral("1")}},
        TCasoCondicion{"FirstAndWordWins", QStringLiteral("and1 b AND2"), QStringLiteral("and1"), {QStringLiteral("b")}},
        TCasoCondicion{"BlanksAroundAndBetween", QStringLiteral("   a    \"  b c  \"   d  "), QString(),
                       {QStringLiteral("a"), QStringLiteral("b c"), QStringLiteral("d")}},
        TCasoCondicion{"GroupRightAfterAWord", QStringLiteral("a\"b c\""), QString(), {QStringLiteral("a\"b"), QStringLiteral("c\"")}},
        TCasoCondicion{"EmptyGroupIsAWord", QStringLiteral("\"\" a"), QString(), {QString(), QStringLiteral("a")}},
        TCasoCondicion{"TabsBelongToTheWord", QStringLiteral("a\tb c"), QString(), {QStringLiteral("a\tb"), QStringLiteral("c")}},
        TCasoCondicion{"OnlyAndWords", QStringLiteral("AND and"), QStringLiteral("AND"), {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Condicion, EachTokenizingMakesANewList)
{
    QString primero = QStringLiteral("a b");
    SepararParametros(primero);
    const TStringList* anterior = gLsParametros.get();
    QString segundo = QStringLiteral("c");
    SepararParametros(segundo);
    EXPECT_NE(gLsParametros.get(), anterior);
    EXPECT_EQ(palabras(), QStringList{QStringLiteral("c")});
}

TEST(Condicion, ALongerTextThanSixteenBitPositionsHoldIsRefusedAndChangesNothing)
{
    QString corto = QStringLiteral("a");
    SepararParametros(corto);
    const TStringList* lista = gLsParametros.get();
    QString largo(kMaxCondicion + 1, QLatin1Char('x'));
    const QString antes = largo;
    // The length is checked before anything is written: one character too many leaves both the
    // text and the earlier list as they were.
    EXPECT_THROW(SepararParametros(largo), EConvertError);
    EXPECT_EQ(largo, antes);
    EXPECT_EQ(gLsParametros.get(), lista);

    // The blank and the z add two characters, so this text is exactly kMaxCondicion long, the
    // greatest length accepted.
    QString justo = QString(kMaxCondicion - 2, QLatin1Char('y')) + QStringLiteral(" z");
    SepararParametros(justo);
    EXPECT_EQ(palabras().size(), 2);
}

struct TCasoVersion {
    const char* nombre;
    QString argumento, version, fecha;
};

class VersionFechaTest : public ::testing::TestWithParam<TCasoVersion> {};

TEST_P(VersionFechaTest, SplitsTheNinthArgumentAtTheFirstTwoSemicolons)
{
    const TCasoVersion& c = GetParam();
    // The old values show that both outputs are written even when a part is missing: "2.1.0"
    // without a semicolon must leave the date empty, not "viejo".
    QString version = QStringLiteral("viejo"), fecha = QStringLiteral("viejo");
    SepararVersionFecha(c.argumento, version, fecha);
    EXPECT_EQ(version, c.version);
    EXPECT_EQ(fecha, c.fecha);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, VersionFechaTest,
    ::testing::Values(TCasoVersion{"VersionAndDate", QStringLiteral("2.1.0;27/12/2026 10:30:00"), QStringLiteral("2.1.0"),
                                   QStringLiteral("27/12/2026 10:30:00")},
                      TCasoVersion{"NoSemicolon", QStringLiteral("2.1.0"), QStringLiteral("2.1.0"), QString()},
                      TCasoVersion{"ThirdPartDropped", QStringLiteral("2.1.0;27/12/2026;resto"), QStringLiteral("2.1.0"),
                                   QStringLiteral("27/12/2026")},
                      TCasoVersion{"NothingAfterTheSemicolon", QStringLiteral("2.1.0;"), QStringLiteral("2.1.0"), QString()},
                      TCasoVersion{"OnlyTheDate", QStringLiteral(";27/12/2026"), QString(), QStringLiteral("27/12/2026")},
                      TCasoVersion{"Empty", QString(), QString(), QString()}),
    [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
