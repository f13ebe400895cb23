/*
 * Lets the user pick a date for an edit box the button does not own. Seleccionar reads the edit,
 * runs the picker and writes the result back; Click wraps it in the application's guard and then
 * runs the inherited click.
 */
#include "package/TVsFecha.h"

#include "package/Picker_p.h"
#include "rtl/DateTime.h"
#include "rtl/FormatSettings.h"
#include "vcl/TApplication.h"
#include "vcl/TEdit.h"

VELMOR_REGISTER_CLASS(TVsFecha, c)
{
    c.Property("Edit", &TVsFecha::Edit, &TVsFecha::SetEdit);
}

TVsFecha::TVsFecha(TComponent* owner) : TBitBtn(owner)
{
}

TVsFecha::~TVsFecha()
{
    if (m_edit)
        m_edit->RemoveFreeNotification(this);
}

void TVsFecha::SetEdit(TEdit* edit)
{
    if (m_edit)
        m_edit->RemoveFreeNotification(this);
    m_edit = edit;
    if (edit)
        edit->FreeNotification(this);
}

void TVsFecha::Notification(TComponent* component, TOperation operation)
{
    TBitBtn::Notification(component, operation);
    if (operation == TOperation::opRemove && component == m_edit)
        m_edit = nullptr;
}

bool TVsFecha::Seleccionar()
{
    // Today is the starting date when there is no edit or its text does not read as a date.
    QDate initial = QDate::currentDate();
    TDateTime value = 0;
    if (m_edit && TryStrToDate(m_edit->Text(), value)) {
        int y = 0, m = 0, d = 0;
        DecodeDate(value, y, m, d);
        initial = QDate(y, m, d);
    }
    const auto chosen = picker::PickDate(initial);
    // Cancelling leaves the edit untouched.
    if (!chosen)
        return false;
    if (m_edit)
        m_edit->SetText(DateToStr(EncodeDate(chosen->year(), chosen->month(), chosen->day())));
    return true;
}

void TVsFecha::Click()
{
    // The result is ignored, so the inherited click follows a cancelled pick too.
    Application()->Guard(this, [this] { Seleccionar(); });
    TBitBtn::Click();
}
