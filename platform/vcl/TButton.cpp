/*
 * Wraps a QPushButton so that its clicked signal leads to the virtual Click, which passes the
 * modal result to the parent form before the base class goes on.
 */
#include "vcl/TButton.h"

#include "vcl/TForm.h"

#include <QPushButton>

VELMOR_REGISTER_CLASS(TButton, c)
{
    c.Property("Default", &TButton::Default, &TButton::SetDefault);
    c.Property("Cancel", &TButton::Cancel, &TButton::SetCancel);
    c.Property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult);
    c.Property("Flat", &TButton::Flat, &TButton::SetFlat);
}

TButton::TButton(TComponent* owner) : TButton(owner, new QPushButton)
{
}

TButton::TButton(TComponent* owner, QPushButton* button) : TWinControl(owner, button)
{
    init();
}

void TButton::init()
{
    QPushButton* b = button();
    b->setFocusPolicy(Qt::StrongFocus);
    // Qt would otherwise let a focused button in a dialog take over the default role from the one
    // chosen by SetDefault.
    b->setAutoDefault(false);
    SetTabStop(true);
    SetBounds(Left(), Top(), 75, 25);
    SetClickBySignal();
    // With b as context the connection ends with the widget, and the virtual call reaches
    // overrides such as TBitBtn's.
    QObject::connect(b, &QPushButton::clicked, b, [this] { Click(); });
}

QPushButton* TButton::button() const
{
    // The cast holds because both constructors pass a QPushButton to the base.
    return static_cast<QPushButton*>(Widget());
}

void TButton::ApplyCaption()
{
    button()->setText(Caption());
}

void TButton::SetDefault(bool v)
{
    m_default = v;
    button()->setDefault(v);
}

void TButton::SetFlat(bool v)
{
    m_flat = v;
    button()->setFlat(v);
}

void TButton::Click()
{
    // The form's result first, then the handler, as the platform does.
    if (m_modalResult != mrNone)
        if (TForm* form = ParentForm())
            form->SetModalResult(m_modalResult);
    TWinControl::Click();
}
