/*
 * Checks how TStringList turns lists into text and back, and how it looks up, sorts and stores its
 * items. The comma and delimited text tests use tables of input and expected items, and the
 * writing test reads its own output back to show that quoting loses nothing. Other tests change
 * one list step by step, so their later expectations depend on the earlier calls. The file test
 * works in a fresh folder and compares raw bytes, then checks that failed saves and loads name the
 * file or leave the list as it was.
 */
#include "rtl/TStringList.h"

#include "common/TestSupport.h"

#include <QDir>
#include <QFile>

#include "QStringPrinter_p.h"

#include <gtest/gtest.h>

namespace {
QString q(const char* s) { return QString::fromUtf8(s); }

// Copies the items into a QStringList so that a whole list can be compared at once.
QStringList items(const TStringList& l) { return QStringList(l.Items().begin(), l.Items().end()); }
} // namespace

TEST(TStringList, CommaTextReading)
{
    struct Row { const char* text; QStringList expected; };
    // A comma always closes an item, even an empty one, so "a," gives two items and "a, ,b" gives
    // three. Blanks alone add none, which is why "   " gives an empty list while a quoted empty
    // text gives one empty item.
    const Row rows[] = {
        {"1,2,3", {"1", "2", "3"}},
        {"a b", {"a", "b"}},                               // blanks separate outside quotes
        {"  a ,  b  ", {"a", "b"}},
        {"\"a b\",c", {"a b", "c"}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"a,,b", {"a", "", "b"}},
        {"a, ,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,", {"a", ""}},
        {"\"\"", {""}},
        {"", {}},
        {"   ", {}},
        {"\"a b\"c", {"a b", "c"}},                        // text after a closing quote is an item
        {"\"open", {"open"}},                              // unterminated quote keeps what it read
        {"EMPRESA UNO,\"EMPRESA DOS\"", {"EMPRESA", "UNO", "EMPRESA DOS"}},
    };
    for (const Row& r : rows) {
        TStringList l;
        l.SetCommaText(q(r.text));
        EXPECT_EQ(items(l), r.expected) << r.text;
    }
}

TEST(TStringList, CommaTextWritingQuotesWhatWouldNotReadBack)
{
    struct Row { QStringList list; const char* text; };
    // Blanks, commas, quotes and control characters force quotes, and a quote inside is doubled.
    // An empty item is written bare among others, but a list of just one empty item needs quotes,
    // because an empty text would read back as no items.
    const Row rows[] = {
        {{"1", "2"}, "1,2"},
        {{"a b", "c"}, "\"a b\",c"},
        {{"x,y"}, "\"x,y\""},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{"tab\there"}, "\"tab\there\""},
        {{"a", "", "b"}, "a,,b"},
        {{""}, "\"\""},
        {{}, ""},
        {{"Año", "ñ"}, "Año,ñ"},
    };
    for (const Row& r : rows) {
        TStringList l;
        for (const QString& s : r.list)
            l.Add(s);
        const QString text = l.CommaText();
        EXPECT_EQ(text, q(r.text));
        // Reading into a new list shows that the written form is enough to rebuild the items.
        TStringList back;
        back.SetCommaText(text);
        EXPECT_EQ(items(back), r.list) << r.text;
    }
}

TEST(TStringList, DelimitedTextWithOtherDelimiterAndStrictMode)
{
    TStringList l;
    l.SetDelimiter(QLatin1Char(';'));
    l.SetQuoteChar(QLatin1Char('\''));
    // With the apostrophe as quote character, 'c;d' stays one item. The blank in "a b" still
    // separates, as the list is not strict yet.
    l.SetDelimitedText(q("a b;'c;d';e"));
    EXPECT_EQ(items(l), QStringList({"a", "b", "c;d", "e"}));
    // In strict mode only the delimiter separates, so the blanks around and inside " a b " belong
    // to the item and are written back without quotes.
    l.SetStrictDelimiter(true);
    l.SetDelimitedText(q(" a b ;c"));
    EXPECT_EQ(items(l), QStringList({" a b ", "c"}));
    EXPECT_EQ(l.DelimitedText(), q(" a b ;c"));
    // CommaText keeps its own rules whatever the list's delimiter.
    EXPECT_EQ(l.CommaText(), q("\" a b \",c"));
}

TEST(TStringList, IndexErrorsNameTheIndex)
{
    TStringList l{q("a"), q("b")};
    const auto message = [&](auto f) {
        try {
            f();
        } catch (const EListError& e) {
            return e.Message();
        }
        return q("no error");
    };
    // The list holds two items, so 2 is the first index that cannot be read.
    EXPECT_EQ(message([&] { (void)l.Strings(2); }), q("List index out of bounds (2)"));
    EXPECT_EQ(message([&] { l.Delete(-1); }), q("List index out of bounds (-1)"));
    // Insert accepts 0 up to Count; with two items, 3 is one too far.
    EXPECT_EQ(message([&] { l.Insert(3, q("x")); }), q("List index out of bounds (3)"));
    EXPECT_EQ(message([&] { l.SetStrings(5, q("x")); }), q("List index out of bounds (5)"));
    l.Insert(2, q("c"));   // at Count is allowed
    l.Insert(0, q("z"));
    // The list is z, a, b, c at this point, so index 1 removes a.
    l.Delete(1);
    EXPECT_EQ(items(l), QStringList({"z", "b", "c"}));
    EXPECT_EQ(l.IndexOf(q("B")), 1);   // without regard to case by default
    EXPECT_EQ(l.IndexOf(q("y")), -1);
    l.SetCaseSensitive(true);
    EXPECT_EQ(l.IndexOf(q("B")), -1);
}

