#pragma once
// What the common dialogs share: Execute shows the dialog modally (the modal hook sees the
// Qt dialog) and answers whether the user confirmed it.
#include "vcl/ClassRegistry.h"
#include "vcl/Controls.h"
#include "vcl/TComponent.h"

class TCommonDialog : public TComponent {
    VELMOR_CLASS(TCommonDialog, TComponent)
    explicit TCommonDialog(TComponent* owner) : TComponent(owner) {}

    virtual bool Execute() = 0;
    int HelpContext() const { return m_helpContext; }
    void SetHelpContext(int v) { m_helpContext = v; }

    TNotifyEvent OnShow;
    TNotifyEvent OnClose;

protected:
    // Runs OnShow, the dialog, then OnClose; returns whether it was accepted.
    bool RunDialog(class QDialog* dialog);

private:
    int m_helpContext = 0;
};
