/*
 * Registers TNavButton and constructs it as a TButton without further setup.
 */
#include "package/TNavButton.h"

VELMOR_REGISTER_CLASS(TNavButton, c)
{
}

TNavButton::TNavButton(TComponent* owner) : TButton(owner)
{
}
