// The text, CSV and HTML export filters.
#include "report/ExportText_p.h"
#include "report/PageRenderer.h"
#include "report/TPreparedReport.h"
#include "report/TQRCSVFilter.h"
#include "report/TQRHTMLFilter.h"
#include "report/TQRTextFilter.h"
#include "rtl/Exception.h"
#include "rtl/WindowsText_p.h"
#include "vcl/ClassRegistry.h"
#include "vcl/TFont.h"

#include <QFileInfo>
#include <QSaveFile>

#include <memory>

using namespace report_detail;

VELMOR_REGISTER_CLASS(TQRTextFilter, c)
{
    c.Enum("TextEncoding", &TQRTextFilter::TextEncoding, &TQRTextFilter::SetTextEncoding, TextEncodingNames());
}
VELMOR_REGISTER_CLASS(TQRCSVFilter, c)
{
    c.Property("Separator", &TQRCSVFilter::Separator, &TQRCSVFilter::SetSeparator);
    c.Enum("TextEncoding", &TQRCSVFilter::TextEncoding, &TQRCSVFilter::SetTextEncoding, TextEncodingNames());
}
VELMOR_REGISTER_CLASS(TQRHTMLFilter, c)
{
    c.Property("MultiPage", &TQRHTMLFilter::MultiPage, &TQRHTMLFilter::SetMultiPage);
    c.Property("ConcatCount", &TQRHTMLFilter::ConcatCount, &TQRHTMLFilter::SetConcatCount);
    c.Property("FinalPage", &TQRHTMLFilter::FinalPage, &TQRHTMLFilter::SetFinalPage);
    c.Property("PageLinks", &TQRHTMLFilter::PageLinks, &TQRHTMLFilter::SetPageLinks);
    c.Property("FirstLastLinks", &TQRHTMLFilter::FirstLastLinks, &TQRHTMLFilter::SetFirstLastLinks);
    c.Object("LinkFont", &TQRHTMLFilter::LinkFont);
    c.Enum("TextEncoding", &TQRHTMLFilter::TextEncoding, &TQRHTMLFilter::SetTextEncoding, TextEncodingNames());
}

namespace report_detail {

// One table serves the TextEncoding property of all three filters; it is built on the first call
// and kept, so the reference stays valid.
const TEnumInfo& TextEncodingNames()
{
    static const TEnumInfo names{QStringLiteral("TQRTextEncoding"),
                                 {{QStringLiteral("DefaultEncoding"), 0}, {QStringLiteral("ANSIEncoding"), 1},
                                  {QStringLiteral("UnicodeEncoding"), 2}, {QStringLiteral("UTF8Encoding"), 3}}};
    return names;
}

// DefaultEncoding leaves the switch and becomes UTF-8 without a byte order mark. CharsetName must
// name the same encoding for each value, since HTML readers decode by it.
QByteArray EncodeExportText(const QString& text, TQRTextEncoding encoding)
{
    switch (encoding) {
    case TQRTextEncoding::ANSIEncoding: return EncodeWindowsText(text, ::TextEncoding::Windows1252);
    case TQRTextEncoding::UnicodeEncoding: return EncodeWindowsText(text, ::TextEncoding::Utf16LE);
    case TQRTextEncoding::UTF8Encoding: return EncodeWindowsText(text, ::TextEncoding::Utf8Bom);
    case TQRTextEncoding::DefaultEncoding: break;
    }
    return text.toUtf8();
}

bool EncodesAsIs(QChar c, TQRTextEncoding encoding)
{
    // Of these encodings only Windows-1252 can lack a character, and it holds all of ASCII, so the
    // costly trial below is kept for the rest.
    if (encoding != TQRTextEncoding::ANSIEncoding || c.unicode() < 0x80)
        return true;
    // A result of "?" is read as the substitute for a missing character; a real question mark is
    // below 0x80 and has already returned.
    return EncodeWindowsText(QString(c), ::TextEncoding::Windows1252) != QByteArrayLiteral("?");
}

QString CharsetName(TQRTextEncoding encoding)
{
    switch (encoding) {
    case TQRTextEncoding::ANSIEncoding: return QStringLiteral("windows-1252");
    case TQRTextEncoding::UnicodeEncoding: return QStringLiteral("utf-16");
    case TQRTextEncoding::DefaultEncoding:
    case TQRTextEncoding::UTF8Encoding: break;
    }
    return QStringLiteral("utf-8");
}

// Works in two passes: each file is first written in full beside its target by QSaveFile, then all
// are committed. An exception in the first pass destroys the open files uncommitted, which leaves
// their targets as they were.
void WriteExportFiles(const std::vector<std::pair<QString, QByteArray>>& files)
{
    std::vector<std::unique_ptr<QSaveFile>> open;
    for (const auto& [name, bytes] : files) {
        if (name.isEmpty())
            throw EInOutError(QStringLiteral("No file name for the export"));
        auto file = std::make_unique<QSaveFile>(name);
        // Unbuffered: a buffered QSaveFile takes a short write (a full disk) for a whole one.
        if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(name, file->errorString()));
        if (file->write(bytes) != bytes.size()) {
            // Read before cancelWriting(), which sets an error of its own and would hide the real
            // reason.
            const QString why = file->errorString();
            file->cancelWriting();
            throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(name, why));
        }
        open.push_back(std::move(file));
    }
    // Nothing replaces an existing file until every one is written.
    for (auto& file : open)
        if (!file->commit())
            throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(file->fileName(), file->errorString()));
}

} // namespace report_detail

