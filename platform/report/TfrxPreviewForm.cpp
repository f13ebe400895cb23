/*
 * Shows prepared pages one at a time as a rendered image in a label and runs the commands around
 * them. The constructor builds the widgets once; after that the state is a page pointer that is
 * not owned, the page index and the zoom, and each change to these ends in refresh(), which
 * renders the current page again. Toolbar and outline clicks go through guarded(), so the public
 * operations may throw. Dialogs go through runModal(). One lazily created printer is shared by
 * page setup and both ways of printing.
 */
#include "report/TfrxPreviewForm.h"

#include "report/PageRenderer.h"
#include "report/TPreparedReport.h"
#include "report/TReportExportFilter.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ModalHook.h"
#include "vcl/TApplication.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

VELMOR_REGISTER_CLASS(TfrxPreviewForm, c) {}

namespace {

// Modal dialogs go through the vcl modal hook, so tests and scripted runs can answer them.
int runModal(QDialog& dialog)
{
    // The dialog is shown before the hook runs, so the hook meets a live window. If the hook
    // accepted or rejected it, it is no longer visible and its result stands; otherwise exec()
    // waits for the user.
    dialog.setModal(true);
    dialog.show();
    RunModalHook(&dialog);
    if (!dialog.isVisible())
        return dialog.result();
    return dialog.exec();
}

} // namespace

TfrxPreviewForm::TfrxPreviewForm(TComponent* owner) : TForm(owner)
{
    SetCaption(QStringLiteral("Preview"));
    SetBounds(0, 0, 900, 720);
    SetPosition(TPosition::poScreenCenter);
    build();
}

// Defined here because the header only forward-declares QPrinter, and unique_ptr needs the
// complete type to delete it.
TfrxPreviewForm::~TfrxPreviewForm() = default;

