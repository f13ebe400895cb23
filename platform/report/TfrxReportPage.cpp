/*
 * Ties a page to its report and gives its paper size in engine units. Joining and leaving both go
 * through SetReport, which the parent setter and the destructor call, so m_report and the report's
 * page list change together. Paper stays stored in portrait millimetres; orientation counts only
 * when the size in units is asked for.
 */
#include "report/TfrxReportPage.h"

#include "report/TfrxReport.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"

namespace {
const TEnumInfo kOrientationNames{QStringLiteral("TPrinterOrientation"),
                                  {{QStringLiteral("poPortrait"), 0}, {QStringLiteral("poLandscape"), 1}}};
}

VELMOR_REGISTER_CLASS(TfrxReportPage, c)
{
    c.Property("PaperWidth", &TfrxReportPage::PaperWidth, &TfrxReportPage::SetPaperWidth);
    c.Property("PaperHeight", &TfrxReportPage::PaperHeight, &TfrxReportPage::SetPaperHeight);
    c.Property("PaperSize", &TfrxReportPage::PaperSize, &TfrxReportPage::SetPaperSize);
    c.Enum("Orientation", &TfrxReportPage::Orientation, &TfrxReportPage::SetOrientation, kOrientationNames);
    c.Property("LeftMargin", &TfrxReportPage::LeftMargin, &TfrxReportPage::SetLeftMargin);
    c.Property("RightMargin", &TfrxReportPage::RightMargin, &TfrxReportPage::SetRightMargin);
    c.Property("TopMargin", &TfrxReportPage::TopMargin, &TfrxReportPage::SetTopMargin);
    c.Property("BottomMargin", &TfrxReportPage::BottomMargin, &TfrxReportPage::SetBottomMargin);
}

TfrxReportPage::TfrxReportPage(TComponent* owner) : TfrxComponent(owner) {}

TfrxReportPage::~TfrxReportPage()
{
    // The report holds plain pointers to its pages, so this one must leave before it is gone.
    SetReport(nullptr);
}

void TfrxReportPage::SetReport(TfrxReport* report)
{
    if (report == m_report)
        return;
    if (m_report)
        m_report->RemovePage(this);
    m_report = report;
    if (report)
        report->AddPage(this);
}

void TfrxReportPage::SetParentComponent(TComponent* parent)
{
    // A null parent fails the cast and raises too; SetReport(nullptr) detaches a page.
    if (auto* report = dynamic_cast<TfrxReport*>(parent))
        SetReport(report);
    else
        throw EComponentError(QStringLiteral("A report page must lie inside a TfrxReport"));
}

TComponent* TfrxReportPage::GetParentComponent() const
{
    return m_report;
}

void TfrxReportPage::SetPaperSize(int size)
{
    switch (size) {
    case 1: m_paperWidth = 215.9; m_paperHeight = 279.4; break;
    case 5: m_paperWidth = 215.9; m_paperHeight = 355.6; break;
    case 9: m_paperWidth = 210; m_paperHeight = 297; break;
    // Custom keeps the width and height already set, whereas 9 overwrites them with 210 by 297.
    case 256: break;
    // Raised before any member changes, so the page keeps its former paper.
    default: throw EConvertError(QStringLiteral("Unknown paper size %1").arg(size));
    }
    m_paperSize = size;
}

double TfrxReportPage::PageWidthUnits() const
{
    // A4 in landscape takes the 297 mm side: 297 * 96 / 25.4 is about 1122.5 units.
    return (m_orientation == TPrinterOrientation::poPortrait ? m_paperWidth : m_paperHeight) * kUnitsPerMm;
}

double TfrxReportPage::PageHeightUnits() const
{
    return (m_orientation == TPrinterOrientation::poPortrait ? m_paperHeight : m_paperWidth) * kUnitsPerMm;
}
