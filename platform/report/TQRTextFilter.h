#pragma once
// Plain-text export: each page's lines in reading order, pages separated by a form feed.
#include "report/TReportExportFilter.h"

class TQRTextFilter : public TReportExportFilter {
    VELMOR_CLASS(TQRTextFilter, TReportExportFilter)
    explicit TQRTextFilter(TComponent* owner) : TReportExportFilter(owner) {}

    QString Description() const override { return QStringLiteral("Text (*.txt)"); }
    QString DefaultExt() const override { return QStringLiteral(".txt"); }
    using TReportExportFilter::Export;
    void Export(const TPreparedReport& pages, const QString& fileName, const Progress& progress = {}) override;
};
