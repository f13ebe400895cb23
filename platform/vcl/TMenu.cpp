/*
 * Owns the root item; Destroying comes first so deleting items triggers no MenuChanged.
 */
#include "vcl/TMenu.h"

#include "vcl/TMenuItem.h"

VELMOR_REGISTER_CLASS(TMenu, c)
{
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), m_items(new TMenuItem(nullptr))
{
    m_items->m_menuOwner = this;
}

TMenu::~TMenu()
{
    Destroying();
    delete m_items;
}
