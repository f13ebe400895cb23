// The text, CSV and HTML export filters.
#include "report/PageRenderer.h"
#include "report/TPreparedReport.h"
#include "report/TQRCSVFilter.h"
#include "report/TQRHTMLFilter.h"
#include "report/TQRTextFilter.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"

#include <QSaveFile>
#include <QTextStream>

VELMOR_REGISTER_CLASS(TQRTextFilter, c) {}
VELMOR_REGISTER_CLASS(TQRCSVFilter, c)
{
    c.Property("Separator", &TQRCSVFilter::Separator, &TQRCSVFilter::SetSeparator);
}
VELMOR_REGISTER_CLASS(TQRHTMLFilter, c)
{
    c.Property("MultiPage", &TQRHTMLFilter::MultiPage, &TQRHTMLFilter::SetMultiPage);
}

namespace {

template <class Body>
void writeFile(const QString& fileName, const TPreparedReport& pages, const TReportExportFilter::Progress& progress,
               Body body)
{
    if (fileName.isEmpty())
        throw EInOutError(QStringLiteral("No file name for the export"));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()));
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    const int count = pages.PageCount();
    for (int i = 0; i < count; ++i) {
        body(out, i, *pages.Page(i));
        if (progress && !progress(i + 1, count)) {
            file.cancelWriting();
            throw EAbort(QStringLiteral("Export cancelled"));
        }
    }
    out.flush();
    if (!file.commit())
        throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, file.errorString()));
}

QString csvField(const QString& text, const QString& separator)
{
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString cssColor(QRgb c)
{
    return QColor(c).name();
}

} // namespace

void TQRTextFilter::Export(const TPreparedReport& pages, const QString& fileName, const Progress& progress)
{
    writeFile(fileName, pages, progress, [](QTextStream& out, int index, const PreparedPage& page) {
        if (index > 0)
            out << '\f';
        out << page.PlainText() << '\n';
    });
}

void TQRCSVFilter::SetSeparator(const QString& s)
{
    if (s.isEmpty())
        throw EConvertError(QStringLiteral("The CSV separator cannot be empty"));
    m_separator = s;
}

void TQRCSVFilter::Export(const TPreparedReport& pages, const QString& fileName, const Progress& progress)
{
    const QString sep = m_separator;
    writeFile(fileName, pages, progress, [&sep](QTextStream& out, int, const PreparedPage& page) {
        for (const auto& row : page.TextRows()) {
            QStringList fields;
            for (const PreparedItem* run : row)
                fields << csvField(run->text.trimmed(), sep);
            out << fields.join(sep) << '\n';
        }
    });
}

void TQRHTMLFilter::SetMultiPage(bool v)
{
    if (v)
        throw EComponentError(QStringLiteral("%1: only single-document HTML export is offered").arg(Name()));
}

void TQRHTMLFilter::Export(const TPreparedReport& pages, const QString& fileName, const Progress& progress)
{
    const int count = pages.PageCount();
    writeFile(fileName, pages, progress, [&pages, count](QTextStream& out, int index, const PreparedPage& page) {
        if (index == 0)
            out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><style>"
                   ".page{position:relative;background:#fff;margin:8px auto;border:1px solid #ccc}"
                   ".page *{position:absolute;margin:0;white-space:pre}</style></head><body>\n";
        out << QStringLiteral("<div class=\"page\" style=\"width:%1px;height:%2px\">\n").arg(page.width).arg(page.height);
        for (const PreparedItem& item : page.items) {
            switch (item.kind) {
            case PreparedItemKind::Fill:
                out << QStringLiteral("<div style=\"left:%1px;top:%2px;width:%3px;height:%4px;background:%5\"></div>\n")
                           .arg(item.x).arg(item.y).arg(item.w).arg(item.h).arg(cssColor(item.color));
                break;
            case PreparedItemKind::Line:
                out << QStringLiteral("<div style=\"left:%1px;top:%2px;width:%3px;height:%4px;background:%5\"></div>\n")
                           .arg(std::min(item.x, item.x + item.w)).arg(std::min(item.y, item.y + item.h) - item.penWidth / 2)
                           .arg(std::max(std::abs(item.w), item.penWidth)).arg(std::max(std::abs(item.h), item.penWidth))
                           .arg(cssColor(item.color));
                break;
            case PreparedItemKind::Text: {
                const PreparedFont& f = pages.Font(item.font);
                out << QStringLiteral("<span style=\"left:%1px;top:%2px;font:%3%4%5px '%6';color:%7%8\">%9</span>\n")
                           .arg(item.x).arg(item.y)
                           .arg(f.italic ? QStringLiteral("italic ") : QString())
                           .arg(f.bold ? QStringLiteral("bold ") : QString())
                           .arg(f.pixelSize).arg(f.family).arg(cssColor(item.color))
                           .arg(f.underline ? QStringLiteral(";text-decoration:underline") : QString())
                           .arg(item.text.toHtmlEscaped());
                break;
            }
            case PreparedItemKind::Image:
                break;
            }
        }
        out << "</div>\n";
        if (index == count - 1)
            out << "</body></html>\n";
    });
}
