/*
 * Keeps a tree of menu items in step with Qt actions and menus, and converts short-cuts between
 * platform codes, Qt keys and text. A change to an item climbs through changed to the root, whose
 * owning menu gets MenuChanged and can pull the new state with Rebuild and EntryAction. Items own
 * their sub-items, QAction and QMenu; the Qt menus only borrow the actions. A pick comes back
 * through the action's triggered signal to Click, which runs OnClick.
 */
#include "vcl/TMenuItem.h"

#include "rtl/Exception.h"
#include "vcl/TApplication.h"
#include "vcl/TMenu.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <array>

VELMOR_REGISTER_CLASS(TMenuItem, c)
{
    c.Property("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
    c.Property("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut);
    c.Property("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled);
    c.Property("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible);
    c.Property("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked);
    c.Property("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
    c.Property("OnClick", nullptr, [](TMenuItem& m, TNotifyEvent h) { m.OnClick = std::move(h); });
}

namespace {

// A key with no arithmetic rule: its platform code, its name in short-cut text and its Qt key. The
// functions below search the same table in both directions, so a new row serves all of them.
struct KeyName {
    unsigned short vk;
    const char* name;
    Qt::Key key;
};
constexpr std::array<KeyName, 16> kKeys = {{
    {0x08, "BkSp", Qt::Key_Backspace}, {0x09, "Tab", Qt::Key_Tab}, {0x0D, "Enter", Qt::Key_Return},
    {0x1B, "Esc", Qt::Key_Escape}, {0x20, "Space", Qt::Key_Space}, {0x21, "PgUp", Qt::Key_PageUp},
    {0x22, "PgDn", Qt::Key_PageDown}, {0x23, "End", Qt::Key_End}, {0x24, "Home", Qt::Key_Home},
    {0x25, "Left", Qt::Key_Left}, {0x26, "Up", Qt::Key_Up}, {0x27, "Right", Qt::Key_Right},
    {0x28, "Down", Qt::Key_Down}, {0x2D, "Ins", Qt::Key_Insert}, {0x2E, "Del", Qt::Key_Delete},
    {0x2F, "Help", Qt::Key_Help},
}};

// Qt gives letters and digits the same values as the platform codes, and the function keys run in
// sequence from 0x70, so 0x74 is F5. Other codes come from the table.
Qt::Key vkToQt(unsigned short vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return Qt::Key(vk);
    if (vk >= 0x70 && vk <= 0x87)
        return Qt::Key(Qt::Key_F1 + (vk - 0x70));
    for (const auto& k : kKeys)
        if (k.vk == vk)
            return k.key;
    return Qt::Key_unknown;
}

QString vkName(unsigned short vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return QString(QChar(vk));
    if (vk >= 0x70 && vk <= 0x87)
        return QStringLiteral("F%1").arg(vk - 0x70 + 1);
    for (const auto& k : kKeys)
        if (k.vk == vk)
            return QLatin1String(k.name);
    return QString();
}

} // namespace

TShortCut ShortCut(unsigned short key, unsigned short shift)
{
    // The masks drop bits that fit neither part: 'Q' (0x51) with scCtrl (0x4000) gives 0x4051.
    return TShortCut((key & 0xFF) | (shift & (scShift | scCtrl | scAlt)));
}

QKeySequence ShortCutToKeySequence(TShortCut sc)
{
    if (sc == scNone)
        return QKeySequence();
    const Qt::Key key = vkToQt(sc & 0xFF);
    if (key == Qt::Key_unknown)
        return QKeySequence();
    Qt::KeyboardModifiers m;
    if (sc & scShift)
        m |= Qt::ShiftModifier;
    if (sc & scCtrl)
        m |= Qt::ControlModifier;
    if (sc & scAlt)
        m |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(m, key));
}

TShortCut KeyToShortCut(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Zero stands for no match. Keypad Enter counts as Return, and Key_Backtab, which Qt reports
    // for Shift+Tab, counts as Tab, so that press gives 0x2009.
    unsigned short vk = 0;
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        vk = (unsigned short)qtKey;
    else if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        vk = (unsigned short)(0x70 + (qtKey - Qt::Key_F1));
    else
        for (const auto& k : kKeys)
            if (k.key == qtKey || (qtKey == Qt::Key_Enter && k.key == Qt::Key_Return) ||
                (qtKey == Qt::Key_Backtab && k.key == Qt::Key_Tab))
                vk = k.vk;
    if (vk == 0)
        return scNone;
    unsigned short shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= scShift;
    if (modifiers & Qt::ControlModifier)
        shift |= scCtrl;
    if (modifiers & Qt::AltModifier)
        shift |= scAlt;
    return ShortCut(vk, shift);
}

QString ShortCutToText(TShortCut sc)
{
    const QString name = vkName(sc & 0xFF);
    if (name.isEmpty())
        return QString();
    QString out;
    // The order is fixed as Shift, Ctrl, Alt, so 0x6051 reads "Shift+Ctrl+Q"; TextToShortCut takes
    // the prefixes in any order.
    if (sc & scShift)
        out += QLatin1String("Shift+");
    if (sc & scCtrl)
        out += QLatin1String("Ctrl+");
    if (sc & scAlt)
        out += QLatin1String("Alt+");
    return out + name;
}

TShortCut TextToShortCut(const QString& text)
{
    QString rest = text.trimmed();
    if (rest.isEmpty())
        return scNone;
    unsigned short shift = 0;
    // Prefixes are peeled off until none matches: "ctrl+shift+f5" leaves "f5" with both flags and
    // ends as 0x6074. A prefix with no key after it reaches the error at the end.
    for (;;) {
        if (rest.startsWith(QLatin1String("Shift+"), Qt::CaseInsensitive)) {
            shift |= scShift;
            rest = rest.mid(6);
        } else if (rest.startsWith(QLatin1String("Ctrl+"), Qt::CaseInsensitive)) {
            shift |= scCtrl;
            rest = rest.mid(5);
        } else if (rest.startsWith(QLatin1String("Alt+"), Qt::CaseInsensitive)) {
            shift |= scAlt;
            rest = rest.mid(4);
        } else {
            break;
        }
    }
    // The limit to ASCII matters because ShortCut keeps only the low byte, which would turn other
    // letters into unrelated keys.
    if (rest.size() == 1 && rest[0].isLetterOrNumber() && rest[0].unicode() < 128)
        return ShortCut(rest[0].toUpper().unicode(), shift);
    for (unsigned short vk = 0x70; vk <= 0x87; ++vk)
        if (rest.compare(vkName(vk), Qt::CaseInsensitive) == 0)
            return ShortCut(vk, shift);
    for (const auto& k : kKeys)
        if (rest.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0)
            return ShortCut(k.vk, shift);
    throw EConvertError(QStringLiteral("'%1' is not a valid short-cut").arg(text));
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), m_action(new QAction)
{
    // The menu's owner form matches short-cuts itself, first item first as the platform does;
    // Qt would refuse two items with one short-cut as ambiguous.
    m_action->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(m_action, &QAction::triggered, m_action, [this] { Click(); });
}

TMenuItem::~TMenuItem()
{
    // Being marked as destroying silences changed for this item while the sub-items go. Each
    // sub-item's destructor calls Remove on this item, which shortens m_items and lets the loop
    // end.
    Destroying();
    // Sub-items go with their parent, as on the platform.
    while (!m_items.empty())
        delete m_items.back();
    // Detaching precedes the deletes so that a rebuild set off by Remove runs while the actions
    // still exist.
    if (m_parent)
        m_parent->Remove(this);
    delete m_menu;
    delete m_action;
}

void TMenuItem::SetCaption(const QString& caption)
{
    m_caption = caption;
    changed();
}

void TMenuItem::SetShortCut(TShortCut shortCut)
{
    m_shortCut = shortCut;
    changed();
}

void TMenuItem::SetEnabled(bool v)
{
    m_enabled = v;
    changed();
}

void TMenuItem::SetVisible(bool v)
{
    m_visible = v;
    changed();
}

void TMenuItem::SetChecked(bool v)
{
    m_checked = v;
    changed();
}

TMenuItem* TMenuItem::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_items[size_t(index)];
}

void TMenuItem::Add(TMenuItem* item)
{
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item)
{
    if (!item)
        return;
    if (item->m_parent)
        throw EInvalidOperation(QStringLiteral("Menu item %1 is already inserted").arg(item->Name()));
    // The search covers this item and its ancestors, since a loop in the tree would keep changed
    // climbing forever.
    for (TMenuItem* p = this; p; p = p->m_parent)
        if (p == item)
            throw EInvalidOperation(QStringLiteral("A menu item cannot hold itself"));
    if (index < 0 || index > Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    m_items.insert(m_items.begin() + index, item);
    item->m_parent = this;
    changed();
}

void TMenuItem::Remove(TMenuItem* item)
{
    auto it = std::find(m_items.begin(), m_items.end(), item);
    if (it == m_items.end())
        return;
    m_items.erase(it);
    item->m_parent = nullptr;
    changed();
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    auto it = std::find(m_items.begin(), m_items.end(), item);
    return it == m_items.end() ? -1 : int(it - m_items.begin());
}

TMenuItem* TMenuItem::Find(const QString& caption) const
{
    // Looks at direct sub-items only, so "exit" finds "E&xit" here but not in a nested menu.
    const QString want = QString(caption).remove(QLatin1Char('&'));
    for (TMenuItem* i : m_items)
        if (QString(i->m_caption).remove(QLatin1Char('&')).compare(want, Qt::CaseInsensitive) == 0)
            return i;
    return nullptr;
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) const
{
    if (shortCut == scNone)
        return nullptr;
    // Depth first: an item is tested before its own sub-items, and those before its next sibling,
    // so the earlier entry wins when two share a short-cut.
    for (TMenuItem* i : m_items) {
        if (i->m_shortCut == shortCut)
            return i;
        if (TMenuItem* found = i->FindShortCut(shortCut))
            return found;
    }
    return nullptr;
}

void TMenuItem::Click()
{
    if (m_enabled)
        Application()->RunHandler(this, OnClick);
}

void TMenuItem::changed()
{
    if (IsDestroying())
        return;
    // Only a menu's root has m_menuOwner set, so changes in a tree that is not in a menu notify
    // nobody.
    TMenuItem* root = this;
    while (root->m_parent)
        root = root->m_parent;
    if (root->m_menuOwner && !root->m_menuOwner->IsDestroying())
        root->m_menuOwner->MenuChanged();
}

void TMenuItem::applyAction(QAction* a) const
{
    a->setText(m_caption);
    a->setEnabled(m_enabled);
    a->setVisible(m_visible);
    // Qt ignores setChecked on an action that is not checkable, so this comes first. Unchecked
    // items stay uncheckable, which keeps a pick from ticking them by itself.
    a->setCheckable(m_checked);
    a->setChecked(m_checked);
    a->setStatusTip(m_hint);
}

// The action returned differs with the item's state: its own when it has no sub-items, the QMenu's
// otherwise. A pointer kept across a change of the tree may be stale.
QAction* TMenuItem::EntryAction()
{
    if (m_items.empty()) {
        applyAction(m_action);
        m_action->setShortcut(ShortCutToKeySequence(m_shortCut));
        m_action->setSeparator(m_caption == QLatin1String("-"));
        return m_action;
    }
    if (!m_menu)
        m_menu = new QMenu;
    QAction* a = m_menu->menuAction();
    applyAction(a);
    a->setCheckable(false);
    return a;
}

void TMenuItem::Rebuild()
{
    if (m_items.empty()) {
        delete m_menu;
        m_menu = nullptr;
        return;
    }
    if (!m_menu)
        m_menu = new QMenu;
    // Actions are taken out, not deleted, because the items own them.
    for (QAction* a : m_menu->actions())
        m_menu->removeAction(a);
    for (TMenuItem* child : m_items) {
        child->Rebuild();
        m_menu->addAction(child->EntryAction());
    }
}

void TMenuItem::SetParentComponent(TComponent* parent)
{
    if (!parent)
        return;
    TMenuItem* into = nullptr;
    if (auto* item = dynamic_cast<TMenuItem*>(parent))
        into = item;
    else if (auto* menu = dynamic_cast<TMenu*>(parent))
        into = menu->Items();
    if (into) {
        // An `inherited` block names the parent the ancestor's resource gave already.
        if (m_parent == into)
            return;
        // Add refuses an item that still has a parent, so a move must detach it first.
        if (m_parent)
            m_parent->Remove(this);
        into->Add(this);
    }
    else
        throw EReadError(QStringLiteral("Menu item %1 must sit in a menu or a menu item").arg(Name()));
}

TComponent* TMenuItem::GetParentComponent() const
{
    // Top-level items report the menu itself, not its root item, matching how SetParentComponent
    // accepts a menu.
    if (m_parent && m_parent->m_menuOwner)
        return m_parent->m_menuOwner;
    return m_parent;
}