namespace {

// Builds the text page by page, telling progress after each; a refusal cancels the export.
template <class Body>
QString collect(const TPreparedReport& pages, int count, const TReportExportFilter::Progress& progress, Body body)
{
    QString out;
    for (int i = 0; i < count; ++i) {
        // The body gets the index from 0, while progress below hears the number of pages done,
        // from 1.
        body(out, i, *pages.Page(i));
        // Asked after the last page too. The filters write their files only once collect has
        // returned, so a cancelled export touches none.
        if (progress && !progress(i + 1, count))
            throw EAbort(QStringLiteral("Export cancelled"));
    }
    return out;
}

QString csvField(const QString& text, const QString& separator)
{
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    // Quotes inside are doubled and the whole is quoted: with the separator ";" the text a;b
    // becomes "a;b", and 5" pipe becomes "5"" pipe".
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString cssColor(QRgb c)
{
    // Gives #rrggbb; the alpha byte of c is ignored.
    return QColor(c).name();
}

// Escaped for HTML; a character the encoding lacks becomes a character reference.
QString htmlText(const QString& text, TQRTextEncoding encoding)
{
    // Escaping comes first; done after the loop, it would also escape the ampersands of the
    // character references added there.
    const QString escaped = text.toHtmlEscaped();
    QString out;
    out.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped[i];
        // A surrogate pair is one character and needs one reference: U+1F600 is written with the
        // number 128512, since neither half means anything alone.
        if (c.isHighSurrogate() && i + 1 < escaped.size() && escaped[i + 1].isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, escaped[i + 1]);
            if (encoding == TQRTextEncoding::ANSIEncoding) {
                out += QStringLiteral("&#%1;").arg(uint(code));
            } else {
                out += c;
                out += escaped[i + 1];
            }
            // Steps over the low half, which has been written with the high one.
            ++i;
        } else if (EncodesAsIs(c, encoding)) {
            out += c;
        } else {
            out += QStringLiteral("&#%1;").arg(c.unicode());
        }
    }
    return out;
}

// The number counts from 1 and goes into the id that the in-document links of
// TQRHTMLFilter::Export point to. Items are written in page order, so a later one covers an
// earlier one.
void htmlPage(QString& out, const TPreparedReport& pages, const PreparedPage& page, int number, TQRTextEncoding encoding)
{
    out += QStringLiteral("<div class=\"page\" id=\"page%1\" style=\"width:%2px;height:%3px\">\n")
               .arg(number).arg(page.width).arg(page.height);
    for (const PreparedItem& item : page.items) {
        switch (item.kind) {
        case PreparedItemKind::Fill:
            out += QStringLiteral("<div style=\"left:%1px;top:%2px;width:%3px;height:%4px;background:%5\"></div>\n")
                       .arg(item.x).arg(item.y).arg(item.w).arg(item.h).arg(cssColor(item.color));
            break;
        case PreparedItemKind::Line:
            // A line may run left or up with a negative size, so the smaller end is the corner and
            // the size is absolute. From x 100, y 20 with w -40, h 0 and pen 2 it gives left 60,
            // top 19, width 40, height 2: the pen supplies the thickness, centred on y.
            out += QStringLiteral("<div style=\"left:%1px;top:%2px;width:%3px;height:%4px;background:%5\"></div>\n")
                       .arg(std::min(item.x, item.x + item.w)).arg(std::min(item.y, item.y + item.h) - item.penWidth / 2)
                       .arg(std::max(std::abs(item.w), item.penWidth)).arg(std::max(std::abs(item.h), item.penWidth))
                       .arg(cssColor(item.color));
            break;
        case PreparedItemKind::Text: {
            const PreparedFont& f = pages.Font(item.font);
            // The item's text goes in with the last arg call, so a "%1" printed on the page is not
            // taken for a placeholder.
            out += QStringLiteral("<span style=\"left:%1px;top:%2px;font:%3%4%5px '%6';color:%7%8\">%9</span>\n")
                       .arg(item.x).arg(item.y)
                       .arg(f.italic ? QStringLiteral("italic ") : QString())
                       .arg(f.bold ? QStringLiteral("bold ") : QString())
                       .arg(f.pixelSize).arg(f.family.toHtmlEscaped()).arg(cssColor(item.color))
                       .arg(f.underline ? QStringLiteral(";text-decoration:underline") : QString())
                       .arg(htmlText(item.text, encoding));
            break;
        }
        case PreparedItemKind::Image:
            break;
        }
    }
    out += QStringLiteral("</div>\n");
}

} // namespace

