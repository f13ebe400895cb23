#pragma once
// Plain-text export: each page's lines in reading order, pages separated by a form feed.
#include "report/TQRTextEncoding.h"
#include "report/TReportExportFilter.h"

class TQRTextFilter : public TReportExportFilter {
    VELMOR_CLASS(TQRTextFilter, TReportExportFilter)
    explicit TQRTextFilter(TComponent* owner) : TReportExportFilter(owner) {}

    QString Description() const override { return QStringLiteral("Text (*.txt)"); }
    QString DefaultExt() const override { return QStringLiteral(".txt"); }
    using TReportExportFilter::Export;
    void Export(const TPreparedReport& pages, const QString& fileName, const Progress& progress = {}) override;

    // Characters the ANSI page lacks are written as '?', as a Windows program writing ANSI does.
    TQRTextEncoding TextEncoding() const { return m_encoding; }
    void SetTextEncoding(TQRTextEncoding e) { m_encoding = e; }

private:
    TQRTextEncoding m_encoding = TQRTextEncoding::DefaultEncoding;
};
