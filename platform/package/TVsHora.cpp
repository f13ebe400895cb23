/*
 * Lets the user pick a time of day for an edit box the button does not own. Seleccionar converts
 * the edit's text to a starting time, runs the picker and writes hours and minutes back; Click
 * adds the application's guard.
 */
#include "package/TVsHora.h"

#include "package/Picker_p.h"
#include "rtl/DateTime.h"
#include "rtl/FormatDateTime.h"
#include "rtl/FormatSettings.h"
#include "vcl/TApplication.h"
#include "vcl/TEdit.h"

VELMOR_REGISTER_CLASS(TVsHora, c)
{
    c.Property("Edit", &TVsHora::Edit, &TVsHora::SetEdit);
}

TVsHora::TVsHora(TComponent* owner) : TBitBtn(owner)
{
}

TVsHora::~TVsHora()
{
    if (m_edit)
        m_edit->RemoveFreeNotification(this);
}

void TVsHora::SetEdit(TEdit* edit)
{
    if (m_edit)
        m_edit->RemoveFreeNotification(this);
    m_edit = edit;
    if (edit)
        edit->FreeNotification(this);
}

void TVsHora::Notification(TComponent* component, TOperation operation)
{
    TBitBtn::Notification(component, operation);
    if (operation == TOperation::opRemove && component == m_edit)
        m_edit = nullptr;
}

bool TVsHora::Seleccionar()
{
    QTime initial = QTime::currentTime();
    TDateTime value = 0;
    if (m_edit && TryStrToTime(m_edit->Text(), value)) {
        // A time is a fraction of a day, rounded here to the nearest minute: 0.5625 gives 810, or
        // 13:30. From 23:59:30 on, rounding reaches 1440, and % 24 turns hour 24 into 0.
        const int minutes = int(value * 24 * 60 + 0.5);
        initial = QTime(minutes / 60 % 24, minutes % 60);
    }
    const auto chosen = picker::PickTime(initial);
    if (!chosen)
        return false;
    // Seconds are written as zero, whatever the edit held before.
    if (m_edit)
        m_edit->SetText(FormatDateTime(FormatSettings().ShortTimeFormat, EncodeTime(chosen->hour(), chosen->minute(), 0, 0)));
    return true;
}

void TVsHora::Click()
{
    Application()->Guard(this, [this] { Seleccionar(); });
    TBitBtn::Click();
}