void TQRTextFilter::Export(const TPreparedReport& pages, const QString& fileName, const Progress& progress)
{
    // WriteExportFiles checks this too, but only after every page has been built and reported to
    // progress.
    if (fileName.isEmpty())
        throw EInOutError(QStringLiteral("No file name for the export"));
    const QString text = collect(pages, pages.PageCount(), progress, [](QString& out, int index, const PreparedPage& page) {
        // The form feed stands between pages, not after the last: 3 pages have 2 of them.
        if (index > 0)
            out += QLatin1Char('\f');
        out += page.PlainText() + QLatin1Char('\n');
    });
    WriteExportFiles({{fileName, EncodeExportText(text, m_encoding)}});
}

void TQRCSVFilter::SetSeparator(const QString& s)
{
    // An empty separator is contained in every text, so csvField would quote all fields and join
    // would print "a""b", which reads back as one field.
    if (s.isEmpty())
        throw EConvertError(QStringLiteral("The CSV separator cannot be empty"));
    m_separator = s;
}

void TQRCSVFilter::Export(const TPreparedReport& pages, const QString& fileName, const Progress& progress)
{
    if (fileName.isEmpty())
        throw EInOutError(QStringLiteral("No file name for the export"));
    // A copy, so that the file keeps one separator even if the progress callback sets another
    // during the export.
    const QString sep = m_separator;
    const QString text = collect(pages, pages.PageCount(), progress, [&sep](QString& out, int, const PreparedPage& page) {
        // Each run of text makes one field, so rows can differ in their number of fields.
        for (const auto& row : page.TextRows()) {
            QStringList fields;
            for (const PreparedItem* run : row)
                fields << csvField(run->text.trimmed(), sep);
            out += fields.join(sep) + QLatin1Char('\n');
        }
    });
    WriteExportFiles({{fileName, EncodeExportText(text, m_encoding)}});
}

TQRHTMLFilter::TQRHTMLFilter(TComponent* owner) : TReportExportFilter(owner), m_linkFont(std::make_unique<TFont>())
{
    m_linkFont->SetName(QStringLiteral("Arial"));
    m_linkFont->SetSize(12);
    m_linkFont->SetColor(clBlue);
}

// Defined here, where TFont is a complete type, as unique_ptr needs that to delete it.
TQRHTMLFilter::~TQRHTMLFilter() = default;

void TQRHTMLFilter::SetConcatCount(int n)
{
    // Export divides the page count by this number.
    if (n < 1)
        throw EConvertError(QStringLiteral("ConcatCount must be at least 1 (%1)").arg(n));
    m_concatCount = n;
}

void TQRHTMLFilter::SetFinalPage(int n)
{
    // Zero is allowed and means that all pages are exported.
    if (n < 0)
        throw EConvertError(QStringLiteral("FinalPage cannot be negative (%1)").arg(n));
    m_finalPage = n;
}

// The first document keeps the given name and later ones get their number, counted from 1, before
// the extension: for out.html, index 1 gives out_2.html and index 2 gives out_3.html.
QString TQRHTMLFilter::DocumentFileName(const QString& fileName, int index)
{
    if (index == 0)
        return fileName;
    const QFileInfo info(fileName);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString base = fileName.left(fileName.size() - suffix.size());
    return QStringLiteral("%1_%2%3").arg(base).arg(index + 1).arg(suffix);
}

