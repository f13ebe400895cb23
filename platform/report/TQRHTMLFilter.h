#pragma once
// HTML export: one document, each page a block with its text runs, lines and fills placed
// where they print (images are left out).
#include "report/TReportExportFilter.h"

class TQRHTMLFilter : public TReportExportFilter {
    VELMOR_CLASS(TQRHTMLFilter, TReportExportFilter)
    explicit TQRHTMLFilter(TComponent* owner) : TReportExportFilter(owner) {}

    QString Description() const override { return QStringLiteral("HTML (*.html)"); }
    QString DefaultExt() const override { return QStringLiteral(".html"); }
    using TReportExportFilter::Export;
    void Export(const TPreparedReport& pages, const QString& fileName, const Progress& progress = {}) override;

    // Only a single output document is offered.
    bool MultiPage() const { return false; }
    void SetMultiPage(bool v);
};
