#pragma once
// Runs a Qt dialog modally the platform's way: modal begin/end notifications, the modal hook,
// then a loop until the dialog finishes. Returns QDialog::result().
class QDialog;

int RunModalDialog(QDialog* dialog);
