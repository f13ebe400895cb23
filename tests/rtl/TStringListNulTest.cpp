// U+0000 in comma and delimited text: a blank like any other control character, so reading
// ends and the item written back with it quoted reads back the same.
#include "rtl/TStringList.h"

#include "QStringPrinter_p.h"

#include <gtest/gtest.h>

namespace {

QString withNul(const char* before, const char* after)
{
    return QString::fromUtf8(before) + QChar(0) + QString::fromUtf8(after);
}

QStringList items(const TStringList& l) { return QStringList(l.Items().begin(), l.Items().end()); }

} // namespace

TEST(TStringListNul, CommaTextWithNulSeparatesLikeABlank)
{
    struct Row { QString text; QStringList expected; };
    const Row rows[] = {
        {withNul("a", "b"), {"a", "b"}},
        {withNul("", ""), {}},
        {withNul("a,", ",b"), {"a", "", "b"}},
        {withNul("\"x", "y\",z"), {withNul("x", "y"), "z"}},   // inside quotes it is kept
        {withNul("a", ""), {"a"}},
    };
    for (const Row& r : rows) {
        TStringList l;
        l.SetCommaText(r.text);
        EXPECT_EQ(items(l), r.expected) << r.text.toStdString();
    }
}

TEST(TStringListNul, DelimitedTextWithNulEndsAndRoundTrips)
{
    TStringList l;
    l.SetDelimiter(QLatin1Char(';'));
    l.SetDelimitedText(withNul("uno;", ";tres"));
    EXPECT_EQ(items(l), (QStringList{"uno", "", "tres"}));

    TStringList written;
    written.Add(withNul("con", "nulo"));
    written.Add(QStringLiteral("otro"));
    TStringList read;
    read.SetCommaText(written.CommaText());
    EXPECT_EQ(items(read), items(written));
}
