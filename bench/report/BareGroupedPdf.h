#pragma once
// The floor of the report benchmark: a bare program that reads the same records and draws the
// same pages with QPdfWriter (the page header with the logo, a header and a subtotal per cost
// centre, the lines with every other amount shaded, the count at the end and the page
// footer, in the same fonts at the template's places), with no report engine in between.
#include <QByteArray>
#include <QString>

class TReportTable;

struct BareGroupedResult {
    int pages = 0;
    double ms = 0;
};

BareGroupedResult BareGroupedPdf(TReportTable& lines, const QString& company, const QString& nit,
                                 const QByteArray& logo, const QString& fileName);
