#pragma once
// One entry of a main or pop-up menu: a QAction, and a QMenu once it has items of its own.
// The caption's '&' marks the access key; "-" makes a separator. ShortCut is the platform's
// value: a virtual key code plus scShift/scCtrl/scAlt.
#include "vcl/ClassRegistry.h"
#include "vcl/Controls.h"
#include "vcl/TComponent.h"

#include <QKeySequence>
#include <QString>
#include <vector>

class QAction;
class QMenu;
class TMenu;

using TShortCut = unsigned short;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0;

// Key is a virtual key code ('Q', VK_F1 0x70 ...), shift a combination of scShift/scCtrl/scAlt.
TShortCut ShortCut(unsigned short key, unsigned short shift);
QKeySequence ShortCutToKeySequence(TShortCut shortCut);
// "Ctrl+Q", "Alt+Q", "Shift+F5"; "" for none. EConvertError for text it cannot read.
TShortCut TextToShortCut(const QString& text);
QString ShortCutToText(TShortCut shortCut);
// The short-cut a Qt key press stands for; scNone for keys the platform has no code for.
TShortCut KeyToShortCut(int qtKey, Qt::KeyboardModifiers modifiers);

class TMenuItem : public TComponent {
    VELMOR_CLASS(TMenuItem, TComponent)
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    TShortCut ShortCut() const { return m_shortCut; }
    void SetShortCut(TShortCut shortCut);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool v);
    bool Visible() const { return m_visible; }
    void SetVisible(bool v);
    bool Checked() const { return m_checked; }
    void SetChecked(bool v);
    const QString& Hint() const { return m_hint; }
    void SetHint(const QString& hint) { m_hint = hint; }

    // Sub-items, in order; an item belongs to one parent at a time.
    int Count() const { return int(m_items.size()); }
    TMenuItem* Items(int index) const;
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    int IndexOf(const TMenuItem* item) const;
    TMenuItem* Parent() const { return m_parent; }
    TMenuItem* Find(const QString& caption) const;   // by caption, '&' ignored

    // Runs OnClick inside the application's guard, as a user's pick does.
    void Click();
    TNotifyEvent OnClick;

    // The action that stands for this item in its parent's menu (the sub-menu's for a parent).
    QAction* EntryAction();
    QMenu* SubMenu() const { return m_menu; }
    // The first item at any depth below this one with that short-cut, enabled or not.
    TMenuItem* FindShortCut(TShortCut shortCut) const;

    // Brings the Qt menus of this item and its sub-items in line with the tree.
    void Rebuild();

    // Resources: an item's block inside another item's (or a menu's) is its parent.
    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;

private:
    friend class TMenu;
    void changed();
    void applyAction(QAction* a) const;

    QString m_caption;
    TShortCut m_shortCut = scNone;
    bool m_enabled = true, m_visible = true, m_checked = false;
    QString m_hint;
    std::vector<TMenuItem*> m_items;
    TMenuItem* m_parent = nullptr;
    TMenu* m_menuOwner = nullptr;   // the menu whose root this is
    QAction* m_action = nullptr;    // owned
    QMenu* m_menu = nullptr;        // owned; exists while the item has sub-items
};
