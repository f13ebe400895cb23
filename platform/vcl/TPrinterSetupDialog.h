#pragma once
// The printer set-up dialog over the process's Printer(): paper and orientation. The modal hook
// sees Qt's page set-up dialog, or, without a system printer, a QDialog named
// "PrinterSetupDialog" with a paper combo and "Vertical"/"Horizontal" radio buttons.
#include "vcl/TCommonDialog.h"

class TPrinterSetupDialog : public TCommonDialog {
    VELMOR_CLASS(TPrinterSetupDialog, TCommonDialog)
    explicit TPrinterSetupDialog(TComponent* owner) : TCommonDialog(owner) {}

    bool Execute() override;
};
