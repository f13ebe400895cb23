/*
 * Checks how a prepared report stores its pages, fonts and images, and how it survives saving and
 * loading. pageWithText builds a one-line page whose text identifies it, so a page read back from
 * storage or from a file can be recognised by its PlainText. The failing loads run on a report
 * that already holds pages, to show that a refused file leaves them in place.
 */
#include "common/TestSupport.h"
#include "report/TPreparedReport.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QImage>

namespace {
PreparedPage pageWithText(TPreparedReport& report, const QString& text)
{
    PreparedPage page;
    PreparedItem item;
    item.kind = PreparedItemKind::Text;
    item.x = 40;
    item.y = 40;
    item.w = 100;
    item.h = 15;
    item.baseline = 12;
    // The item keeps the index AddFont returns, so the page belongs to the report it was built
    // for. Bold is set so that the loading test can tell that font attributes are saved.
    item.font = report.AddFont({QStringLiteral("Arial"), 13, true});
    item.text = text;
    page.items.push_back(item);
    page.bands.push_back({QStringLiteral("MasterData1"), 38, 20});
    return page;
}
} // namespace

TEST(PreparedReport, KeepsFewPagesInMemoryAndReadsTheRestBack)
{
    // The argument limits the pages held in memory to 3, so at least 47 of the 50 must be stored
    // elsewhere.
    TPreparedReport report(3);
    for (int i = 0; i < 50; ++i)
        report.AddPage(pageWithText(report, QStringLiteral("page %1").arg(i + 1)));
    EXPECT_EQ(report.PageCount(), 50);
    EXPECT_LE(report.CachedPageCount(), 3);
    // The jumps go forwards and backwards and return to page 0, so reading does not depend on page
    // order.
    for (int i : {0, 49, 17, 0})
        EXPECT_EQ(report.Page(i)->PlainText(), QStringLiteral("page %1").arg(i + 1));
    // The same font was added 50 times, once a page, and is kept once.
    EXPECT_EQ(report.FontCount(), 1);
    EXPECT_EQ(report.Page(3)->bands.front().name, QStringLiteral("MasterData1"));
    // Indexes run from 0 to 49, so 50 is the first one refused.
    EXPECT_THROW(report.Page(50), EListError);
}

TEST(PreparedReport, SavesAndOpensPreparedReports)
{
    const QString dir = testsupport::freshDir(QStringLiteral("prepared-save"));
    TPreparedReport report;
    report.AddPage(pageWithText(report, QStringLiteral("uno")));
    report.AddPage(pageWithText(report, QStringLiteral("dos")));
    const QString file = QDir(dir).filePath(QStringLiteral("r.fp3"));
    report.SaveToFile(file);

    TPreparedReport loaded;
    loaded.LoadFromFile(file);
    ASSERT_EQ(loaded.PageCount(), 2);
    EXPECT_EQ(loaded.Page(1)->PlainText(), QStringLiteral("dos"));
    EXPECT_TRUE(loaded.Font(0).bold);

    // A file that is not a prepared report, or one cut short, is refused and loses nothing.
    const QString bad = QDir(dir).filePath(QStringLiteral("bad.fp3"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a report");
    f.close();
    EXPECT_THROW(loaded.LoadFromFile(bad), EReadError);
    QFile whole(file);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    // Opening for writing empties the file, so it now holds the saved report without its last 10
    // bytes: a valid beginning with a missing end.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.left(bytes.size() - 10));
    f.close();
    EXPECT_THROW(loaded.LoadFromFile(bad), EReadError);
    // Both failed loads must leave the two pages loaded earlier, so a load may not drop the old
    // contents until the new file has proved readable.
    EXPECT_EQ(loaded.PageCount(), 2);
    EXPECT_EQ(loaded.Page(0)->PlainText(), QStringLiteral("uno"));
    // A missing file raises EInOutError, unlike one that exists but has bad contents.
    EXPECT_THROW(loaded.LoadFromFile(QDir(dir).filePath(QStringLiteral("none.fp3"))), EInOutError);
}

TEST(PreparedReport, StoresEachImageOnce)
{
    TPreparedReport report;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QString a = report.AddImage(png);
    // Equal bytes give back the same key, so a picture repeated on many pages is stored once.
    EXPECT_EQ(report.AddImage(QByteArray(png)), a);
    EXPECT_EQ(report.ImageCount(), 1);
    EXPECT_EQ(report.ImageSize(a), QSize(8, 8));
    // Bytes that are not an image are refused when added, not later when a page is drawn.
    EXPECT_THROW(report.AddImage(QByteArray("garbage")), EInvalidOperation);
}
