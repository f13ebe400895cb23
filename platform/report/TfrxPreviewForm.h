#pragma once
// The modal preview window of prepared pages: page view with zoom (100 % unless set), page
// navigation, find text, print through the print dialog, page setup, save and open prepared
// reports, export through the registered export filters with a progress window. Tests drive
// it through the vcl modal hook and the operations below.
#include "report/TfrxPreviewOptions.h"
#include "vcl/TForm.h"

#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QScrollArea;
class QToolBar;
class QAction;
class QLineEdit;
class QListWidget;
class TPreparedReport;
class TReportExportFilter;

class TfrxPreviewForm : public TForm {
    VELMOR_CLASS(TfrxPreviewForm, TForm)
    explicit TfrxPreviewForm(TComponent* owner);
    ~TfrxPreviewForm() override;

    // The pages shown; not owned (the report keeps them).
    void SetPreparedReport(TPreparedReport* pages);
    TPreparedReport* PreparedReport() const { return m_pages; }
    // How the report prints on a printer the user chose.
    void SetPrinting(std::function<void(QPrinter&)> print) { m_print = std::move(print); }
    // Whether the print button asks through the print dialog or prints at once.
    void SetPrintDialog(bool show) { m_printDialog = show; }
    void SetButtons(unsigned buttons);
    unsigned Buttons() const { return m_buttons; }

    double Zoom() const { return m_zoom; }
    void SetZoom(double zoom);
    int PageCount() const;
    // 0-based; out-of-range indexes are clipped.
    int PageIndex() const { return m_page; }
    void SetPageIndex(int index);
    void First() { SetPageIndex(0); }
    void Prior() { SetPageIndex(m_page - 1); }
    void Next() { SetPageIndex(m_page + 1); }
    void Last() { SetPageIndex(PageCount() - 1); }

    // Finds text (without regard to case) from the page after the current one, wrapping
    // around; shows the page and returns true when found.
    bool Find(const QString& text);
    bool FindNext();

    // Runs the print dialog (the modal hook may answer it) and prints when accepted.
    bool PrintWithDialog();
    void PrintNow();
    // The page setup dialog for the printer the preview prints on.
    bool PageSetup();
    QPrinter& Printer();

    // Raise EInOutError / EReadError as TPreparedReport does.
    void SaveToFile(const QString& fileName);
    void LoadFromFile(const QString& fileName);
    // Export through a filter, with a progress window when the filter shows progress.
    void Export(TReportExportFilter& filter, const QString& fileName);
    // Export through the first registered filter whose extension matches the file's.
    void ExportTo(const QString& fileName);

    // The outline: one entry per page and per group heading, built when first shown; an
    // entry's page is its data (Qt::UserRole).
    void ShowOutline(bool show);
    QListWidget* Outline() const { return m_outline; }

    // The page as shown now (for tests and the page view).
    QLabel* PageView() const { return m_view; }

private:
    void build();
    void refresh();
    void askSave();
    void askOpen();
    void askExport(TReportExportFilter* filter);
    void guarded(const std::function<void()>& action);

    TPreparedReport* m_pages = nullptr;
    std::function<void(QPrinter&)> m_print;
    unsigned m_buttons = 0;
    bool m_printDialog = true;
    double m_zoom = 1.0;
    int m_page = 0;
    QString m_findText;
    std::unique_ptr<QPrinter> m_printer;
    QToolBar* m_toolBar = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_view = nullptr;
    QLabel* m_pageLabel = nullptr;
    QLineEdit* m_findEdit = nullptr;
    QListWidget* m_outline = nullptr;
    bool m_outlineBuilt = false;
    std::vector<std::pair<unsigned, QAction*>> m_actions;
};
