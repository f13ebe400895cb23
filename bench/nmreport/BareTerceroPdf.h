#pragma once
// The floor of the by-counterparty benchmark: a bare program that reads the same rows and
// draws the same pages with QPdfWriter (the same texts, fonts and lines, at the template's
// places), with no report engine in between.
#include <QString>

class TReportTable;

struct BareTerceroResult {
    int pages = 0;
    double ms = 0;
};

BareTerceroResult BareTerceroPdf(TReportTable& lines, const QString& company, const QString& nit,
                                 const QString& fileName);
