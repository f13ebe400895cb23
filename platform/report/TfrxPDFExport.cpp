/*
 * Draws prepared pages into a PDF through QPdfWriter. Export first refuses settings it cannot
 * honour, then probes the target file, paints each page with RenderPreparedPage into a memory
 * buffer and hands the finished bytes to WriteWholeFile. Bad settings and an empty report raise
 * EInvalidOperation, file trouble raises EInOutError, and a cancelled run raises EAbort.
 */
#include "report/TfrxPDFExport.h"

#include "report/PageRenderer.h"
#include "report/TPreparedReport.h"
#include "rtl/Exception.h"
#include "rtl/WholeFile.h"
#include "vcl/ClassRegistry.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {
// Export demands all of these together, so leaving out a single one makes it raise.
constexpr unsigned kAllPermissions = ePrint | eModify | eCopy | eAnnot;

QString xmlEscaped(const QString& s)
{
    // The values are placed only in element content, where escaping ampersands and angle brackets
    // is enough to keep the XML well formed.
    return s.toHtmlEscaped();
}

// Builds the XMP packet that takes the place of the one QPdfWriter would generate. Title and
// creator therefore have to be repeated here, although the writer is also given them directly.
QByteArray xmpMetadata(const QString& title, const QString& author, const QString& subject,
                       const QString& creator)
{
    // The four values go through a single arg call, which replaces all the markers in one pass.
    // With chained calls, a title containing "%2" would have the author inserted into it.
    const QString xmp = QStringLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>"
        "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>"
        "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>"
        "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%3</rdf:li></rdf:Alt></dc:description>"
        "<xmp:CreatorTool>%4</xmp:CreatorTool>"
        "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>")
        .arg(xmlEscaped(title), xmlEscaped(author), xmlEscaped(subject), xmlEscaped(creator));
    return xmp.toUtf8();
}
} // namespace

namespace {
const TEnumInfo kPermissions{QStringLiteral("TfrxPDFPermissions"),
                             {{QStringLiteral("ePrint"), 0}, {QStringLiteral("eModify"), 1},
                              {QStringLiteral("eCopy"), 2}, {QStringLiteral("eAnnot"), 3}}};
}

VELMOR_REGISTER_CLASS(TfrxPDFExport, c)
{
    using P = TfrxPDFExport;
    c.Property("Author", [](const P& p) { return p.Author; }, [](P& p, const QString& v) { p.Author = v; });
    c.Property("Subject", [](const P& p) { return p.Subject; }, [](P& p, const QString& v) { p.Subject = v; });
    c.Property("Title", [](const P& p) { return p.Title; }, [](P& p, const QString& v) { p.Title = v; });
    c.Property("Creator", [](const P& p) { return p.Creator; }, [](P& p, const QString& v) { p.Creator = v; });
    c.Property("Quality", [](const P& p) { return p.Quality; }, [](P& p, int v) { p.Quality = v; });
    c.Property("HTMLTags", [](const P& p) { return p.HTMLTags; }, [](P& p, bool v) { p.HTMLTags = v; });
    c.Set("ProtectionFlags", [](const P& p) { return p.Permissions; }, [](P& p, unsigned v) { p.Permissions = v; },
          kPermissions);
    c.Property("UseFileCache", [](const P& p) { return p.UseFileCache; }, [](P& p, bool v) { p.UseFileCache = v; });
    // Settings of the writer that this export does not offer: only their off state is accepted.
    auto offOnly = [&c](const char* name) {
        // The setter is called long after this loop has ended, so it captures its own copy of the
        // name instead of a reference to a local.
        const QString setting = QString::fromLatin1(name);
        // Reading gives false and assigning false does nothing, so a template that states the off
        // value still loads.
        c.Property(setting, [](const P&) { return false; }, [setting](P& p, bool v) {
            if (v)
                throw EComponentError(QStringLiteral("%1: %2 is not supported").arg(p.Name(), setting));
        });
    };
    for (const char* name : {"OverwritePrompt", "DataOnly", "PrintOptimized", "Outline", "Background", "Transparency", "HideToolbar",
                             "HideMenubar", "HideWindowUI", "FitWindow", "CenterWindow", "PrintScaling", "PdfA"})
        offOnly(name);
}

