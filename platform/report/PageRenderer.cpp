/*
 * Paints a prepared page's display list in stored order, so later items cover earlier ones.
 * RenderPageToImage and PrintPreparedPages set the scale for their target and hand each page to
 * RenderPreparedPage, which works in page units throughout; SavePageAsPng writes the image to
 * disk.
 */
#include "report/PageRenderer.h"

#include "report/TPreparedReport.h"
#include "rtl/Exception.h"

#include <QPainter>
#include <QPen>
#include <optional>
#include <vector>

QFont PreparedQFont(const PreparedFont& font)
{
    QFont f(font.family);
    // Qt accepts only pixel sizes above 0, so a size of 0 or less becomes 1.
    f.setPixelSize(std::max(1, font.pixelSize));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

void RenderPreparedPage(QPainter& painter, const TPreparedReport& report, const PreparedPage& page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // No item has a negative font index, so the first text run sets its font.
    int currentFont = -1;
    // Fonts alternate between bands; each is made once per page, not at every switch.
    std::vector<std::optional<QFont>> fonts(size_t(report.FontCount()));
    for (const PreparedItem& item : page.items) {
        switch (item.kind) {
        case PreparedItemKind::Fill:
            painter.fillRect(QRectF(item.x, item.y, item.w, item.h), QColor::fromRgba(item.color));
            break;
        case PreparedItemKind::Line: {
            QPen pen(QColor::fromRgba(item.color));
            pen.setWidthF(item.penWidth);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(item.x, item.y), QPointF(item.x + item.w, item.y + item.h));
            break;
        }
        case PreparedItemKind::Image:
            // An image key the report does not hold is skipped, and the rest of the page still
            // prints.
            if (report.HasImage(item.text))
                painter.drawImage(QRectF(item.x, item.y, item.w, item.h), report.Image(item.text));
            break;
        case PreparedItemKind::Text:
            if (item.font != currentFont) {
                // This lookup comes before the cache is indexed, so a bad index raises here
                // instead of reaching past the end of fonts.
                const PreparedFont& font = report.Font(item.font);   // raises for a bad index
                std::optional<QFont>& f = fonts[item.font];
                if (!f)
                    f = PreparedQFont(font);
                painter.setFont(*f);
                currentFont = item.font;
            }
            painter.setPen(QColor::fromRgba(item.color));
            // drawText takes the left end of the baseline, not the top corner of the line box.
            painter.drawText(QPointF(item.x, item.y + item.baseline), item.text);
            break;
        }
    }
    painter.restore();
}

QImage RenderPageToImage(const TPreparedReport& report, int pageIndex, double zoom)
{
    const auto page = report.Page(pageIndex);
    QImage image(qRound(page->width * zoom), qRound(page->height * zoom), QImage::Format_RGB32);
    // 96 dots per inch is 96 / 0.0254 = 3779.5276 dots per metre; multiplied by the zoom, it keeps
    // the image's physical size the same at any zoom.
    image.setDotsPerMeterX(qRound(3779.5276 * zoom));
    image.setDotsPerMeterY(qRound(3779.5276 * zoom));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    RenderPreparedPage(painter, report, *page);
    painter.end();
    return image;
}

void SavePageAsPng(const TPreparedReport& report, int pageIndex, const QString& fileName, double zoom)
{
    if (!RenderPageToImage(report, pageIndex, zoom).save(fileName, "PNG"))
        throw EInOutError(QStringLiteral("Cannot write file \"%1\"").arg(fileName));
}

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

void PrintPreparedPages(const TPreparedReport& report, QPrinter& printer)
{
    const int count = report.PageCount();
    // The printer counts pages from 1, with 0 for unset. Pages 2 to 5 of a 3-page report give from
    // 1 and to 2; an empty report gives to -1 and returns before any page is fetched.
    int from = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
    int to = printer.toPage() > 0 ? std::min(printer.toPage(), count) - 1 : count - 1;
    if (from > to)
        return;
    auto layoutOf = [](const PreparedPage& page) {
        const QPageSize size(QSizeF(page.width * 72.0 / 96.0, page.height * 72.0 / 96.0), QPageSize::Point,
                             QString(), QPageSize::FuzzyMatch);
        return QPageLayout(size, page.width > page.height ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0));
    };
    // Item coordinates start at the paper's corner, so the painter's origin must lie there and not
    // at the corner of the printable area.
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(*report.Page(from)));
    QPainter painter;
    if (!painter.begin(&printer))
        throw EPrinter(QStringLiteral("Printing could not start on \"%1\"").arg(printer.printerName()));
    for (int i = from; i <= to; ++i) {
        auto page = report.Page(i);
        if (i > from) {
            // A layout takes effect with the next page started, so it is set before newPage, as
            // the first page's is before begin.
            printer.setPageLayout(layoutOf(*page));
            printer.newPage();
        }
        painter.save();
        // At 600 dots per inch a page unit is 6.25 dots. The save and restore around it keep the
        // scale from multiplying from page to page.
        const double scale = printer.resolution() / 96.0;
        painter.scale(scale, scale);
        RenderPreparedPage(painter, report, *page);
        painter.restore();
    }
    painter.end();
}
