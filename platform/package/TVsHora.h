#pragma once
// The time-picker button beside an edit box: a click opens a small picker on the edit's
// time (when it reads as one) and writes the chosen time back into the edit in the process's
// short time format.
#include "vcl/TBitBtn.h"

class TEdit;

class TVsHora : public TBitBtn {
    VELMOR_CLASS(TVsHora, TBitBtn)
    explicit TVsHora(TComponent* owner);
    ~TVsHora() override;

    TEdit* Edit() const { return m_edit; }
    void SetEdit(TEdit* edit);

    // Opens the picker; true when a time was chosen and written.
    bool Seleccionar();
    void Click() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TEdit* m_edit = nullptr;
};
