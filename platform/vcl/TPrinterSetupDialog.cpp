#include "vcl/TPrinterSetupDialog.h"

#include "vcl/ModalHook.h"
#include "vcl/TApplication.h"
#include "vcl/TPrinter.h"

#include <QPageSetupDialog>
#include <QPrinter>

VELMOR_REGISTER_CLASS(TPrinterSetupDialog, c)
{
}

bool TPrinterSetupDialog::Execute()
{
    QPageSetupDialog dialog(Printer()->QtPrinter());
    if (OnShow) {
        const TNotifyEvent h = OnShow;
        Application()->Guard(this, [&] { h(this); });
    }
    // Qt writes the choice back to the printer only from its own exec(), so the hook is
    // queued to run inside that loop once the dialog shows.
    Application()->ModalStarted();
    QMetaObject::invokeMethod(&dialog, [&dialog] { RunModalHook(&dialog); }, Qt::QueuedConnection);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    Application()->ModalFinished();
    if (OnClose) {
        const TNotifyEvent h = OnClose;
        Application()->Guard(this, [&] { h(this); });
    }
    return accepted;
}
