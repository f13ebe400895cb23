/*
 * Mirrors the top-level items of the menu into a form's QMenuBar. attach fills the bar, later
 * changes refill it through MenuChanged, and without a bar nothing happens.
 */
#include "vcl/TMainMenu.h"

#include "vcl/TForm.h"
#include "vcl/TMenuItem.h"

#include <QMenuBar>

VELMOR_REGISTER_CLASS(TMainMenu, c)
{
}

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner)
{
}

TMainMenu::~TMainMenu()
{
    if (m_form && m_form->Menu() == this)
        m_form->SetMenu(nullptr);
}

void TMainMenu::attach(TForm* form, QMenuBar* bar)
{
    m_form = form;
    m_bar = bar;
    MenuChanged();
}

void TMainMenu::formGone(TForm* form)
{
    if (m_form != form)
        return;
    m_form = nullptr;
    if (m_bar)
        m_bar->clear();
    m_bar = nullptr;
}

void TMainMenu::MenuChanged()
{
    if (!m_bar)
        return;
    // The actions belong to the menu items, so they are taken off the bar, not deleted.
    for (QAction* a : m_bar->actions())
        m_bar->removeAction(a);
    TMenuItem* root = Items();
    for (int i = 0; i < root->Count(); ++i) {
        TMenuItem* item = root->Items(i);
        item->Rebuild();
        m_bar->addAction(item->EntryAction());
    }
}
