/*
 * Registers the paper settings and works out the paper's size in layout pixels. The size is looked
 * up in portrait millimetres, then swapped for landscape and scaled. Columns, column spacing and
 * continuous paper are registered too, but accept only the value that leaves them off and raise
 * EComponentError for others.
 */
#include "report/TQRPage.h"

#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"

namespace {
// The numbers follow the order of TQRPaperSize, so keep both in step.
const TEnumInfo kPaper{QStringLiteral("TQRPaperSize"),
                       {{QStringLiteral("Default"), 0}, {QStringLiteral("Letter"), 1}, {QStringLiteral("Legal"), 2},
                        {QStringLiteral("A4"), 3}}};
const TEnumInfo kOrientation{QStringLiteral("TPrinterOrientation"),
                             {{QStringLiteral("poPortrait"), 0}, {QStringLiteral("poLandscape"), 1}}};
}

VELMOR_REGISTER_CLASS(TQRPage, c)
{
    c.Enum("PaperSize", &TQRPage::PaperSize, &TQRPage::SetPaperSize, kPaper);
    c.Enum("Orientation", &TQRPage::Orientation, &TQRPage::SetOrientation, kOrientation);
    c.Property("LeftMargin", &TQRPage::LeftMargin, &TQRPage::SetLeftMargin);
    c.Property("RightMargin", &TQRPage::RightMargin, &TQRPage::SetRightMargin);
    c.Property("TopMargin", &TQRPage::TopMargin, &TQRPage::SetTopMargin);
    c.Property("BottomMargin", &TQRPage::BottomMargin, &TQRPage::SetBottomMargin);
    c.Property("Columns", &TQRPage::Columns, &TQRPage::SetColumns);
    c.Property("ColumnSpace", &TQRPage::ColumnSpace, &TQRPage::SetColumnSpace);
    c.Property("Continuous", &TQRPage::Continuous, &TQRPage::SetContinuous);
}

void TQRPage::SetColumnSpace(double space)
{
    // Zero passes without being stored, so a layout that spells out the default still loads.
    if (space != 0)
        throw EComponentError(QStringLiteral("Column spacing is not supported"));
}

void TQRPage::SetContinuous(bool v)
{
    if (v)
        throw EComponentError(QStringLiteral("Continuous paper is not supported"));
}

void TQRPage::SetColumns(int columns)
{
    if (columns != 1)
        throw EComponentError(QStringLiteral("Printing in %1 columns is not supported").arg(columns));
}

namespace {
void paperMm(TQRPaperSize size, double& w, double& h)
{
    switch (size) {
    case TQRPaperSize::Legal: w = 215.9; h = 355.6; break;
    case TQRPaperSize::A4: w = 210; h = 297; break;
    // Default takes this branch along with Letter, so both give 215.9 by 279.4 mm.
    default: w = 215.9; h = 279.4; break;
    }
}
} // namespace

double TQRPage::WidthPixels() const
{
    double w, h;
    paperMm(m_paperSize, w, h);
    // A4 in landscape is 297 mm wide here and 210 mm high in HeightPixels. Margins are not taken
    // off.
    return (m_orientation == TPrinterOrientation::poPortrait ? w : h) * kUnitsPerMm;
}

double TQRPage::HeightPixels() const
{
    double w, h;
    paperMm(m_paperSize, w, h);
    return (m_orientation == TPrinterOrientation::poPortrait ? h : w) * kUnitsPerMm;
}
