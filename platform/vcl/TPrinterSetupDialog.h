#pragma once
// The printer set-up dialog over the process's Printer(): paper and orientation.
#include "vcl/TCommonDialog.h"

class TPrinterSetupDialog : public TCommonDialog {
    VELMOR_CLASS(TPrinterSetupDialog, TCommonDialog)
    explicit TPrinterSetupDialog(TComponent* owner) : TCommonDialog(owner) {}

    bool Execute() override;
};