// Fixes how pages are shared among documents, builds all documents in memory, and writes them
// together at the end. A stop, below, is whatever a link can lead to, counted from 0: a document
// with MultiPage, otherwise a page.
void TQRHTMLFilter::Export(const TPreparedReport& pages, const QString& fileName, const Progress& progress)
{
    if (fileName.isEmpty())
        throw EInOutError(QStringLiteral("No file name for the export"));
    const int count = m_finalPage > 0 ? std::min(m_finalPage, pages.PageCount()) : pages.PageCount();
    // With MultiPage, 7 pages at ConcatCount 3 give (7 + 2) / 3 = 3 documents of 3, 3 and 1 pages.
    // Without it one document takes all pages; the lower bound of 1 keeps the division below from
    // being by zero. An empty report still yields one document.
    const int perDocument = m_multiPage ? m_concatCount : std::max(1, count);
    const int documents = count == 0 ? 1 : (count + perDocument - 1) / perDocument;
    const bool links = m_pageLinks || m_firstLastLinks;
    // Links go from page to page inside one document, from document to document across several.
    const int stops = m_multiPage ? documents : count;
    // Documents are linked by bare file name, so the set can move to another folder together.
    // Inside one document the anchor must match the id that htmlPage writes.
    auto target = [&](int stop) {
        return m_multiPage ? QFileInfo(DocumentFileName(fileName, stop)).fileName().toHtmlEscaped()
                           : QStringLiteral("#page%1").arg(stop + 1);
    };
    const QString linkStyle =
        QStringLiteral("font:%1%2%3pt '%4';color:%5")
            .arg(m_linkFont->Style() & fsItalic ? QStringLiteral("italic ") : QString())
            .arg(m_linkFont->Style() & fsBold ? QStringLiteral("bold ") : QString())
            .arg(m_linkFont->Size())
            .arg(m_linkFont->Name().toHtmlEscaped())
            .arg(ColorToQColor(m_linkFont->Color()).name());
    // First and last links appear at every stop, previous and next only where there is such a
    // stop. With both kinds on and 3 stops, stop 0 gets Primera, Siguiente and Última.
    auto navigation = [&](int stop) {
        QStringList parts;
        auto link = [&](int to, const QString& caption) {
            parts << QStringLiteral("<a href=\"%1\">%2</a>").arg(target(to), htmlText(caption, m_encoding));
        };
        if (m_firstLastLinks)
            link(0, QStringLiteral("Primera"));
        if (m_pageLinks && stop > 0)
            link(stop - 1, QStringLiteral("Anterior"));
        if (m_pageLinks && stop + 1 < stops)
            link(stop + 1, QStringLiteral("Siguiente"));
        if (m_firstLastLinks)
            link(stops - 1, QStringLiteral("Última"));
        return QStringLiteral("<p class=\"links\" style=\"%1\">%2</p>\n").arg(linkStyle, parts.join(QLatin1Char(' ')));
    };
    // htmlPage writes only offsets and sizes; these styles make them count from the page's corner,
    // and white-space:pre keeps runs of blanks as printed.
    const QString head = QStringLiteral(
                             "<!DOCTYPE html>\n<html><head><meta charset=\"%1\"><style>"
                             ".page{position:relative;background:#fff;margin:8px auto;border:1px solid #ccc}"
                             ".page *{position:absolute;margin:0;white-space:pre}.links{text-align:center}</style></head><body>\n")
                             .arg(CharsetName(m_encoding));
    const QString tail = QStringLiteral("</body></html>\n");

    std::vector<QString> texts(size_t(documents), head);
    // The string that collect builds stays unused here; it is called for its page loop, progress
    // reports and cancelling. At 3 pages per document, index 4 goes to texts[1].
    collect(pages, count, progress, [&](QString&, int index, const PreparedPage& page) {
        QString& doc = texts[size_t(index / perDocument)];
        htmlPage(doc, pages, page, index + 1, m_encoding);
        // A single document gets its links after each page; with several, the loop below adds them
        // once, after the document's last page.
        if (links && !m_multiPage)
            doc += navigation(index);
    });
    std::vector<std::pair<QString, QByteArray>> files;
    for (int d = 0; d < documents; ++d) {
        QString& doc = texts[size_t(d)];
        if (links && m_multiPage)
            doc += navigation(d);
        doc += tail;
        files.emplace_back(DocumentFileName(fileName, d), EncodeExportText(doc, m_encoding));
    }
    // Handed over as one set, so that failing to write one document leaves the files of an earlier
    // export in place.
    WriteExportFiles(files);
}
