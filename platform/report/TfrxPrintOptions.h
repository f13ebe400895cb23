#pragma once
// Which printer a report prints on. "Por defecto" (or "Default", or empty) is the system's
// default printer; pages print on the report's own paper size.
#include "vcl/TPersistent.h"

class TfrxPrintOptions : public TPersistent {
    VELMOR_CLASS(TfrxPrintOptions, TPersistent)
    TfrxPrintOptions() = default;

    const QString& Printer() const { return m_printer; }
    void SetPrinter(const QString& p) { m_printer = p; }
    bool IsDefaultPrinter() const;
    int Copies() const { return m_copies; }
    void SetCopies(int c) { m_copies = c; }
    // 0: on the report's paper size (the only form offered).
    int PrintOnSheet() const { return 0; }
    void SetPrintOnSheet(int sheet);
    bool ShowDialog() const { return m_showDialog; }
    void SetShowDialog(bool v) { m_showDialog = v; }

private:
    QString m_printer = QStringLiteral("Por defecto");
    int m_copies = 1;
    bool m_showDialog = true;
};
