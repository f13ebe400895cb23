#pragma once
// The template designer component. Templates are designed as resources here, so the
// component only takes its place in a data module; opening it is refused.
#include "vcl/TComponent.h"

class TfrxDesigner : public TComponent {
    VELMOR_CLASS(TfrxDesigner, TComponent)
    explicit TfrxDesigner(TComponent* owner) : TComponent(owner) {}

    // Raises EInvalidOperation.
    void Execute();
};