// Builds the toolbar above a body that holds the hidden outline on the left and the scrolling page
// on the right. It runs once, from the constructor, and refresh() relies on the labels made here.
void TfrxPreviewForm::build()
{
    auto* layout = new QVBoxLayout(ClientWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolBar = new QToolBar(ClientWidget());
    layout->addWidget(m_toolBar);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(body, 1);
    m_outline = new QListWidget(ClientWidget());
    m_outline->setMaximumWidth(220);
    m_outline->hide();
    body->addWidget(m_outline);
    QObject::connect(m_outline, &QListWidget::itemActivated, m_outline, [this](QListWidgetItem* item) {
        guarded([this, item] { SetPageIndex(item->data(Qt::UserRole).toInt()); });
    });
    QObject::connect(m_outline, &QListWidget::itemClicked, m_outline, [this](QListWidgetItem* item) {
        guarded([this, item] { SetPageIndex(item->data(Qt::UserRole).toInt()); });
    });
    m_scroll = new QScrollArea(ClientWidget());
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // Created without a parent because setWidget() below takes ownership of it.
    m_view = new QLabel;
    m_view->setAlignment(Qt::AlignCenter);
    m_scroll->setWidget(m_view);
    // The scroll area leaves the label's size alone, so refresh() has to resize it to each
    // rendered image; that is what makes the scroll bars follow the zoom.
    m_scroll->setWidgetResizable(false);
    body->addWidget(m_scroll, 1);

    // Makes one toolbar action and files it under its button flag. A flag may cover several
    // actions: pbZoom has three, and pbNavigator has four plus the page label.
    auto add = [this](unsigned button, const QString& text, std::function<void()> action) {
        QAction* a = m_toolBar->addAction(text);
        QObject::connect(a, &QAction::triggered, m_toolBar, [this, action] { guarded(action); });
        m_actions.emplace_back(button, a);
        return a;
    };
    add(pbPrint, QStringLiteral("Imprimir"), [this] {
        // Read at the click, not when the button is built, so SetPrintDialog() still works after
        // construction.
        if (m_printDialog)
            PrintWithDialog();
        else
            PrintNow();
    });
    add(pbLoad, QStringLiteral("Abrir"), [this] { askOpen(); });
    add(pbSave, QStringLiteral("Guardar"), [this] { askSave(); });
    add(pbExport, QStringLiteral("Exportar"), [this] { askExport(nullptr); });
    add(pbZoom, QStringLiteral("+"), [this] { SetZoom(m_zoom * 1.25); });
    add(pbZoom, QStringLiteral("-"), [this] { SetZoom(m_zoom / 1.25); });
    add(pbZoom, QStringLiteral("100 %"), [this] { SetZoom(1.0); });
    add(pbPageSetup, QStringLiteral("Página"), [this] { PageSetup(); });
    add(pbOutline, QStringLiteral("Esquema"), [this] { ShowOutline(!m_outline->isVisible()); });
    add(pbNavigator, QStringLiteral("|<"), [this] { First(); });
    add(pbNavigator, QStringLiteral("<"), [this] { Prior(); });
    m_pageLabel = new QLabel(m_toolBar);
    // A widget in a toolbar is shown and hidden through the action addWidget() returns, so that
    // action is filed like a button.
    m_actions.emplace_back(pbNavigator, m_toolBar->addWidget(m_pageLabel));
    add(pbNavigator, QStringLiteral(">"), [this] { Next(); });
    add(pbNavigator, QStringLiteral(">|"), [this] { Last(); });
    m_findEdit = new QLineEdit(m_toolBar);
    m_findEdit->setPlaceholderText(QStringLiteral("Buscar"));
    m_actions.emplace_back(pbFind, m_toolBar->addWidget(m_findEdit));
    QObject::connect(m_findEdit, &QLineEdit::returnPressed, m_toolBar, [this] {
        guarded([this] { Find(m_findEdit->text()); });
    });
    add(pbFind, QStringLiteral("Buscar siguiente"), [this] { FindNext(); });
    // Flag 0 marks an action that SetButtons() never hides, so the window can be closed whatever
    // buttons are chosen.
    add(0, QStringLiteral("Cerrar"), [this] { Close(); });
    // Must come after the last add(), since it walks the actions collected so far.
    SetButtons(pbPrint | pbLoad | pbSave | pbExport | pbZoom | pbFind | pbOutline | pbPageSetup | pbNavigator);
}

// Commands such as PrintNow() throw when there are no pages, and an exception must not travel
// through Qt's signal delivery, so the slots run their work under the application's Guard.
void TfrxPreviewForm::guarded(const std::function<void()>& action)
{
    Application()->Guard(this, action);
}

// Bits that have no action here, such as pbTools, are remembered and reported by Buttons() but
// change nothing on the toolbar.
void TfrxPreviewForm::SetButtons(unsigned buttons)
{
    m_buttons = buttons;
    for (auto& [button, action] : m_actions)
        action->setVisible(button == 0 || (buttons & button) != 0);
}

// Fills the list on first showing only; m_outlineBuilt is cleared when the pages change, so the
// next showing fills it again. Hiding keeps the entries.
void TfrxPreviewForm::ShowOutline(bool show)
{
    if (show && !m_outlineBuilt) {
        m_outline->clear();
        for (int p = 0; p < PageCount(); ++p) {
            auto* pageItem = new QListWidgetItem(QStringLiteral("Página %1").arg(p + 1), m_outline);
            // The 0-based page index travels with the entry, and the click handlers pass it
            // straight to SetPageIndex(); the text shows it plus one.
            pageItem->setData(Qt::UserRole, p);
            const auto page = m_pages->Page(p);
            for (const PreparedBand& band : page->bands) {
                if (band.kind != PreparedBandKind::GroupHeader)
                    continue;
                QString heading;
                // The heading is the first text row whose first run starts inside the band, its
                // runs joined by spaces. The half unit above the top absorbs rounding: with a band
                // at 100 and 20 high, a row at 99.6 counts and one at 120 does not.
                for (const auto& row : page->TextRows()) {
                    const PreparedItem* first = row.front();
                    if (first->y >= band.top - 0.5f && first->y < band.top + band.height) {
                        for (const PreparedItem* run : row)
                            heading += (heading.isEmpty() ? QString() : QStringLiteral(" ")) + run->text;
                        break;
                    }
                }
                // A group header without text gets no entry.
                if (heading.isEmpty())
                    continue;
                auto* item = new QListWidgetItem(QStringLiteral("    ") + heading, m_outline);
                item->setData(Qt::UserRole, p);
            }
        }
        m_outlineBuilt = true;
    }
    m_outline->setVisible(show);
}

// Zoom and search text survive the change; the page goes back to the first. The pages must outlive
// their use here, as only the pointer is kept.
void TfrxPreviewForm::SetPreparedReport(TPreparedReport* pages)
{
    m_outlineBuilt = false;
    m_pages = pages;
    m_page = 0;
    refresh();
}

int TfrxPreviewForm::PageCount() const
{
    return m_pages ? m_pages->PageCount() : 0;
}

void TfrxPreviewForm::SetZoom(double zoom)
{
    // Repeated "+" steps end at the limit: ten steps from 1.0 give about 9.31, and the eleventh
    // would give 11.6 but stops at 10. A "-" from there gives 8, not 9.31.
    m_zoom = std::clamp(zoom, 0.1, 10.0);
    refresh();
}

void TfrxPreviewForm::SetPageIndex(int index)
{
    // The inner max keeps the upper bound at 0 when there are no pages, because std::clamp needs
    // low <= high. Last() then passes -1 and still lands on 0.
    m_page = std::clamp(index, 0, std::max(0, PageCount() - 1));
    refresh();
}

void TfrxPreviewForm::refresh()
{
    if (!m_view)
        return;
    if (PageCount() == 0) {
        m_view->setPixmap(QPixmap());
        m_view->setText(QStringLiteral("(sin páginas)"));
        m_pageLabel->setText(QStringLiteral(" 0 / 0 "));
        return;
    }
    const QImage image = RenderPageToImage(*m_pages, m_page, m_zoom);
    m_view->setPixmap(QPixmap::fromImage(image));
    m_view->resize(image.size());
    m_pageLabel->setText(QStringLiteral(" %1 / %2 ").arg(m_page + 1).arg(PageCount()));
}

// Searches from the current page itself, so text already in view is found without moving: at index
// 3 of 5 the order is 3, 4, 0, 1, 2. The text is stored first, even when nothing is found, for
// FindNext() to use.
bool TfrxPreviewForm::Find(const QString& text)
{
    m_findText = text;
    if (text.isEmpty() || PageCount() == 0)
        return false;
    const int count = PageCount();
    for (int step = 0; step < count; ++step) {
        const int index = (m_page + step) % count;
        if (m_pages->Page(index)->PlainText().contains(text, Qt::CaseInsensitive)) {
            SetPageIndex(index);
            return true;
        }
    }
    return false;
}

// Starts one page further on and comes to the current page last: at index 3 of 5 the order is 4,
// 0, 1, 2, 3. A text that occurs on the current page only therefore still returns true.
bool TfrxPreviewForm::FindNext()
{
    if (m_findText.isEmpty() || PageCount() == 0)
        return false;
    const int count = PageCount();
    for (int step = 1; step <= count; ++step) {
        const int index = (m_page + step) % count;
        if (m_pages->Page(index)->PlainText().contains(m_findText, Qt::CaseInsensitive)) {
            SetPageIndex(index);
            return true;
        }
    }
    return false;
}

// Created on first use and then kept, so what the user picks in page setup or the print dialog
// carries over to later printing from this window.
QPrinter& TfrxPreviewForm::Printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool TfrxPreviewForm::PrintWithDialog()
{
    if (PageCount() == 0)
        throw EPrinter(QStringLiteral("There are no pages to print"));
    QPrinter& printer = Printer();
    // Clears a page range left by an earlier dialog on the same printer; 0, 0 stands for the whole
    // document.
    printer.setFromTo(0, 0);
    QPrintDialog dialog(&printer, Widget());
    dialog.setMinMax(1, PageCount());
    if (runModal(dialog) != QDialog::Accepted)
        return false;
    // The report's own printing routine takes precedence; without one the pages are printed
    // directly.
    if (m_print)
        m_print(printer);
    else
        PrintPreparedPages(*m_pages, printer);
    return true;
}

void TfrxPreviewForm::PrintNow()
{
    if (PageCount() == 0)
        throw EPrinter(QStringLiteral("There are no pages to print"));
    if (m_print)
        m_print(Printer());
    else
        PrintPreparedPages(*m_pages, Printer());
}

bool TfrxPreviewForm::PageSetup()
{
    QPageSetupDialog dialog(&Printer(), Widget());
    return runModal(dialog) == QDialog::Accepted;
}

// Writes the pages as they are, whatever page or zoom is on view.
void TfrxPreviewForm::SaveToFile(const QString& fileName)
{
    if (!m_pages)
        throw EInvalidOperation(QStringLiteral("The preview has no report"));
    m_pages->SaveToFile(fileName);
}

// Loads into the report's own page store, so what the report had prepared is replaced, not just
// the view.
void TfrxPreviewForm::LoadFromFile(const QString& fileName)
{
    if (!m_pages)
        throw EInvalidOperation(QStringLiteral("The preview has no report"));
    m_pages->LoadFromFile(fileName);
    m_outlineBuilt = false;
    // A visible outline is refilled at once, since its entries point at pages of the previous
    // content; a hidden one waits for its next showing.
    if (m_outline->isVisible())
        ShowOutline(true);
    SetPageIndex(0);
}

void TfrxPreviewForm::Export(TReportExportFilter& filter, const QString& fileName)
{
    if (!m_pages)
        throw EInvalidOperation(QStringLiteral("The preview has no report"));
    if (!filter.ShowProgress()) {
        filter.Export(*m_pages, fileName);
        return;
    }
    QProgressDialog progress(QStringLiteral("Exportando..."), QStringLiteral("Cancelar"), 0, PageCount(), Widget());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // setValue() on a modal progress dialog also processes events, which lets a click on Cancelar
    // register before wasCanceled() is read. The callback returns false to ask the filter to stop.
    filter.Export(*m_pages, fileName, [&progress](int done, int) {
        progress.setValue(done);
        return !progress.wasCanceled();
    });
}

// Only the last suffix counts and case does not: "a.b.PDF" gives ".PDF", which matches a filter
// with ".pdf". A name without a suffix gives "." and normally ends in the exception.
void TfrxPreviewForm::ExportTo(const QString& fileName)
{
    const QString ext = QLatin1Char('.') + QFileInfo(fileName).suffix();
    for (TReportExportFilter* filter : TReportExportFilter::Registered())
        if (filter->DefaultExt().compare(ext, Qt::CaseInsensitive) == 0) {
            Export(*filter, fileName);
            return;
        }
    throw EInvalidOperation(QStringLiteral("No export filter writes %1 files").arg(ext));
}

void TfrxPreviewForm::askSave()
{
    QFileDialog dialog(Widget(), QStringLiteral("Guardar"), QDir::homePath(), QStringLiteral("Reporte preparado (*.fp3)"));
    // Qt's own dialog consists of widgets that a modal hook can operate.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("fp3"));
    if (runModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SaveToFile(dialog.selectedFiles().first());
}

void TfrxPreviewForm::askOpen()
{
    QFileDialog dialog(Widget(), QStringLiteral("Abrir"), QDir::homePath(), QStringLiteral("Reporte preparado (*.fp3)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (runModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        LoadFromFile(dialog.selectedFiles().first());
}

// Null offers each registered filter, as the toolbar button does; otherwise only the given one is
// offered, and only if it is registered.
void TfrxPreviewForm::askExport(TReportExportFilter* filter)
{
    QStringList filters;
    for (TReportExportFilter* f : TReportExportFilter::Registered())
        if (!filter || f == filter)
            filters << f->Description();
    if (filters.isEmpty())
        throw EInvalidOperation(QStringLiteral("No export filter is available"));
    QFileDialog dialog(Widget(), QStringLiteral("Exportar"), QDir::homePath(), filters.join(QStringLiteral(";;")));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The chosen description leads back to its filter, so descriptions should be unique; with two
    // alike the first registered wins.
    const QString chosen = dialog.selectedNameFilter();
    for (TReportExportFilter* f : TReportExportFilter::Registered())
        if (f->Description() == chosen) {
            QString file = dialog.selectedFiles().first();
            // A typed extension is kept even if it differs from the filter's; only a bare name is
            // completed, for example "sales" to "sales.pdf".
            if (QFileInfo(file).suffix().isEmpty())
                file += f->DefaultExt();
            Export(*f, file);
            return;
        }
    // Reached when the dialog reports a name filter that matches no description; the file's
    // extension then decides.
    ExportTo(dialog.selectedFiles().first());
}
