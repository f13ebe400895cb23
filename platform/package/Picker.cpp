/*
 * Asks the user for a date or a time in a modal dialog built in code. Both pickers take a form
 * with its two buttons from frame, place one Qt editor above them and run it. They return the
 * editor's value when the dialog ends with mrOk, and nullopt otherwise.
 */
#include "package/Picker_p.h"

#include "vcl/TButton.h"
#include "vcl/TForm.h"

#include <QCalendarWidget>
#include <QTimeEdit>

#include <memory>

namespace picker {

namespace {

std::unique_ptr<TForm> frame(const QString& name, const QString& caption, int width, int height)
{
    auto form = std::make_unique<TForm>(nullptr);
    form->SetName(name);
    form->SetCaption(caption);
    form->SetBorderStyle(TFormBorderStyle::bsDialog);
    form->SetPosition(TPosition::poScreenCenter);
    form->SetClientWidth(width);
    form->SetClientHeight(height);
    auto* ok = new TButton(form.get());
    ok->SetName(QStringLiteral("BtnAceptar"));
    ok->SetParent(form.get());
    // Buttons are placed from the bottom right corner: at 300 by 240 they start at x 124 and 212,
    // y 207, below a calendar that ends at 198.
    ok->SetBounds(width - 176, height - 33, 80, 27);
    ok->SetCaption(QStringLiteral("&Aceptar"));
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    auto* cancel = new TButton(form.get());
    cancel->SetName(QStringLiteral("BtnCancelar"));
    cancel->SetParent(form.get());
    cancel->SetBounds(width - 88, height - 33, 80, 27);
    cancel->SetCaption(QStringLiteral("&Cancelar"));
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    return form;
}

} // namespace

std::optional<QDate> PickDate(const QDate& initial)
{
    auto form = frame(QStringLiteral("FrmVsFecha"), QStringLiteral("Fecha"), 300, 240);
    auto* calendar = new QCalendarWidget(form->ClientWidget());
    calendar->setObjectName(QStringLiteral("Calendario"));
    calendar->setGeometry(8, 8, 284, 190);
    // An invalid initial date leaves the calendar on its own default selection.
    if (initial.isValid())
        calendar->setSelectedDate(initial);
    // Activating a day accepts the dialog as the OK button does. The lambda holds a plain pointer,
    // since the form stays owned by the unique_ptr.
    QObject::connect(calendar, &QCalendarWidget::activated, calendar, [f = form.get()] { f->SetModalResult(mrOk); });
    if (form->ShowModal() != mrOk)
        return std::nullopt;
    // Read before the return destroys the form and the calendar inside it.
    return calendar->selectedDate();
}

std::optional<QTime> PickTime(const QTime& initial)
{
    auto form = frame(QStringLiteral("FrmVsHora"), QStringLiteral("Hora"), 200, 80);
    auto* edit = new QTimeEdit(form->ClientWidget());
    edit->setObjectName(QStringLiteral("Hora"));
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    edit->setGeometry(8, 8, 184, 24);
    if (initial.isValid())
        edit->setTime(initial);
    if (form->ShowModal() != mrOk)
        return std::nullopt;
    return edit->time();
}

} // namespace picker
