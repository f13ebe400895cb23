#pragma once
// The base of the export filters (PDF, text, HTML, CSV). A filter registers itself while it
// exists, so the preview window offers every filter the program created.
#include "vcl/TComponent.h"

#include <functional>
#include <vector>

class TPreparedReport;

class TReportExportFilter : public TComponent {
    VELMOR_CLASS(TReportExportFilter, TComponent)
    explicit TReportExportFilter(TComponent* owner);
    ~TReportExportFilter() override;

    // What the export menu shows ("Adobe Acrobat (*.pdf)") and the file extension with its dot.
    virtual QString Description() const = 0;
    virtual QString DefaultExt() const = 0;

    // Progress of long work: page done and page count; returning false cancels the export.
    using Progress = std::function<bool(int done, int count)>;
    // Writes the pages to fileName; raises EInOutError when the file cannot be written.
    virtual void Export(const TPreparedReport& pages, const QString& fileName,
                        const Progress& progress = {}) = 0;
    // Exports to FileName().
    void Export(const TPreparedReport& pages) { Export(pages, m_fileName); }

    const QString& FileName() const { return m_fileName; }
    void SetFileName(const QString& name) { m_fileName = name; }
    bool ShowProgress() const { return m_showProgress; }
    void SetShowProgress(bool show) { m_showProgress = show; }

    // The filters that exist now, in creation order.
    static const std::vector<TReportExportFilter*>& Registered();

private:
    QString m_fileName;
    bool m_showProgress = true;
};
