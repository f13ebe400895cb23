/*
 * Wraps a high-resolution QPrinter, with one instance shared by the process through Printer().
 * Orientation, name and page size are read from the QPrinter on each call, so changes made through
 * QtPrinter() show here. The chosen index is stored separately and does not follow such changes.
 */
#include "vcl/TPrinter.h"

#include "rtl/Exception.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

TPrinter* Printer()
{
    static TPrinter printer;
    return &printer;
}

TPrinter::TPrinter() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
}

TPrinter::~TPrinter() = default;

TPrinterOrientation TPrinter::Orientation() const
{
    return m_printer->pageLayout().orientation() == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                                          : TPrinterOrientation::poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation o)
{
    m_printer->setPageOrientation(o == TPrinterOrientation::poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QStringList TPrinter::Printers() const
{
    return QPrinterInfo::availablePrinterNames();
}

void TPrinter::SetPrinterIndex(int index)
{
    const QStringList names = Printers();
    // With two printers -1, 0 and 1 pass. The check comes before any change, so a bad index leaves
    // the current printer selected.
    if (index < -1 || index >= names.size())
        throw EPrinter(QStringLiteral("Printer selected is not valid"));
    m_index = index;
    m_printer->setPrinterName(index < 0 ? QPrinterInfo::defaultPrinterName() : names[index]);
}

QString TPrinter::PrinterName() const
{
    return m_printer->printerName();
}

int TPrinter::PageWidth() const
{
    // The margins are left out: 8 printable inches at 600 dpi give 4800.
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).width();
}

int TPrinter::PageHeight() const
{
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
}
