/*
 * Gives the export filter base its CSV form: a description and extension that name the format, an
 * Export override that takes the prepared pages, and a separator and text encoding that stay set
 * from one export to the next.
 */
#pragma once
// CSV export: one row per printed line, one field per text run, quoted where needed.
#include "report/TQRTextEncoding.h"
#include "report/TReportExportFilter.h"

class TQRCSVFilter : public TReportExportFilter {
    VELMOR_CLASS(TQRCSVFilter, TReportExportFilter)
    explicit TQRCSVFilter(TComponent* owner) : TReportExportFilter(owner) {}

    QString Description() const override { return QStringLiteral("CSV (*.csv)"); }
    QString DefaultExt() const override { return QStringLiteral(".csv"); }
    using TReportExportFilter::Export;
    // The using line above keeps the base's other Export overloads callable, which this override
    // would otherwise hide.
    void Export(const TPreparedReport& pages, const QString& fileName, const Progress& progress = {}) override;

    const QString& Separator() const { return m_separator; }
    void SetSeparator(const QString& s);
    TQRTextEncoding TextEncoding() const { return m_encoding; }
    void SetTextEncoding(TQRTextEncoding e) { m_encoding = e; }

private:
    QString m_separator = QStringLiteral(",");
    TQRTextEncoding m_encoding = TQRTextEncoding::DefaultEncoding;
};
