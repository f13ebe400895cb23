#pragma once
// A QuickReport-style layout: page settings, one dataset, bands by type and groups. Prepare
// prints it into the same prepared pages as templates; an empty dataset prints no page.
#include "report/TPreparedReport.h"
#include "report/TReportObject.h"

#include <functional>
#include <memory>

class QPrinter;
class TDataSet;
class TFont;
class TQRPage;
class TQRPrinterSettings;
class TQuickRep;
class TReportExportFilter;

enum class TQRZoomState { qrZoomToFit, qrZoom100, qrZoomToWidth, qrZoomOther };

enum TQuickRepOption : unsigned { FirstPageHeader = 1u << 0, LastPageFooter = 1u << 1, Compression = 1u << 2 };

using TQRReportBeforePrintEvent = std::function<void(TQuickRep* Sender, bool& PrintReport)>;

class TQuickRep : public TReportObject {
    VELMOR_CLASS(TQuickRep, TReportObject)
    explicit TQuickRep(TComponent* owner);
    ~TQuickRep() override;

    TDataSet* DataSet() const { return m_dataSet; }
    void SetDataSet(TDataSet* d);
    const QString& ReportTitle() const { return m_title; }
    void SetReportTitle(const QString& t) { m_title = t; }
    TQRPage* Page() const { return m_page.get(); }
    TFont* Font() const { return m_font.get(); }
    // FirstPageHeader: the page header prints on the first page too; LastPageFooter: the
    // page footer prints on the last page too.
    unsigned Options() const { return m_options; }
    void SetOptions(unsigned o) { m_options = o; }
    bool PrintIfEmpty() const { return m_printIfEmpty; }
    void SetPrintIfEmpty(bool v) { m_printIfEmpty = v; }
    TQRPrinterSettings* PrinterSettings() const { return m_printerSettings.get(); }

    // The preview window: initial zoom and place (layout pixels).
    TQRZoomState PrevInitialZoom() const { return m_prevZoom; }
    void SetPrevInitialZoom(TQRZoomState z) { m_prevZoom = z; }
    bool PreviewMaximized() const { return m_previewMaximized; }
    void SetPreviewMaximized(bool v) { m_previewMaximized = v; }
    int PreviewLeft() const { return m_previewBounds[0]; }
    void SetPreviewLeft(int v) { m_previewBounds[0] = v; }
    int PreviewTop() const { return m_previewBounds[1]; }
    void SetPreviewTop(int v) { m_previewBounds[1] = v; }
    int PreviewWidth() const { return m_previewBounds[2]; }
    void SetPreviewWidth(int v) { m_previewBounds[2] = v; }
    int PreviewHeight() const { return m_previewBounds[3]; }
    void SetPreviewHeight(int v) { m_previewBounds[3] = v; }

    const TQRReportBeforePrintEvent& BeforePrint() const { return m_beforePrint; }
    void SetBeforePrint(TQRReportBeforePrintEvent e) { m_beforePrint = std::move(e); }

    // Prints the layout into PreparedPages(); failures of handlers and datasets are raised.
    void Prepare();
    TPreparedReport& PreparedPages() { return m_prepared; }
    // Prepare, then the modal preview window.
    void Preview();
    void Print(QPrinter& printer);
    // Prepare, then export through the filter.
    void ExportToFilter(TReportExportFilter& filter, const QString& fileName);

    // During a run: the page being filled (1-based) and the detail being printed.
    int PageNumber() const { return m_pageNumber; }
    int DetailNumber() const { return m_detailNumber; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    class Engine;
    friend class Engine;

    TDataSet* m_dataSet = nullptr;
    QString m_title;
    std::unique_ptr<TQRPage> m_page;
    std::unique_ptr<TFont> m_font;
    std::unique_ptr<TQRPrinterSettings> m_printerSettings;
    TQRZoomState m_prevZoom = TQRZoomState::qrZoom100;
    bool m_previewMaximized = false;
    int m_previewBounds[4] = {0, 0, 500, 500};
    unsigned m_options = FirstPageHeader | LastPageFooter;
    bool m_printIfEmpty = true;
    TQRReportBeforePrintEvent m_beforePrint;
    TPreparedReport m_prepared;
    int m_pageNumber = 0;
    int m_detailNumber = 0;
};
