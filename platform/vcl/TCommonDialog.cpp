/*
 * Runs a Qt dialog modally between the OnShow and OnClose handlers, both passed through the
 * application's RunHandler; OnClose follows a cancelled dialog too, and only an Accepted result
 * counts as confirmation.
 */
#include "vcl/TCommonDialog.h"

#include "vcl/ModalRun_p.h"
#include "vcl/TApplication.h"

#include <QDialog>

VELMOR_REGISTER_CLASS(TCommonDialog, c)
{
    c.Property("HelpContext", &TCommonDialog::HelpContext, &TCommonDialog::SetHelpContext);
    c.Property("OnShow", nullptr, [](TCommonDialog& d, TNotifyEvent h) { d.OnShow = std::move(h); });
    c.Property("OnClose", nullptr, [](TCommonDialog& d, TNotifyEvent h) { d.OnClose = std::move(h); });
}

bool TCommonDialog::RunDialog(QDialog* dialog)
{
    Application()->RunHandler(this, OnShow);
    const bool accepted = RunModalDialog(dialog) == QDialog::Accepted;
    Application()->RunHandler(this, OnClose);
    return accepted;
}
