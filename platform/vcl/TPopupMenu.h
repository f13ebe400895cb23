#pragma once
// A context menu, shown at a screen point.
#include "vcl/TMenu.h"

class QMenu;

class TPopupMenu : public TMenu {
    VELMOR_CLASS(TPopupMenu, TMenu)
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;

    // Opens the menu at screen point (x, y) and returns at once; a pick runs the item's OnClick.
    void Popup(int x, int y);
    QMenu* Menu() const { return m_menu; }
    TNotifyEvent OnPopup;

protected:
    void MenuChanged() override;

private:
    QMenu* m_menu;   // owned
};
