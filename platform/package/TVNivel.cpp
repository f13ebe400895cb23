/*
 * Registers the button class without published properties; its constructor only forwards the
 * owner.
 */
#include "package/TVNivel.h"

VELMOR_REGISTER_CLASS(TVNivel, c)
{
}

TVNivel::TVNivel(TComponent* owner) : TBitBtn(owner)
{
}
