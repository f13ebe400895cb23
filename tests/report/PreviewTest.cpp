// The modal preview, driven through the vcl modal hook as a scripted run would.
#include "common/TestSupport.h"
#include "report/TPreparedReport.h"
#include "report/TfrxPDFExport.h"
#include "report/TfrxPreviewForm.h"
#include "rtl/Exception.h"
#include "vcl/ModalHook.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace {

// The font is added to the given report and the item keeps its index, so the page must go into
// that same report.
PreparedPage textPage(TPreparedReport& report, const QString& text)
{
    PreparedPage page;
    PreparedItem item;
    item.kind = PreparedItemKind::Text;
    item.x = 40;
    item.y = 40;
    item.w = 200;
    item.h = 15;
    item.baseline = 12;
    item.font = report.AddFont({QStringLiteral("Arial"), 13});
    item.text = text;
    page.items.push_back(item);
    return page;
}

// Installs a modal hook for one scope. SetModalHook returns the hook it replaces, and the
// destructor puts that one back even when a test ends early, so later tests do not run with a
// lambda whose captured locals are gone.
struct HookGuard {
    explicit HookGuard(TModalHook hook) : previous(SetModalHook(std::move(hook))) {}
    ~HookGuard() { SetModalHook(previous); }
    TModalHook previous;
};

} // namespace

TEST(ReportPreview, NavigatesFindsExportsPrintsAndCloses)
{
    TPreparedReport pages;
    for (int i = 1; i <= 5; ++i)
        pages.AddPage(textPage(pages, QStringLiteral("Página %1 de la relación").arg(i)));
    const QString dir = testsupport::freshDir(QStringLiteral("report-preview"));
    TfrxPDFExport pdf(nullptr);
    const QString printed = QDir(dir).filePath(QStringLiteral("printed.pdf"));

    TfrxPreviewForm form(nullptr);
    form.SetPreparedReport(&pages);
    bool previewSeen = false, printDialogSeen = false;
    // Called for the preview and again for the print dialog that PrintWithDialog opens from inside
    // it, so the window type decides the branch. The lambda captures by reference; the guard is
    // declared after those locals and is therefore destroyed before them.
    HookGuard hook([&](QWidget* window) {
        if (auto* dialog = qobject_cast<QPrintDialog*>(window)) {
            printDialogSeen = true;
            // Accepting comes first because it applies the dialog's own choices to the printer,
            // which would otherwise override the PDF format and file name set below.
            dialog->accept();   // applies the dialog's choices; then print to a file
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(printed);
            return;
        }
        // A message box means that some step failed. It is recorded with its text and closed, so
        // the run does not hang waiting for an answer.
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            ADD_FAILURE() << qPrintable(box->text());
            box->close();
            return;
        }
        // A failed assertion returns from the lambda alone, not from the test.
        ASSERT_EQ(window, form.Widget());
        previewSeen = true;
        EXPECT_DOUBLE_EQ(form.Zoom(), 1.0);
        EXPECT_EQ(form.PageView()->pixmap().size(), QSize(816, 1056));
        EXPECT_EQ(form.PageCount(), 5);
        form.Next();
        form.Next();
        EXPECT_EQ(form.PageIndex(), 2);
        form.Last();
        // The last of five pages has index 4, and Next keeps it there.
        form.Next();   // clipped
        EXPECT_EQ(form.PageIndex(), 4);
        // The search ignores letter case, as the page says "Página 2". It starts from the last
        // page and still finds index 1, so it also covers the pages before the current one.
        EXPECT_TRUE(form.Find(QStringLiteral("página 2")));
        EXPECT_EQ(form.PageIndex(), 1);
        EXPECT_FALSE(form.Find(QStringLiteral("no está")));
        form.SetZoom(2);
        // Twice the size at zoom 1: 816 x 2 = 1632 and 1056 x 2 = 2112.
        EXPECT_EQ(form.PageView()->pixmap().size(), QSize(1632, 2112));
        form.ExportTo(QDir(dir).filePath(QStringLiteral("preview.pdf")));
        // The file extension selects the export, so an unknown one is an error and not a file in
        // some default format.
        EXPECT_THROW(form.ExportTo(QDir(dir).filePath(QStringLiteral("preview.xyz"))), EInvalidOperation);
        EXPECT_TRUE(form.PrintWithDialog());
        form.SaveToFile(QDir(dir).filePath(QStringLiteral("saved.fp3")));
        form.Close();
    });
    form.ShowModal();
    // The expectations inside the hook count only if it ran; without these two flags a preview
    // that never opened would go unnoticed.
    EXPECT_TRUE(previewSeen);
    EXPECT_TRUE(printDialogSeen);
    EXPECT_TRUE(QFile::exists(QDir(dir).filePath(QStringLiteral("preview.pdf"))));
    EXPECT_GT(QFile(printed).size(), 0);

    TPreparedReport reopened;
    TfrxPreviewForm second(nullptr);
    second.SetPreparedReport(&reopened);
    // Loading through the form fills the report it was given, so the page count is checked on the
    // form and the text on the report itself.
    second.LoadFromFile(QDir(dir).filePath(QStringLiteral("saved.fp3")));
    EXPECT_EQ(second.PageCount(), 5);
    EXPECT_EQ(reopened.Page(4)->PlainText(), QStringLiteral("Página 5 de la relación"));
}
