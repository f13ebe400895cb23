#pragma once
// The platform's message dialogs. Both are modal, seen by the modal hook as a QMessageBox,
// and count for the application's modal begin/end.
#include "vcl/Controls.h"

#include <QString>

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3, mbAbort = 1u << 4, mbRetry = 1u << 5,
    mbIgnore = 1u << 6, mbAll = 1u << 7, mbNoToAll = 1u << 8, mbYesToAll = 1u << 9, mbHelp = 1u << 10, mbClose = 1u << 11,
};
using TMsgDlgButtons = unsigned;   // a set of TMsgDlgBtn
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;
constexpr TMsgDlgButtons mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// The text with an OK button, captioned with the application's title.
void ShowMessage(const QString& text);
// Returns the modal result of the button pressed (mrYes, mrOk ...). Esc or closing the box
// answers Cancel if there is one, else No, else OK. The first of OK, Yes, Yes to all, Retry,
// Abort, All is the default button. Raises EInvalidOperation without buttons.
TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
