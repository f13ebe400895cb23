#pragma once
// How a layout prints: copies, page range, duplex and collation reach the printer; the
// remaining settings of the platform are accepted at their defaults only.
#include "vcl/TPersistent.h"

class QPrinter;

class TQRPrinterSettings : public TPersistent {
    VELMOR_CLASS(TQRPrinterSettings, TPersistent)
    TQRPrinterSettings() = default;

    int Copies() const { return m_copies; }
    void SetCopies(int c);
    // 1-based; 0 and 0: every page.
    int FirstPage() const { return m_first; }
    void SetFirstPage(int p) { m_first = p; }
    int LastPage() const { return m_last; }
    void SetLastPage(int p) { m_last = p; }
    bool Duplex() const { return m_duplex; }
    void SetDuplex(bool v) { m_duplex = v; }
    int Collate() const { return m_collate; }
    void SetCollate(int v) { m_collate = v; }

    void ApplyTo(QPrinter& printer) const;

private:
    int m_copies = 1;
    int m_first = 0, m_last = 0;
    bool m_duplex = false;
    int m_collate = 0;
};
