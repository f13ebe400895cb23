/*
 * Shows the menu items in a QMenu owned by this object; Popup runs OnPopup before refilling the
 * menu, so changes made by the handler appear in it.
 */
#include "vcl/TPopupMenu.h"

#include "vcl/TApplication.h"
#include "vcl/TMenuItem.h"

#include <QMenu>
#include <QPoint>

VELMOR_REGISTER_CLASS(TPopupMenu, c)
{
    c.Property("OnPopup", nullptr, [](TPopupMenu& m, TNotifyEvent h) { m.OnPopup = std::move(h); });
}

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner), m_menu(new QMenu)
{
}

TPopupMenu::~TPopupMenu()
{
    Destroying();
    // The items supply these actions, so they are detached before the menu is deleted. actions()
    // returns its own list, which removal leaves intact.
    for (QAction* a : m_menu->actions())
        m_menu->removeAction(a);
    delete m_menu;
}

void TPopupMenu::MenuChanged()
{
    for (QAction* a : m_menu->actions())
        m_menu->removeAction(a);
    TMenuItem* root = Items();
    for (int i = 0; i < root->Count(); ++i) {
        TMenuItem* item = root->Items(i);
        item->Rebuild();
        m_menu->addAction(item->EntryAction());
    }
}

void TPopupMenu::Popup(int x, int y)
{
    Application()->RunHandler(this, OnPopup);
    MenuChanged();
    m_menu->popup(QPoint(x, y));
}
