#pragma once
// A push button. A click sets the parent form's ModalResult to the button's (when not mrNone),
// then runs OnClick; Default buttons answer Enter on their form, Cancel buttons Esc.
#include "vcl/TWinControl.h"

class QPushButton;

class TButton : public TWinControl {
    VELMOR_CLASS(TButton, TWinControl)
    explicit TButton(TComponent* owner);

    bool Default() const { return m_default; }
    void SetDefault(bool v);
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool v) { m_cancel = v; }
    TModalResult ModalResult() const { return m_modalResult; }
    void SetModalResult(TModalResult r) { m_modalResult = r; }
    bool Flat() const { return m_flat; }
    void SetFlat(bool v);

    void Click() override;

protected:
    TButton(TComponent* owner, QPushButton* button);
    QPushButton* button() const;
    void ApplyCaption() override;

private:
    void init();
    bool m_default = false;
    bool m_cancel = false;
    bool m_flat = false;
    TModalResult m_modalResult = mrNone;
};
