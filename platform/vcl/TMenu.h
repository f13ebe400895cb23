#pragma once
// What main and pop-up menus share: the root item that holds the top-level items.
#include "vcl/ClassRegistry.h"
#include "vcl/TComponent.h"

#include <memory>

class TMenuItem;

class TMenu : public TComponent {
    VELMOR_CLASS(TMenu, TComponent)
    explicit TMenu(TComponent* owner);
    ~TMenu() override;

    // The root; its sub-items are the menu's top-level items. The menu owns it.
    TMenuItem* Items() const { return m_items; }

protected:
    friend class TMenuItem;
    // A change anywhere in the tree; the menu rebuilds what shows it.
    virtual void MenuChanged() {}

private:
    TMenuItem* m_items;
};
