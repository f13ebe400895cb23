#pragma once
// A report template: pages with bands and objects, the datasets it reads, declared variables,
// script handlers bound by name to the owner's published methods. PrepareReport runs it afresh
// into prepared pages; ShowReport prepares and shows them in the modal preview window.
#include "report/TPreparedReport.h"
#include "rtl/Exception.h"
#include "rtl/Variant.h"
#include "vcl/TComponent.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class TfrxComponent;
class TfrxDBDataset;
class TfrxPreviewForm;
class TfrxPreviewOptions;
class TfrxPrintOptions;
class TfrxReportPage;
class TfrxVariables;

// The engine asks for a variable's value: VarName as written in the memo, Value in and out.
using TfrxGetValueEvent = std::function<void(const QString& VarName, Variant& Value)>;
// Told the number of pages prepared so far after each page; returning false stops the run.
using TfrxProgressEvent = std::function<bool(int pages)>;

class TfrxReport : public TComponent {
    VELMOR_CLASS(TfrxReport, TComponent)
    explicit TfrxReport(TComponent* owner);
    ~TfrxReport() override;

    // Pages in order; a page joins when its parent is set to this report.
    const std::vector<TfrxReportPage*>& Pages() const { return m_pages; }
    void AddPage(TfrxReportPage* page);
    void RemovePage(TfrxReportPage* page);
    // Any object of the template by name, without regard to case; nullptr when absent.
    TfrxComponent* FindObject(const QString& name) const;
    // The same for a handler that relies on the object: raises EComponentError when it is
    // missing or of another class.
    template <class T> T& Object(const QString& name) const
    {
        auto* object = dynamic_cast<T*>(FindObject(name));
        if (!object)
            throw EComponentError(QStringLiteral("%1: object '%2' not found").arg(Name(), name));
        return *object;
    }

    // The user names of the datasets the template reads ("DataSets" in resources). The
    // wrappers are found among the components of the report's owner and those added here.
    const QStringList& DataSets() const { return m_dataSetNames; }
    void SetDataSets(const QStringList& names) { m_dataSetNames = names; }
    void AddDataSet(TfrxDBDataset* dataSet);
    // A wrapper by user name (without regard to case) among the enabled ones; nullptr if none.
    TfrxDBDataset* GetDataSet(const QString& userName) const;

    TfrxVariables& Variables() { return *m_variables; }
    QStringList VariableDeclarations() const;
    void SetVariableDeclarations(const QStringList& lines);

    TfrxPreviewOptions* PreviewOptions() const { return m_previewOptions.get(); }
    TfrxPrintOptions* PrintOptions() const { return m_printOptions.get(); }
    // The preview window's caption unless OnPreview changes it.
    const QString& Title() const { return m_title; }
    void SetTitle(const QString& t) { m_title = t; }

    const TfrxGetValueEvent& OnGetValue() const { return m_onGetValue; }
    void SetOnGetValue(TfrxGetValueEvent e) { m_onGetValue = std::move(e); }
    // The script's main block: runs once at the start of each run, before any band prints.
    const TNotifyEvent& OnStartReport() const { return m_onStartReport; }
    void SetOnStartReport(TNotifyEvent e) { m_onStartReport = std::move(e); }
    const TfrxProgressEvent& OnProgress() const { return m_onProgress; }
    void SetOnProgress(TfrxProgressEvent e) { m_onProgress = std::move(e); }
    bool ShowProgress() const { return m_showProgress; }
    void SetShowProgress(bool v) { m_showProgress = v; }
    // After the preview window is created and before it is shown; PreviewForm() is set.
    const TNotifyEvent& OnPreview() const { return m_onPreview; }
    void SetOnPreview(TNotifyEvent e) { m_onPreview = std::move(e); }

    // Runs the template over its datasets into PreparedPages(). Any failure (a script handler,
    // a field the dataset lacks, a dataset that fails to open) is raised; the pages are then
    // those of no run. Returns false, with no pages, when OnProgress stopped the run. Each
    // dataset the run reads has its controls disabled and its current record kept for the
    // run, and both given back when it ends, also on failure.
    bool PrepareReport(bool clearLastReport = true);
    // PrepareReport, then the preview, modally; returns when the window closes. Without an
    // OnProgress of its own the run shows a progress window (page count, Cancelar) unless
    // ShowProgress is off. Returns false, showing nothing, when the preparation was cancelled.
    bool ShowReport(bool clearLastReport = true);
    void ShowPreparedReport();
    // Prints the prepared pages on printer (each page on the report's paper size).
    void Print(QPrinter& printer) const;

    TPreparedReport& PreparedPages() { return m_prepared; }
    const TPreparedReport& PreparedPages() const { return m_prepared; }
    TfrxPreviewForm* PreviewForm() const { return m_previewForm; }

    // During a run: the page being filled (1-based) and an expression evaluated on the
    // current records, as a handler sees them.
    int PageNo() const;
    Variant Calc(const QString& expression);

    // Pages, bands and views read from a resource belong to the template (names per template).
    TComponent* OwnerOfReadChildren() override { return this; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    class Engine;
    friend class Engine;
    TfrxDBDataset* findDataSet(const QString& userName) const;

    std::vector<TfrxReportPage*> m_pages;
    QStringList m_dataSetNames;
    std::vector<TfrxDBDataset*> m_addedDataSets;
    std::unique_ptr<TfrxVariables> m_variables;
    std::unique_ptr<TfrxPreviewOptions> m_previewOptions;
    std::unique_ptr<TfrxPrintOptions> m_printOptions;
    QString m_title;
    TfrxGetValueEvent m_onGetValue;
    TNotifyEvent m_onStartReport, m_onPreview;
    TfrxProgressEvent m_onProgress;
    bool m_showProgress = true;
    TPreparedReport m_prepared;
    TfrxPreviewForm* m_previewForm = nullptr;
    Engine* m_running = nullptr;
};
