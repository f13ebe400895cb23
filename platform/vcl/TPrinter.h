#pragma once
// The process's printer: the system's default one unless another is chosen, with its page
// orientation. The report layer prints through QtPrinter().
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

enum class TPrinterOrientation { poPortrait, poLandscape };

class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    TPrinterOrientation Orientation() const;
    void SetOrientation(TPrinterOrientation o);
    // The printers the system knows; the index -1 is the default printer.
    QStringList Printers() const;
    int PrinterIndex() const { return m_index; }
    // EPrinter "Printer selected is not valid" outside -1..Printers().size()-1.
    void SetPrinterIndex(int index);
    QString PrinterName() const;
    // The printable page in device pixels.
    int PageWidth() const;
    int PageHeight() const;
    const QString& Title() const { return m_title; }
    void SetTitle(const QString& t) { m_title = t; }

    QPrinter* QtPrinter() const { return m_printer.get(); }

private:
    std::unique_ptr<QPrinter> m_printer;
    int m_index = -1;
    QString m_title;
};

TPrinter* Printer();
