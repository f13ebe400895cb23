/*
 * Shows a dialog, lets the modal hook answer it, and waits in a local event loop only if it is
 * still open.
 */
#include "vcl/ModalRun_p.h"

#include "vcl/ModalHook.h"
#include "vcl/TApplication.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>

int RunModalDialog(QDialog* dialog)
{
    TApplication* app = Application();
    app->ModalStarted();
    // The destructor pairs ModalFinished with ModalStarted on each way out, exceptions included.
    struct End {
        TApplication* app;
        ~End() { app->ModalFinished(); }
    } end{app};
    // Becomes null if the hook or a handler deletes the dialog.
    QPointer<QDialog> d(dialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    // Clears the result of an earlier run, as MessageDlg shows the same box again after Help.
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    RunModalHook(dialog);
    // A dialog closed by the hook has already finished, so a loop started now would miss the
    // signal that ends it.
    if (d && d->isVisible() && !app->Terminated()) {
        QEventLoop loop;
        QObject::connect(d, &QDialog::finished, &loop, &QEventLoop::quit);
        QObject::connect(d, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!d)
        return QDialog::Rejected;
    d->hide();
    return d->result();
}
