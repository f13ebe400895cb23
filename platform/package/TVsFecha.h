#pragma once
// The date-picker button beside an edit box: a click opens a small picker on the edit's
// date (when it reads as one) and writes the chosen date back into the edit in the process's
// short date format.
#include "vcl/TBitBtn.h"

class TEdit;

class TVsFecha : public TBitBtn {
    VELMOR_CLASS(TVsFecha, TBitBtn)
    explicit TVsFecha(TComponent* owner);
    ~TVsFecha() override;

    TEdit* Edit() const { return m_edit; }
    void SetEdit(TEdit* edit);

    // Opens the picker; true when a date was chosen and written.
    bool Seleccionar();
    void Click() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TEdit* m_edit = nullptr;
};