TfrxPDFExport::TfrxPDFExport(TComponent* owner) : TReportExportFilter(owner) {}

void TfrxPDFExport::Export(const TPreparedReport& pages, const QString& fileName, const Progress& progress)
{
    // These checks run before the disk is touched, so a refused export neither creates nor changes
    // a file.
    if (fileName.isEmpty())
        throw EInOutError(QStringLiteral("No file name for the PDF export"));
    if ((Permissions & kAllPermissions) != kAllPermissions)
        throw EInvalidOperation(QStringLiteral("PDF permissions other than print, modify, copy and annotate are not supported"));
    if (!HTMLTags)
        throw EInvalidOperation(QStringLiteral("HTML tags are interpreted when the report is prepared; HTMLTags must be True"));
    if (Quality < 1 || Quality > 100)
        throw EInvalidOperation(QStringLiteral("Image quality must lie between 1 and 100 (%1)").arg(Quality));
    if (pages.PageCount() == 0)
        throw EInvalidOperation(QStringLiteral("The report has no pages to export"));

    // QPdfWriter reports no errors of its own: check that the file can be written first, without
    // emptying a file already there.
    {
        const bool existed = QFileInfo::exists(fileName);
        QFile probe(fileName);
        // ReadWrite keeps existing content, whereas WriteOnly alone would truncate it. NewOnly
        // makes the open fail if a file has appeared since the existence check, so the removal
        // below applies only to a file created here.
        if (!probe.open(existed ? QIODevice::ReadWrite : QIODevice::WriteOnly | QIODevice::NewOnly))
            throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, probe.errorString()));
        probe.close();
        if (!existed)
            probe.remove();
    }

    // The document is built in memory and put in place whole once every page is drawn: a
    // cancelled export or a full disk leaves the old file as it was.
    QByteArray document;
    // Each of the next objects points to the one before it: buffer to document, writer to buffer,
    // painter to writer. The declaration order makes them go away in reverse, with the painter
    // first.
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At 96 dots per inch, one painter unit equals one unit of the prepared page, so pages are
    // drawn without scaling.
    writer.setResolution(96);
    writer.setCreator(Creator);
    writer.setTitle(Title);
    writer.setDocumentXmpMetadata(xmpMetadata(Title, Author, Subject, Creator));

    // Converts page units of 1/96 inch to points of 1/72 inch: a width of 960 becomes 720 points,
    // or ten inches. ExactMatch keeps the size from being snapped to a nearby standard paper.
    auto pageSizeOf = [](const PreparedPage& page) {
        return QPageSize(QSizeF(page.width * 72.0 / 96.0, page.height * 72.0 / 96.0), QPageSize::Point,
                         QString(), QPageSize::ExactMatch);
    };
    auto first = pages.Page(0);
    // The first page comes into being when the painter begins, so its size and margins must be set
    // before that. Zero margins put the painter's origin at the corner of the sheet.
    writer.setPageSize(pageSizeOf(*first));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));

    QPainter painter;
    if (!painter.begin(&writer))
        throw EInOutError(QStringLiteral("Cannot write file \"%1\"").arg(fileName));
    const int count = pages.PageCount();
    for (int i = 0; i < count; ++i) {
        auto page = pages.Page(i);
        if (i > 0) {
            // A new size applies from the next page on, so it is set before newPage. Page 0 skips
            // this, since it is already open and a newPage there would leave a blank sheet in
            // front.
            writer.setPageSize(pageSizeOf(*page));
            writer.newPage();
        }
        RenderPreparedPage(painter, pages, *page);
        // Called after each page with a count from one: three pages report 1, 2 and 3 of 3.
        // Returning false cancels even after the last page, because the file has not been written
        // yet. An empty callback means no reporting.
        if (progress && !progress(i + 1, count)) {
            painter.end();
            throw EAbort(QStringLiteral("Export cancelled"));
        }
    }
    // Ending the painter makes the writer complete the PDF's closing structures in the buffer.
    // Taking the bytes earlier would give an unreadable document.
    painter.end();
    buffer.close();
    QString why;
    if (!WriteWholeFile(fileName, document, &why))
        throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, why));
}
