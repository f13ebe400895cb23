#pragma once
// PDF export of prepared pages through QPdfWriter: text stays text in subset-embedded fonts,
// each image is embedded once however often it is drawn, nothing relies on transparency.
#include "report/TReportExportFilter.h"

enum TfrxPDFPermission : unsigned {
    ePrint = 1u << 0,
    eModify = 1u << 1,
    eCopy = 1u << 2,
    eAnnot = 1u << 3,
};

class TfrxPDFExport : public TReportExportFilter {
    VELMOR_CLASS(TfrxPDFExport, TReportExportFilter)
    explicit TfrxPDFExport(TComponent* owner);
    QString Description() const override { return QStringLiteral("Adobe Acrobat (*.pdf)"); }
    QString DefaultExt() const override { return QStringLiteral(".pdf"); }

    using TReportExportFilter::Export;
    void Export(const TPreparedReport& pages, const QString& fileName,
                const Progress& progress = {}) override;

    QString Author = QStringLiteral("FastReport");
    QString Subject = QStringLiteral("FastReport PDF export");
    QString Title;
    QString Creator = QStringLiteral("Velmor");
    // Checked to lie in 1..100; QPdfWriter encodes photographs at its own fixed JPEG quality.
    int Quality = 95;
    // Tags are interpreted when the report is prepared (memos with AllowHTMLTags), so
    // preview, printer and PDF agree; the filter only accepts the setting that matches.
    bool HTMLTags = true;
    // An unencrypted file grants every permission; QPdfWriter cannot encrypt, so only the
    // full set can be honoured.
    unsigned Permissions = ePrint | eModify | eCopy | eAnnot;
    // Pages always come from the prepared report's file-backed store.
    bool UseFileCache = true;
};
