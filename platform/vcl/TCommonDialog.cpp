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
    if (OnShow) {
        const TNotifyEvent h = OnShow;
        Application()->Guard(this, [&] { h(this); });
    }
    const bool accepted = RunModalDialog(dialog) == QDialog::Accepted;
    if (OnClose) {
        const TNotifyEvent h = OnClose;
        Application()->Guard(this, [&] { h(this); });
    }
    return accepted;
}
