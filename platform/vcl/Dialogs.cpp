/*
 * Builds message boxes from a set of button bits and turns the button clicked into a modal result.
 * MessageDlg keeps each Qt button it adds paired with its table entry, picks the default and
 * escape buttons from the set, then runs the box through RunModalDialog until something other than
 * Help is chosen. ShowMessage takes the same route with a single button and ignores the outcome.
 */
#include "vcl/Dialogs.h"

#include "rtl/Exception.h"
#include "vcl/ModalRun_p.h"
#include "vcl/TApplication.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <vector>

namespace {
struct BtnInfo {
    TMsgDlgBtn btn;
    const char* text;
    // mrNone, which Help has, is never returned: MessageDlg asks again instead.
    TModalResult result;
    QMessageBox::ButtonRole role;
};
// In the platform's order of appearance.
const std::array<BtnInfo, 12> kButtons = {{
    {mbYes, "&Sí", mrYes, QMessageBox::YesRole},
    {mbNo, "&No", mrNo, QMessageBox::NoRole},
    {mbOK, "Aceptar", mrOk, QMessageBox::AcceptRole},
    {mbCancel, "Cancelar", mrCancel, QMessageBox::RejectRole},
    {mbAbort, "&Anular", mrAbort, QMessageBox::RejectRole},
    {mbRetry, "&Reintentar", mrRetry, QMessageBox::AcceptRole},
    {mbIgnore, "&Omitir", mrIgnore, QMessageBox::AcceptRole},
    {mbAll, "&Todos", mrAll, QMessageBox::AcceptRole},
    {mbNoToAll, "N&o a todos", mrNoToAll, QMessageBox::NoRole},
    {mbYesToAll, "Sí a &todos", mrYesToAll, QMessageBox::YesRole},
    {mbHelp, "Ay&uda", mrNone, QMessageBox::HelpRole},
    {mbClose, "&Cerrar", mrClose, QMessageBox::RejectRole},
}};
} // namespace

TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext)
{
    // The mask covers the twelve defined buttons, so a set holding only higher bits counts as
    // empty.
    if ((buttons & 0xFFF) == 0)
        throw EInvalidOperation(QStringLiteral("A message dialog needs at least one button"));
    QMessageBox box;
    switch (type) {
    case TMsgDlgType::mtWarning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Advertencia"));
        break;
    case TMsgDlgType::mtError:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Error"));
        break;
    case TMsgDlgType::mtInformation:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Información"));
        break;
    case TMsgDlgType::mtConfirmation:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Confirmación"));
        break;
    case TMsgDlgType::mtCustom:
        box.setIcon(QMessageBox::NoIcon);
        box.setWindowTitle(Application()->Title());
        break;
    }
    box.setText(text);
    // Links the buttons Qt created to their table entries, because clickedButton() gives back only
    // the pointer.
    std::vector<std::pair<QAbstractButton*, const BtnInfo*>> made;
    for (const BtnInfo& b : kButtons)
        if (buttons & b.btn)
            made.emplace_back(box.addButton(QString::fromUtf8(b.text), b.role), &b);
    // The list is in order of preference and the first one present wins: Abort, Retry and Ignore
    // together make Retry the default.
    for (TMsgDlgBtn want : {mbOK, mbYes, mbYesToAll, mbRetry, mbAbort, mbAll})
        if (buttons & want) {
            for (auto& [qb, info] : made)
                if (info->btn == want)
                    box.setDefaultButton(static_cast<QPushButton*>(qb));
            break;
        }
    // Stays mrNone when the set has none of Cancel, No and OK.
    TModalResult escape = mrNone;
    for (TMsgDlgBtn want : {mbCancel, mbNo, mbOK})
        if (buttons & want) {
            for (auto& [qb, info] : made)
                if (info->btn == want) {
                    box.setEscapeButton(qb);
                    escape = info->result;
                }
            break;
        }
    for (;;) {
        RunModalDialog(&box);
        const BtnInfo* picked = nullptr;
        for (auto& [qb, info] : made)
            if (qb == box.clickedButton())
                picked = info;
        // The box went away without a click on one of its buttons. With Yes and No the answer is
        // mrNo; with only Retry it is mrCancel, although no such button was shown.
        if (!picked)
            return escape != mrNone ? escape : mrCancel;
        if (picked->btn != mbHelp)
            return picked->result;
        // Help shows the topic and leaves the question open.
        Application()->HelpContext(helpContext);
    }
}

void ShowMessage(const QString& text)
{
    QMessageBox box;
    box.setWindowTitle(Application()->Title());
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    // The one button serves as both default and escape, so Enter and Esc both dismiss the message.
    QAbstractButton* ok = box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    box.setDefaultButton(static_cast<QPushButton*>(ok));
    box.setEscapeButton(ok);
    RunModalDialog(&box);
}
