#pragma once
// HTML export: each page a block with its text runs, lines and fills placed where they print
// (images are left out).
//
// Pages 1 to FinalPage (0: the last page) are written. With MultiPage off they make one
// document; with it on, documents of ConcatCount pages each: the first is the file name given,
// the next ones add "_2", "_3" ... before its extension. PageLinks adds links to the previous
// and next page (one document) or document (several), FirstLastLinks to the first and the
// last, in LinkFont. Characters the encoding lacks are written as character references.
#include "report/TQRTextEncoding.h"
#include "report/TReportExportFilter.h"

#include <memory>

class TFont;

class TQRHTMLFilter : public TReportExportFilter {
    VELMOR_CLASS(TQRHTMLFilter, TReportExportFilter)
    explicit TQRHTMLFilter(TComponent* owner);
    ~TQRHTMLFilter() override;

    QString Description() const override { return QStringLiteral("HTML (*.html)"); }
    QString DefaultExt() const override { return QStringLiteral(".html"); }
    using TReportExportFilter::Export;
    void Export(const TPreparedReport& pages, const QString& fileName, const Progress& progress = {}) override;

    bool MultiPage() const { return m_multiPage; }
    void SetMultiPage(bool v) { m_multiPage = v; }
    // Pages per document with MultiPage; at least 1.
    int ConcatCount() const { return m_concatCount; }
    void SetConcatCount(int n);
    // The last page written (1-based); 0: the report's last page.
    int FinalPage() const { return m_finalPage; }
    void SetFinalPage(int n);
    bool PageLinks() const { return m_pageLinks; }
    void SetPageLinks(bool v) { m_pageLinks = v; }
    bool FirstLastLinks() const { return m_firstLastLinks; }
    void SetFirstLastLinks(bool v) { m_firstLastLinks = v; }
    TFont* LinkFont() const { return m_linkFont.get(); }
    TQRTextEncoding TextEncoding() const { return m_encoding; }
    void SetTextEncoding(TQRTextEncoding e) { m_encoding = e; }

    // The file name of document index (0-based) when the first one is fileName.
    static QString DocumentFileName(const QString& fileName, int index);

private:
    bool m_multiPage = false;
    int m_concatCount = 1;
    int m_finalPage = 0;
    bool m_pageLinks = false;
    bool m_firstLastLinks = false;
    std::unique_ptr<TFont> m_linkFont;
    TQRTextEncoding m_encoding = TQRTextEncoding::DefaultEncoding;
};