TEST(TStringList, TextJoinsWithCrLfAndSplitsAnyLineBreak)
{
    TStringList l;
    // Mixes the three kinds of line break. Two in a row give an empty item, while the one at the
    // very end closes e and does not start a seventh item.
    l.SetText(q("a\r\nb\nc\rd\n\ne\r\n"));
    EXPECT_EQ(items(l), QStringList({"a", "b", "c", "d", "", "e"}));
    EXPECT_EQ(l.Text(), q("a\r\nb\r\nc\r\nd\r\n\r\ne\r\n"));
    l.SetText(QString());
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Text(), QString());
}

TEST(TStringList, NamesAndValues)
{
    TStringList l;
    // Covers the odd lines: one without a separator has an empty name, "Path=a=b" splits at the
    // first equals sign, and the last has a value but no name.
    l.SetText(q("Server=db1\r\nno separator\r\nPath=a=b\r\n=anonymous"));
    EXPECT_EQ(l.Names(0), q("Server"));
    EXPECT_EQ(l.Names(1), QString());
    EXPECT_EQ(l.Values(q("server")), q("db1"));
    EXPECT_EQ(l.Values(q("PATH")), q("a=b"));
    EXPECT_EQ(l.Values(q("missing")), QString());
    EXPECT_EQ(l.ValueFromIndex(3), q("anonymous"));
    l.SetValues(q("SERVER"), q("db2"));
    EXPECT_EQ(l.Strings(0), q("SERVER=db2"));   // the name as given replaces the old spelling
    // No line has this name yet, so it is added after the four present, at index 4.
    l.SetValues(q("User"), q("ana"));
    EXPECT_EQ(l.Strings(4), q("User=ana"));
    // The name is matched without regard to case, and of the five lines four remain.
    l.SetValues(q("path"), QString());   // empty deletes
    EXPECT_EQ(l.IndexOfName(q("Path")), -1);
    EXPECT_EQ(l.Count(), 4);
}

TEST(TStringList, SortedListsKeepOrderAndObeyDuplicates)
{
    TStringList l;
    l.SetSorted(true);
    for (const char* s : {"pera", "Banano", "manzana", "banano"})
        l.Add(q(s));
    EXPECT_EQ(items(l), QStringList({"Banano", "manzana", "pera"}));   // dupIgnore: case-blind duplicate dropped
    int at = -1;
    EXPECT_TRUE(l.Find(q("MANZANA"), at));
    EXPECT_EQ(at, 1);
    // When nothing is found, the position is where the text would go: naranja falls after manzana
    // at 1 and before pera, hence 2.
    EXPECT_FALSE(l.Find(q("naranja"), at));
    EXPECT_EQ(at, 2);
    // A sorted list decides positions itself, so an insert at a given index is refused.
    EXPECT_THROW(l.Insert(0, q("x")), EStringListError);
    l.SetDuplicates(TDuplicates::dupError);
    EXPECT_THROW(l.Add(q("PERA")), EStringListError);
    l.SetDuplicates(TDuplicates::dupAccept);
    // The accepted duplicate takes index 2 and the existing pera moves to 3.
    EXPECT_EQ(l.Add(q("pera")), 2);
    EXPECT_EQ(l.Count(), 4);
}

TEST(TStringList, FilesRoundTripAndFailWithTheirName)
{
    const QString dir = testsupport::freshDir(QStringLiteral("TStringList"));
    TStringList l{q("uno"), q("dos\tcon tabulador"), q("año")};
    const QString file = dir + QStringLiteral("/lista.txt");
    l.SaveToFile(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is UTF-8 without a byte order mark, and CR LF follows every line, the last one
    // included.
    EXPECT_EQ(f.readAll(), QByteArray("uno\r\ndos\tcon tabulador\r\na\xc3\xb1o\r\n"));
    TStringList back;
    back.LoadFromFile(file);
    EXPECT_EQ(back, l);

    try {
        l.SaveToFile(dir + QStringLiteral("/missing/lista.txt"));
        FAIL() << "no error";
    } catch (const EFCreateError& e) {
        // Compares only up to the quoted path, leaving open what the message says after it.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot create file \"") + dir + QStringLiteral("/missing/lista.txt\"")))
            << e.Message().toStdString();
    }
    EXPECT_THROW(back.LoadFromFile(dir + QStringLiteral("/none.txt")), EFOpenError);
    EXPECT_EQ(back, l);   // a failed load loses nothing
}
