// Every file the report engine writes (PDF, text, CSV and HTML exports, a saved prepared report)
// on a full disk: an error that says so, the old file as it was and nothing left beside it.
#include "common/FileSizeLimit.h"
#include "common/TestSupport.h"
#include "report/TPreparedReport.h"
#include "report/TQRCSVFilter.h"
#include "report/TQRHTMLFilter.h"
#include "report/TQRTextFilter.h"
#include "report/TfrxPDFExport.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

namespace {

void fill(TPreparedReport& report, int pages)
{
    for (int i = 1; i <= pages; ++i) {
        PreparedPage page;
        for (int line = 0; line < 40; ++line) {
            PreparedItem item;
            item.kind = PreparedItemKind::Text;
            item.x = 40;
            item.y = 40 + 18 * line;
            item.w = 500;
            item.h = 15;
            item.baseline = 12;
            item.font = report.AddFont({QStringLiteral("Arial"), 13});
            item.text = QStringLiteral("Página %1, línea %2 de la relación de movimientos").arg(i).arg(line);
            page.items.push_back(item);
        }
        report.AddPage(page);
    }
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct Writer {
    const char* name;
    const char* file;
    std::function<void(const TPreparedReport&, const QString&)> write;
};

const Writer writers[] = {
    {"PDF", "r.pdf", [](const TPreparedReport& p, const QString& f) { TfrxPDFExport(nullptr).Export(p, f); }},
    {"text", "r.txt", [](const TPreparedReport& p, const QString& f) { TQRTextFilter(nullptr).Export(p, f); }},
    {"CSV", "r.csv", [](const TPreparedReport& p, const QString& f) { TQRCSVFilter(nullptr).Export(p, f); }},
    {"HTML", "r.html", [](const TPreparedReport& p, const QString& f) { TQRHTMLFilter(nullptr).Export(p, f); }},
    {"prepared", "r.fp3", [](const TPreparedReport& p, const QString& f) { p.SaveToFile(f); }},
};

} // namespace

TEST(FullDisk, AShortWriteFailsAndLeavesTheOldFile)
{
    TPreparedReport pages;
    fill(pages, 6);
    const QByteArray anterior = "el informe de ayer\n";
    for (const Writer& w : writers) {
        const QString dir = testsupport::freshDir(QStringLiteral("full-disk-%1").arg(QString::fromLatin1(w.file).mid(2)));
        const QString path = QDir(dir).filePath(QString::fromLatin1(w.file));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(anterior);
        }
        try {
            const testsupport::FileSizeLimit limit(2048);
            w.write(pages, path);
            ADD_FAILURE() << w.name << ": no error";
        } catch (const EInOutError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot write file \"%1\".").arg(path))) << w.name << ": " << e.Message().toStdString();
        }
        EXPECT_EQ(readBytes(path), anterior) << w.name;
        EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QString::fromLatin1(w.file)}) << w.name;

        // With room again the same call replaces the file whole.
        w.write(pages, path);
        EXPECT_GT(readBytes(path).size(), 2048) << w.name;
        EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QString::fromLatin1(w.file)}) << w.name;
    }
}

// A cancelled PDF export leaves an earlier file of that name as it was.
TEST(FullDisk, ACancelledPdfLeavesTheOldFile)
{
    TPreparedReport pages;
    fill(pages, 3);
    const QString dir = testsupport::freshDir(QStringLiteral("full-disk-cancel"));
    const QString path = QDir(dir).filePath(QStringLiteral("r.pdf"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF anterior");
    }
    TfrxPDFExport pdf(nullptr);
    EXPECT_THROW(pdf.Export(pages, path, [](int done, int) { return done < 2; }), EAbort);
    EXPECT_EQ(readBytes(path), QByteArray("%PDF anterior"));
    // A folder in the way is refused before any page is drawn.
    EXPECT_THROW(pdf.Export(pages, dir), EInOutError);
}
