/*
 * Draws a grouped listing straight onto a QPdfWriter in one forward pass over the table, and
 * returns the page count and the elapsed milliseconds. The lambdas share one vertical cursor, y,
 * and one page number: room() closes a full page and starts the next before a band is drawn, and
 * the band then moves y down by its own height. A change of COD_CCOS closes the running group with
 * its subtotal and opens another, so the rows must arrive with equal codes together.
 */
#include "BareGroupedPdf.h"

#include "report/TReportTable.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// A font with its metrics, measured once.
struct Face {
    QFont font;
    QFontMetricsF metrics;
};

Face face(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));   // the memos' default face
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return {f, QFontMetricsF(f)};
}

QString number(double v)
{
    // 15 significant digits without trailing zeros: 1000.0 comes out as "1000", 1234.5 as
    // "1234.5".
    return QString::number(v, 'g', 15);
}

} // namespace

BareGroupedResult BareGroupedPdf(TReportTable& lines, const QString& company, const QString& nit,
                                 const QByteArray& logo, const QString& fileName)
{
    QElapsedTimer t;
    t.start();
    QPdfWriter writer(fileName);
    writer.setResolution(96);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&writer);
    p.setRenderHint(QPainter::Antialiasing, true);
    const Face normal = face(11), big = face(13), bigBold = face(13, true), small = face(8);
    // At 96 dots per inch a Letter page is 816 by 1056 units, so the template's pixel positions
    // are used as they are. Bands may reach down to 1056 - 37.795 - 15.118 = 1003.087.
    const qreal margin = 37.795, pageBottom = 1056 - margin, footerHeight = 15.11812;
    const QImage image = QImage::fromData(logo);
    const QString date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));

    int page = 0;
    qreal y = 0;
    // A memo's text: 2 pixels in from its left (or right) edge, 1 down from its top.
    auto text = [&](const Face& f, qreal x, qreal top, const QString& s, qreal rightEdge = -1) {
        if (p.font() != f.font)
            p.setFont(f.font);
        // A negative rightEdge means left-aligned. With rightEdge 464 and a text 40 wide, the text
        // starts at 464 - 2 - 40 = 422.
        const qreal left = rightEdge < 0 ? x + 2 : rightEdge - 2 - f.metrics.horizontalAdvance(s);
        p.drawText(QPointF(margin + left, top + 1 + f.metrics.ascent()), s);
    };
    auto startPage = [&] {
        // The painter already opened the first page, so only later ones ask for a new one.
        if (page > 0)
            writer.newPage();
        ++page;
        const qreal top = margin;
        // The logo centred in its box, scaled down keeping its proportions.
        const qreal boxW = 151.1812, boxH = 94.48825;
        // A 300 by 180 logo gives 0.504 and 0.525; the smaller wins and it is drawn 151.18 by
        // 90.71. The 1.0 keeps a small logo from being enlarged.
        const qreal scale = std::min({1.0, boxW / image.width(), boxH / image.height()});
        const qreal w = image.width() * scale, h = image.height() * scale;
        p.drawImage(QRectF(margin + (boxW - w) / 2, top + (boxH - h) / 2, w, h), image);
        text(bigBold, 151, top + 11, company);
        text(normal, 415, top + 47, QStringLiteral("NIT: ") + nit);
        text(small, 642, top + 30, QStringLiteral("Página: %1").arg(page));
        text(small, 642, top + 45, QStringLiteral("Fecha: ") + date);
        y = top + 100;
    };
    auto endPage = [&] { text(normal, 0, pageBottom - footerHeight, QStringLiteral("VelmoR: VNmZalpo   Usuario: ADMIN")); };
    auto room = [&](qreal h) {
        if (y + h > pageBottom - footerHeight) {
            endPage();
            startPage();
        }
    };

    startPage();
    const QColor shade = QColor(0xE9, 0xE9, 0xE9);
    QString group;
    bool first = true;
    long double subtotal = 0;
    int count = 0, line = 0;
    auto groupFooter = [&] {
        room(20);
        text(normal, 200, y, QStringLiteral("Subtotal: ") + number(double(subtotal)));
        y += 20;
        subtotal = 0;
    };
    lines.Open();
    lines.First();
    while (!lines.Eof()) {
        const QString ccos = lines.FieldValue(QStringLiteral("COD_CCOS")).ToString();
        // The flag is needed because an empty code in the first row would equal the empty initial
        // group and get no header.
        if (first || ccos != group) {
            if (!first)
                groupFooter();
            room(20);
            text(big, 0, y, QStringLiteral("CTRO. DE COSTO : ") + ccos);
            y += 20;
            group = ccos;
            first = false;
            line = 0;
        }
        room(16);
        ++line;
        ++count;
        const double value = lines.FieldValue(QStringLiteral("VAL_TRAN")).ToDouble();
        text(normal, 0, y, lines.FieldValue(QStringLiteral("COD_CUEN")).ToString());
        text(normal, 80, y, lines.FieldValue(QStringLiteral("DtfNmbCuenta")).ToString());
        // The shade goes down before the amount, which it would otherwise cover.
        if (line % 2 != 0)
            p.fillRect(QRectF(margin + 364, y, 100, 16), shade);
        text(normal, 364, y, number(value), 364 + 100);
        text(normal, 470, y, lines.FieldValue(QStringLiteral("NAT_TRAN")).ToString());
        subtotal += value;
        y += 16;
        lines.Next();
    }
    // The loop closes a group only when the next one begins, so the last is closed here. An empty
    // table has none to close.
    if (!first)
        groupFooter();
    room(20);
    text(big, 0, y, QStringLiteral("Número de Registros de Detalle: %1").arg(count));
    endPage();
    // Ending the painter completes the PDF, so that work falls inside the measured time.
    p.end();
    return {page, double(t.nsecsElapsed()) / 1e6};
}
