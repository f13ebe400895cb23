/*
 * Draws a grouped listing of posting lines straight into a PDF and times the work. One pass over
 * the table drives it: a row may close the previous counterparty's group and open a new one, then
 * prints itself and adds to the sums. The lambdas share the painter, the page count and y, the
 * next free height. Blocks call room before printing, since that is what ends a full page and
 * starts another.
 */
#include "BareTerceroPdf.h"

#include "report/TReportTable.h"
#include "rtl/FormatFloat.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

QFont font(int pixels, bool bold, bool italic = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

const QString kMask = QStringLiteral("$ #,##0.00;(#,##0.00)");

} // namespace

BareTerceroResult BareTerceroPdf(TReportTable& lines, const QString& company, const QString& nit,
                                 const QString& fileName)
{
    QElapsedTimer t;
    t.start();
    QPdfWriter writer(fileName);
    writer.setResolution(96);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    // With no writer margins the painter's origin is the paper's corner, so margin is added by
    // hand below.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&writer);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QFont normal = font(11, false), bold = font(11, true), big = font(13, true), small = font(8, true),
                italic = font(11, false, true);
    const QFontMetricsF normalMetrics(normal);
    // Letter at 96 dpi is 816 by 1056 pixels. Rows may reach 1056 - 37.795 - 15.118 = 1003.087,
    // where the footer starts.
    const qreal margin = 37.795, pageBottom = 1056 - margin, footerHeight = 15.118;
    const qreal asc = normalMetrics.ascent() + 1;
    const QString date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));

    int page = 0;
    qreal y = 0;
    // drawText places the baseline, so callers give the line's top and asc moves it down. The same
    // asc serves every font, so texts of different sizes with the same top share a baseline.
    auto text = [&](const QFont& f, qreal x, qreal top, const QString& s) {
        if (p.font() != f)
            p.setFont(f);
        p.drawText(QPointF(margin + x + 2, top + asc), s);
    };
    // A new writer already has its first page, so newPage is called only for later ones.
    auto startPage = [&] {
        if (page > 0)
            writer.newPage();
        ++page;
        const qreal top = margin;
        text(big, 151.18, top + 11.34, company);
        text(bold, 415.75, top + 30.24, QStringLiteral("NIT: ") + nit);
        text(bold, 151.18, top + 45.24, QStringLiteral("Nómina - Reporte imputación contable SAP"));
        text(bold, 151.18, top + 60.35, QStringLiteral("Reporte por tercero."));
        text(small, 642.52, top + 30.24, QStringLiteral("Página: %1").arg(page));
        text(small, 642.52, top + 45.35, QStringLiteral("Fecha: ") + date);
        text(small, 642.52, top + 60.47, QStringLiteral("Hora: ") + time);
        const qreal heads[] = {0, 64, 432, 552, 672};
        const QString titles[] = {QStringLiteral("Cuenta"), QStringLiteral("Descripción"), QStringLiteral("Débito"),
                                  QStringLiteral("Crédito"), QStringLiteral("Concepto")};
        for (int i = 0; i < 5; ++i)
            text(big, heads[i], top + 100, titles[i]);
        QPen pen(Qt::black);
        pen.setWidthF(2);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(QPointF(margin, top + 100), QPointF(margin + 740, top + 100));
        p.drawLine(QPointF(margin, top + 116), QPointF(margin + 740, top + 116));
        p.setPen(Qt::black);
        // The body starts at 161.795, which leaves 841.292 above the footer: 52 rows of 16 if no
        // header or subtotal comes between.
        y = top + 124;
    };
    auto endPage = [&] {
        const qreal top = pageBottom - footerHeight;
        const QString program = QStringLiteral("VelmoR: VNmZalpo");
        text(normal, 151.18 - 4 - normalMetrics.horizontalAdvance(program), top, program);
        text(normal, 226.77, top, QStringLiteral("Usuario: ADMIN"));
        text(normal, 415.75, top, QStringLiteral("Velmor by Quenvar"));
        text(italic, 604.72, top, QStringLiteral("Halvorix"));
    };
    // May move y to the top of a new page, so callers read y only after it. The footer goes first
    // because nothing can be drawn on the old page after newPage.
    auto room = [&](qreal h) {
        if (y + h > pageBottom - footerHeight) {
            endPage();
            startPage();
        }
    };

    startPage();
    long double debit = 0, credit = 0, subDebit = 0, subCredit = 0;
    QString group;
    // Marks that no group is open yet; comparing with group alone would miss a first row whose
    // NIT_TERC is empty.
    bool first = true;
    QHash<QString, int> accountBreaks;
    auto groupFooter = [&] {
        room(20);
        text(bold, 380 - 2, y, QStringLiteral("Subtotal:"));
        text(bold, 432, y, FormatFloat(kMask, subDebit));
        text(bold, 552, y, FormatFloat(kMask, subCredit));
        y += 20;
        subDebit = subCredit = 0;
    };
    lines.Open();
    lines.First();
    while (!lines.Eof()) {
        const QString nitTerc = lines.FieldValue(QStringLiteral("NIT_TERC")).ToString();
        // Compares only with the previous row, so rows must come ordered by NIT_TERC; otherwise a
        // counterparty gets several headers and subtotals.
        if (first || nitTerc != group) {
            if (!first)
                groupFooter();
            // Reserves 16 for the header and 16 for its first row together, so a header is not
            // left alone at the foot of a page.
            room(32);
            text(bold, 0, y, QStringLiteral("TERCERO:"));
            text(bold, 64, y, nitTerc + QLatin1Char(' ') + lines.FieldValue(QStringLiteral("DtfNomNive")).ToString());
            y += 16;
            group = nitTerc;
            first = false;
        }
        room(16);
        const long double value = lines.FieldValue(QStringLiteral("VAL_TRAN")).ToExtended();
        const bool isDebit = lines.FieldValue(QStringLiteral("NAT_TRAN")).ToString() == QLatin1String("D");
        // The account column is narrow: a code wider than it goes on under, broken where it stops fitting.
        // Codes repeat, so where each breaks is found once per code.
        const QString account = lines.FieldValue(QStringLiteral("COD_CUEN")).ToString();
        auto known = accountBreaks.constFind(account);
        if (known == accountBreaks.cend()) {
            // If digits are 6.1 wide, a ten-digit code takes 61, over the 60 allowed: fit grows
            // from 1 to 9 and the tenth digit goes below. Starting at 1 keeps at least one
            // character on the first line.
            int fit = int(account.size());
            if (normalMetrics.horizontalAdvance(account) > 60) {
                fit = 1;
                while (fit < account.size() && normalMetrics.horizontalAdvance(account.left(fit + 1)) <= 60)
                    ++fit;
            }
            known = accountBreaks.insert(account, fit);
        }
        if (*known >= account.size()) {
            text(normal, 0, y, account);
        } else {
            text(normal, 0, y, account.left(*known));
            text(normal, 0, y + normalMetrics.height(), account.mid(*known));
        }
        text(normal, 64, y, lines.FieldValue(QStringLiteral("DtfNmbCuenta")).ToString());
        text(normal, isDebit ? 432 : 552, y, FormatFloat(kMask, value));
        text(normal, 672, y, lines.FieldValue(QStringLiteral("COD_CONC")).ToString());
        (isDebit ? debit : credit) += value;
        (isDebit ? subDebit : subCredit) += value;
        y += 16;
        lines.Next();
    }
    // An empty table opened no group, so it gets no subtotal but still prints one page with zero
    // totals.
    if (!first)
        groupFooter();
    room(48);
    text(bold, 380 - normalMetrics.horizontalAdvance(QStringLiteral("TOTAL:")), y + 7, QStringLiteral("TOTAL:"));
    text(bold, 432, y + 7, FormatFloat(kMask, debit));
    text(bold, 552, y + 7, FormatFloat(kMask, credit));
    endPage();
    // Ending the painter finishes the PDF, so the time returned includes that work.
    p.end();
    return {page, double(t.nsecsElapsed()) / 1e6};
}
