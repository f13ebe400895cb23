/*
 * Publishes the print settings and decides whether the printer name means the system's default.
 */
#include "report/TfrxPrintOptions.h"

#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxPrintOptions, c)
{
    c.Property("Printer", &TfrxPrintOptions::Printer, &TfrxPrintOptions::SetPrinter);
    c.Property("Copies", &TfrxPrintOptions::Copies, &TfrxPrintOptions::SetCopies);
    c.Property("PrintOnSheet", &TfrxPrintOptions::PrintOnSheet, &TfrxPrintOptions::SetPrintOnSheet);
    c.Property("ShowDialog", &TfrxPrintOptions::ShowDialog, &TfrxPrintOptions::SetShowDialog);
}

// "Por defecto" must match exactly, while "Default" matches in any case.
bool TfrxPrintOptions::IsDefaultPrinter() const
{
    return m_printer.isEmpty() || m_printer == QLatin1String("Por defecto")
        || m_printer.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0;
}

// Only 0 is accepted, the value the getter reports.
void TfrxPrintOptions::SetPrintOnSheet(int sheet)
{
    if (sheet != 0)
        throw EComponentError(QStringLiteral("Printing on another sheet size is not supported"));
}
