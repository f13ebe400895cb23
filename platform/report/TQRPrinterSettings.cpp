/*
 * Holds the print settings of a report and copies them to a QPrinter on request. The setters only
 * store values, apart from the check on the copy count; nothing reaches a printer until ApplyTo
 * runs, so it has to be called before printing starts.
 */
#include "report/TQRPrinterSettings.h"

#include "report/DefaultOnly_p.h"

#include <QPrinter>

using namespace report_detail;

namespace {
const TEnumInfo kBins{QStringLiteral("TQRBin"),
                      {{QStringLiteral("First"), 0}, {QStringLiteral("Upper"), 1}, {QStringLiteral("Lower"), 2},
                       {QStringLiteral("Middle"), 3}, {QStringLiteral("Manual"), 4}, {QStringLiteral("Envelope"), 5},
                       {QStringLiteral("EnvManual"), 6}, {QStringLiteral("Auto"), 7}, {QStringLiteral("Tractor"), 8},
                       {QStringLiteral("SmallFormat"), 9}, {QStringLiteral("LargeFormat"), 10},
                       {QStringLiteral("LargeCapacity"), 11}, {QStringLiteral("Cassette"), 12}}};
}

VELMOR_REGISTER_CLASS(TQRPrinterSettings, c)
{
    c.Property("Copies", &TQRPrinterSettings::Copies, &TQRPrinterSettings::SetCopies);
    c.Property("FirstPage", &TQRPrinterSettings::FirstPage, &TQRPrinterSettings::SetFirstPage);
    c.Property("LastPage", &TQRPrinterSettings::LastPage, &TQRPrinterSettings::SetLastPage);
    c.Property("Duplex", &TQRPrinterSettings::Duplex, &TQRPrinterSettings::SetDuplex);
    c.Property("Collate", &TQRPrinterSettings::Collate, &TQRPrinterSettings::SetCollate);
    // The names from here on have no field in the class, so ApplyTo has nothing to pass on for
    // them.
    DefaultOnlyEnum(c, QStringLiteral("OutputBin"), kBins);
    DefaultOnly(c, QStringLiteral("UseStandardprinter"), false);
    DefaultOnly(c, QStringLiteral("UseCustomBinCode"), false);
    DefaultOnly(c, QStringLiteral("CustomBinCode"), 0);
    DefaultOnly(c, QStringLiteral("ExtendedDuplex"), 0);
    DefaultOnly(c, QStringLiteral("UseCustomPaperCode"), false);
    DefaultOnly(c, QStringLiteral("CustomPaperCode"), 0);
    DefaultOnly(c, QStringLiteral("PrintMetaFile"), false);
    DefaultOnly(c, QStringLiteral("PrintQuality"), 0);
    DefaultOnly(c, QStringLiteral("ColorOption"), 0);
}

void TQRPrinterSettings::SetCopies(int c)
{
    // Zero and negative counts raise before the assignment, so the earlier count stays in force.
    if (c < 1)
        throw EConvertError(QStringLiteral("Copies must be at least 1 (%1)").arg(c));
    m_copies = c;
}

void TQRPrinterSettings::ApplyTo(QPrinter& printer) const
{
    printer.setCopyCount(m_copies);
    printer.setCollateCopies(m_collate != 0);
    printer.setDuplex(m_duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    // With both ends at 0 the printer keeps the range it already has. An open end is filled in:
    // first 3 and last 0 give 3 to 9999, first 0 and last 5 give 1 to 5.
    if (m_first > 0 || m_last > 0)
        printer.setFromTo(std::max(1, m_first), m_last > 0 ? m_last : 9999);
}
