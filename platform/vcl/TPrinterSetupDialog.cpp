/*
 * Lets the user set paper and orientation on the shared QPrinter, between the OnShow and OnClose
 * handlers. A printer with native output gets Qt's page set-up dialog; other output formats get
 * the small dialog built here. Both report acceptance as the result of Execute.
 */
#include "vcl/TPrinterSetupDialog.h"

#include "vcl/ModalHook.h"
#include "vcl/ModalRun_p.h"
#include "vcl/TApplication.h"
#include "vcl/TPrinter.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

VELMOR_REGISTER_CLASS(TPrinterSetupDialog, c)
{
}

namespace {

// Without a system printer (printing to PDF) Qt's page set-up dialog refuses to run; this one
// offers what the reports use: the paper and its orientation.
bool runOwnSetup(QPrinter* printer)
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog"));
    dialog.setWindowTitle(QStringLiteral("Configurar impresión"));
    auto* paper = new QComboBox(&dialog);
    paper->setObjectName(QStringLiteral("paper"));
    const QPageSize::PageSizeId sizes[] = {QPageSize::Letter, QPageSize::Legal, QPageSize::A4, QPageSize::A5};
    // The combo starts on the printer's present paper size. If that is none of the four, it stays
    // on the first entry, Letter, and accepting applies Letter.
    for (QPageSize::PageSizeId id : sizes) {
        // The size id travels as item data, so the accepted choice is read back without parsing
        // the displayed name.
        paper->addItem(QPageSize::name(id), int(id));
        if (printer->pageLayout().pageSize().id() == id)
            paper->setCurrentIndex(paper->count() - 1);
    }
    // Radio buttons with the same parent exclude each other, so exactly one stays checked and
    // testing landscape alone is enough later.
    auto* portrait = new QRadioButton(QStringLiteral("Vertical"), &dialog);
    auto* landscape = new QRadioButton(QStringLiteral("Horizontal"), &dialog);
    (printer->pageLayout().orientation() == QPageLayout::Landscape ? landscape : portrait)->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Papel"), paper);
    form->addRow(QStringLiteral("Orientación"), portrait);
    form->addRow(QString(), landscape);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Nothing has been written to the printer up to here, so cancelling leaves its paper and
    // orientation as they were.
    if (RunModalDialog(&dialog) != QDialog::Accepted)
        return false;
    printer->setPageSize(QPageSize(QPageSize::PageSizeId(paper->currentData().toInt())));
    printer->setPageOrientation(landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    return true;
}

} // namespace

bool TPrinterSetupDialog::Execute()
{
    QPrinter* printer = Printer()->QtPrinter();
    // Runs before the output format is tested, so a handler that changes the printer's format also
    // decides which dialog opens.
    Application()->RunHandler(this, OnShow);
    bool accepted = false;
    if (printer->outputFormat() != QPrinter::NativeFormat) {
        accepted = runOwnSetup(printer);
    } else {
        QPageSetupDialog dialog(printer);
        // Qt writes the choice back to the printer only from its own exec(), so the hook is
        // queued to run inside that loop once the dialog shows.
        Application()->ModalStarted();
        // The dialog is also the context object of the queued call, so Qt drops the call if the
        // dialog is destroyed first and the captured reference is not used after that.
        QMetaObject::invokeMethod(&dialog, [&dialog] { RunModalHook(&dialog); }, Qt::QueuedConnection);
        accepted = dialog.exec() == QDialog::Accepted;
        Application()->ModalFinished();
    }
    // Runs after a cancel as well as after an acceptance.
    Application()->RunHandler(this, OnClose);
    return accepted;
}
