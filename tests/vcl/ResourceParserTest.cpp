/*
 * Checks that resource text is parsed into the expected tree and that WriteResource prints such a
 * tree in a stable layout. Value tests wrap one snippet in a minimal object and inspect the single
 * property that results. Error tests compare the whole exception message, so wording, line and
 * column are all part of the tested contract. The last test works on files in the test data
 * directory and writes there when its comparison fails; the others parse text held in the code.
 */
#include "VclTestPrint_p.h"
#include "rtl/Exception.h"
#include "vcl/ResourceParser.h"
#include "vcl/ResourceWriter.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using K = TResourceValue::Kind;

TResourceValue parseValue(const QString& valueText)
{
    const TResourceObject o = ParseResource(QStringLiteral("object A: TA\n  P = ") + valueText + QStringLiteral("\nend\n"), QStringLiteral("t"));
    EXPECT_EQ(o.properties.size(), 1u);
    return o.properties.at(0).value;
}

// A text that parses without error gives "<no error>", so the caller's comparison fails with a
// readable value. Exceptions of other types are not caught here and end the calling test.
QString parseError(const QString& text)
{
    try {
        ParseResource(text, QStringLiteral("T.dfm"));
    } catch (const EParserError& e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

// The file is opened without the Text flag, so line endings reach the comparison unchanged and a
// golden file with CRLF would not match text written with LF. A failed open records a failure but
// does not stop the test.
QString readFile(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST(ResourceParserTest, ScalarValueForms)
{
    struct Row { const char* text; K kind; qint64 integer; long double number; const char* string; };
    // Hex values stay positive in the 64-bit field: $FF00000F is 4278190095, not a negative 32-bit
    // number. Quoted pieces and # codes that touch join without a plus, so #65#$42 gives "AB",
    // while a plus also joins pieces across a line break.
    const Row rows[] = {
        {"12", K::Integer, 12, 0, nullptr},
        {"-8", K::Integer, -8, 0, nullptr},
        {"$00FF00FF", K::Integer, 0x00FF00FF, 0, nullptr},
        {"$FF00000F", K::Integer, 0xFF00000F, 0, nullptr},
        {"1.5", K::Float, 0, 1.5L, nullptr},
        {"-2.5E-3", K::Float, 0, -0.0025L, nullptr},
        {"'It''s'", K::String, 0, 0, "It's"},
        {"''", K::String, 0, 0, ""},
        {"'a'#13#10'b'", K::String, 0, 0, "a\r\nb"},
        {"#65#$42", K::String, 0, 0, "AB"},
        {"'one ' +\n    'two' + #33", K::String, 0, 0, "one two!"},
        {"'Año'", K::String, 0, 0, "Año"},
        {"clBtnFace", K::Identifier, 0, 0, "clBtnFace"},
        {"DtmNmTovex.QryNmMovto", K::Identifier, 0, 0, "DtmNmTovex.QryNmMovto"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const TResourceValue v = parseValue(QString::fromUtf8(r.text));
        EXPECT_EQ(v.kind, r.kind);
        // Only the field that belongs to the expected kind is compared; the zeros and null
        // pointers in the other columns of a row are fillers. Strings and identifiers both keep
        // their content in text and differ only in kind.
        if (r.kind == K::Integer) {
            EXPECT_EQ(v.integer, r.integer);
        } else if (r.kind == K::Float) {
            EXPECT_DOUBLE_EQ(double(v.number), double(r.number));
        } else {
            EXPECT_EQ(v.text, QString::fromUtf8(r.string));
        }
    }
}

TEST(ResourceParserTest, CompoundValueForms)
{
    const TResourceValue set = parseValue(QStringLiteral("[fsBold, fsItalic]"));
    ASSERT_EQ(set.kind, K::Set);
    ASSERT_EQ(set.elements.size(), 2u);
    EXPECT_EQ(set.elements[1].text, QStringLiteral("fsItalic"));
    EXPECT_TRUE(parseValue(QStringLiteral("[]")).elements.empty());

    // List elements are separated by white space alone, unlike set elements, which need commas.
    // The closing parenthesis may directly follow the last element.
    const TResourceValue list = parseValue(QStringLiteral("(\n    'a'\n    'b''c')"));
    ASSERT_EQ(list.kind, K::List);
    ASSERT_EQ(list.elements.size(), 2u);
    EXPECT_EQ(list.elements[1].text, QStringLiteral("b'c"));

    // Hex digits may be in either case and may be split over lines; the digits 0A1b and FF give
    // three bytes.
    const TResourceValue bin = parseValue(QStringLiteral("{\n    0A1b\n    FF}"));
    ASSERT_EQ(bin.kind, K::Binary);
    EXPECT_EQ(bin.bytes, QByteArray("\x0A\x1B\xFF", 3));

    // Each item runs to its own end, and an item without properties still counts as an element. A
    // dotted name such as Title.Caption is kept as one property name rather than split into a
    // nested object.
    const TResourceValue col = parseValue(QStringLiteral("<\n    item\n      Width = 10\n      Title.Caption = 'x'\n    end\n    item\n    end>"));
    ASSERT_EQ(col.kind, K::Collection);
    ASSERT_EQ(col.items.size(), 2u);
    EXPECT_EQ(col.items[0].properties[1].name, QStringLiteral("Title.Caption"));
    EXPECT_TRUE(col.items[1].properties.empty());
    EXPECT_TRUE(parseValue(QStringLiteral("<>")).items.empty());
}

TEST(ResourceParserTest, ObjectsCarryKindNameClassAndLocation)
{
    // Lines and columns count from 1. In "    Font.Style = [fsBold]" the name starts at column 5
    // and the bracket at column 18, so a property and its value carry separate positions.
    const TResourceObject root = ParseResource(QStringLiteral(
        "inherited FrmB: TFrmB\n"
        "  Caption = 'x'\n"
        "  inherited Pnl: TPanel [1]\n"
        "    Font.Style = [fsBold]\n"
        "    object Object: TButton\n"   // `Object` as a name and a property name below
        "      Object = 1\n"
        "    end\n"
        "  end\n"
        "end\n"), QStringLiteral("t"));
    EXPECT_EQ(root.kind, TResourceObject::Kind::Inherited);
    EXPECT_EQ(root.name, QStringLiteral("FrmB"));
    ASSERT_EQ(root.children.size(), 1u);
    const TResourceObject& pnl = root.children[0];
    EXPECT_EQ(pnl.index, 1);
    EXPECT_EQ(pnl.line, 3);
    EXPECT_EQ(pnl.column, 3);
    EXPECT_EQ(pnl.properties[0].name, QStringLiteral("Font.Style"));
    EXPECT_EQ(pnl.properties[0].line, 4);
    EXPECT_EQ(pnl.properties[0].column, 5);
    EXPECT_EQ(pnl.properties[0].value.column, 18);
    ASSERT_EQ(pnl.children.size(), 1u);
    EXPECT_EQ(pnl.children[0].className, QStringLiteral("TButton"));
    EXPECT_EQ(pnl.children[0].properties[0].name, QStringLiteral("Object"));
}

TEST(ResourceParserTest, SyntaxErrorsGiveLineAndColumn)
{
    struct Row { const char* text; const char* message; };
    // The position names the spot where parsing could not go on, which differs by error. An
    // unterminated string points at its opening quote, and an oversized number at its first digit.
    // In "  D = { 0A1 }" the odd digit count is reported at the closing brace, column 13, but in
    // "{ 0G }" the bad digit itself is named, column 10.
    const Row rows[] = {
        {"", "T.dfm (1:1): Unexpected end of file"},
        {"thing A: TA\nend", "T.dfm (1:1): 'object' or 'inherited' expected"},
        {"object A: TA\n  Caption = 'abc\nend", "T.dfm (2:13): Unterminated string"},
        {"object A: TA\n  Left 12\nend", "T.dfm (2:8): '=' expected"},
        {"object A: TA\n  Left = ]\nend", "T.dfm (2:10): Value expected"},
        {"object A: TA\n  Left = 12\n", "T.dfm (3:1): Unexpected end of file"},
        {"object A: TA\n  S = [a b]\nend", "T.dfm (2:10): ',' expected"},
        {"object A: TA\n  S = 'a' + 3\nend", "T.dfm (2:13): String expected"},
        {"object A: TA\n  D = { 0A1 }\nend", "T.dfm (2:13): Odd number of hex digits in binary value"},
        {"object A: TA\n  D = { 0G }\nend", "T.dfm (2:10): Invalid binary value"},
        {"object A: TA\n  C = #70000\nend", "T.dfm (2:7): Invalid character code"},
        {"object A: TA\n  N = 12abc\nend", "T.dfm (2:9): Invalid number"},
        {"object A: TA\n  N = 99999999999999999999\nend", "T.dfm (2:7): Number too large"},
        {"object A: TA\n  C = <\n    Width = 1\n  >\nend", "T.dfm (3:5): 'item' expected"},
        {"object A: TA\n  L = ( ('a') )\nend", "T.dfm (2:9): Value expected"},
        {"object A: TA\n  X = 1 ;\nend", "T.dfm (2:9): Invalid character ';'"},
        {"object A: TA\nend\nobject B: TB\nend", "T.dfm (3:1): End of file expected"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(parseError(QString::fromUtf8(r.text)), QString::fromUtf8(r.message)) << r.text;
}

TEST(ResourceParserTest, Latin1BytesAreRejectedWithTheirPlace)
{
    // "é" in Latin-1; the resources are UTF-8.
    const QByteArray latin1("object A: TA\n  Caption = 'Men\xE9'\nend\n");
    try {
        ParseResourceUtf8(latin1, QStringLiteral("L.dfm"));
        FAIL() << "no error";
    } catch (const EParserError& e) {
        // Three letters follow the quote at column 13, so the invalid byte is at column 17.
        EXPECT_EQ(e.Message(), QStringLiteral("L.dfm (2:17): Text is not valid UTF-8"));
    }
    // A leading UTF-8 byte order mark is accepted, and the two bytes C3 A9 become one character.
    const TResourceObject ok = ParseResourceUtf8(QByteArray("\xEF\xBB\xBFobject A: TA\n  Caption = 'Men\xC3\xA9'\nend\n"), QStringLiteral("U.dfm"));
    EXPECT_EQ(ok.properties[0].value.text, QString::fromUtf8("Men\xC3\xA9"));
}

// The writer prints a messy resource in the one canonical layout; printing that again changes
// nothing. On mismatch the actual text and a diff are left beside the golden file.
TEST(ResourceParserTest, WriterRoundTripMatchesGolden)
{
    const QString dir = QStringLiteral(VELMOR_TEST_DATA "/resources/golden");
    const TResourceObject tree = ParseResource(readFile(dir + QStringLiteral("/Messy.dfm")), QStringLiteral("Messy.dfm"));
    const QString written = WriteResource(tree);
    const QString golden = readFile(dir + QStringLiteral("/Messy.golden.dfm"));
    if (written != golden) {
        const QString actual = dir + QStringLiteral("/Messy.actual.dfm");
        QFile out(actual);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(written.toUtf8());
        // Closing flushes the buffered text to disk; without it the diff below could read an
        // incomplete file.
        out.close();
        std::system(QStringLiteral("diff -u '%1/Messy.golden.dfm' '%2' > '%1/Messy.diff'").arg(dir, actual).toUtf8().constData());
        FAIL() << "written text differs from the golden file; see " << (dir + QStringLiteral("/Messy.diff")).toStdString();
    }
    // Parsing the written text also proves that the parser accepts the writer's own output. This
    // line is reached only when the golden comparison passed, because FAIL returns from the test.
    EXPECT_EQ(WriteResource(ParseResource(written, QStringLiteral("again"))), written);
}
