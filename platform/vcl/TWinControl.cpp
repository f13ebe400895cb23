/*
 * Keeps a control's children in two lists, one in insertion order for layout and one in tab order
 * for the focus. A size change enters at BoundsChanged, which first shifts anchored children by
 * the difference in client size and then lets Realign share out the client area among the aligned
 * ones. The focus methods flatten the nested tab lists, pick a control that can take the focus and
 * record it as the form's active control before asking Qt to focus its widget.
 */
#include "vcl/TWinControl.h"

#include "rtl/Exception.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

VELMOR_REGISTER_CLASS(TWinControl, c)
{
    c.Property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder);
    c.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop);
    c.Property("OnKeyPress", nullptr, [](TWinControl& o, TKeyPressEvent h) { o.OnKeyPress = std::move(h); });
    c.Property("OnEnter", nullptr, [](TWinControl& o, TNotifyEvent h) { o.OnEnter = std::move(h); });
    c.Property("OnExit", nullptr, [](TWinControl& o, TNotifyEvent h) { o.OnExit = std::move(h); });
}

TWinControl::TWinControl(TComponent* owner) : TWinControl(owner, new QWidget)
{
}

TWinControl::TWinControl(TComponent* owner, QWidget* widget) : TControl(owner, widget)
{
    // SetFocus raises this to StrongFocus when it first needs to; until then neither a click nor
    // Tab in Qt gives the widget the focus.
    widget->setFocusPolicy(Qt::NoFocus);
}

TWinControl::~TWinControl()
{
    Destroying();
    // Children go before the parent's widget does, last first.
    while (!m_controls.empty()) {
        // Taking the last entry anew on each pass allows the list to shrink meanwhile. The loop
        // ends only because a child that goes away also leaves m_controls.
        TControl* c = m_controls.back();
        // An embedded form is still whole: its OnDestroy runs before it goes.
        if (auto* form = dynamic_cast<TForm*>(c))
            form->Free();
        else
            delete c;
    }
}

TControl* TWinControl::Controls(int index) const
{
    if (index < 0 || index >= ControlCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_controls[size_t(index)];
}

bool TWinControl::ContainsControl(const TControl* control) const
{
    for (const TControl* c = control ? control->Parent() : nullptr; c; c = c->Parent())
        if (c == this)
            return true;
    return false;
}

void TWinControl::insertControl(TControl* c)
{
    m_controls.push_back(c);
    // Only windowed children enter the tab list, and a new one starts as the last in tab order.
    if (auto* w = dynamic_cast<TWinControl*>(c))
        m_tabList.push_back(w);
    ControlInserted(c);
}

void TWinControl::removeControl(TControl* c)
{
    m_controls.erase(std::remove(m_controls.begin(), m_controls.end(), c), m_controls.end());
    m_tabList.erase(std::remove(m_tabList.begin(), m_tabList.end(), c), m_tabList.end());
    if (auto* form = ParentForm()) {
        auto* w = dynamic_cast<TWinControl*>(c);
        // The form must not keep pointing at a control that has left, whether it is c itself or
        // something nested inside c. ContainsControl returns false for a null active control.
        if (w && (form->m_activeControl == w || w->ContainsControl(form->m_activeControl)))
            form->m_activeControl = nullptr;
    }
    if (!IsDestroying())
        ControlRemoved(c);
}

int TWinControl::TabOrder() const
{
    TWinControl* p = Parent();
    if (!p)
        return -1;
    auto it = std::find(p->m_tabList.begin(), p->m_tabList.end(), this);
    return it == p->m_tabList.end() ? -1 : int(it - p->m_tabList.begin());
}

void TWinControl::SetTabOrder(int order)
{
    TWinControl* p = Parent();
    if (!p)
        return;
    auto& list = p->m_tabList;
    // The control is taken out first, so order is its final position. With A, B, C, giving A the
    // order 1 leaves B, C and inserts at 1: B, A, C.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Out of range puts it last, as the platform does.
    const size_t at = order < 0 || size_t(order) > list.size() ? list.size() : size_t(order);
    list.insert(list.begin() + std::ptrdiff_t(at), this);
}

bool TWinControl::CanFocus() const
{
    // One hidden or disabled ancestor is enough to refuse the focus, so the whole parent chain is
    // checked, starting with the control itself.
    for (const TControl* c = this; c; c = c->Parent()) {
        if (!c->Visible() || !c->Enabled())
            return false;
    }
    return ParentForm() != nullptr;
}

bool TWinControl::Focused() const
{
    QWidget* f = QApplication::focusWidget();
    return f && TControl::FromWidget(f) == this;
}

void TWinControl::SetFocus()
{
    if (!CanFocus())
        throw EInvalidOperation(QStringLiteral("Cannot focus a disabled or invisible window"));
    if (TForm* form = ParentForm())
        form->m_activeControl = this;
    QWidget* w = Widget();
    // Qt passes the focus on to the proxy, so the focus policy below has to be checked on that
    // widget.
    if (w->focusProxy())
        w = w->focusProxy();
    if (w->focusPolicy() == Qt::NoFocus)
        w->setFocusPolicy(Qt::StrongFocus);
    // Qt gives the keyboard focus only within the active window, so the window is activated before
    // the focus is requested.
    if (QWidget* top = w->window(); top && !top->isActiveWindow())
        top->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
}

std::vector<TWinControl*> TWinControl::TabOrderList() const
{
    std::vector<TWinControl*> out;
    // A container comes directly before its own descendants: A holding A1, followed by B, gives A,
    // A1, B.
    for (TWinControl* c : m_tabList) {
        out.push_back(c);
        auto sub = c->TabOrderList();
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop, bool checkParent) const
{
    const std::vector<TWinControl*> list = TabOrderList();
    if (list.empty())
        return nullptr;
    const int n = int(list.size());
    int start = -1;
    if (current) {
        auto it = std::find(list.begin(), list.end(), current);
        if (it != list.end())
            start = int(it - list.begin());
    }
    // Used when current is null or not in the list. With 4 entries, forward starts at 3 and first
    // tries (3 + 1) % 4 = 0; backward starts at 0 and first tries (0 - 1 + 4) % 4 = 3.
    if (start < 0)
        start = goForward ? n - 1 : 0;   // the search begins at the first (or last) entry
    for (int step = 1; step <= n; ++step) {
        const int i = goForward ? (start + step) % n : (start - step + n) % n;
        TWinControl* c = list[size_t(i)];
        // Coming back to current means the circle is complete, so current itself is never
        // returned. Without a current the last step tests the starting entry too, and all n are
        // tried.
        if (c == current)
            break;
        if (checkTabStop && !c->TabStop())
            continue;
        if (checkParent && c->Parent() != this)
            continue;
        if (c->CanFocus())
            return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop)
{
    if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, false))
        next->SetFocus();
}

void TWinControl::AdjustClientRect(int&, int&, int&, int&) const
{
}

void TWinControl::BoundsChanged()
{
    const int w = ClientWidth(), h = ClientHeight();
    // A mere move leaves the client size as it was and needs no layout of the children.
    if (w == m_lastClientWidth && h == m_lastClientHeight)
        return;
    const int oldW = m_lastClientWidth, oldH = m_lastClientHeight;
    m_lastClientWidth = w;
    m_lastClientHeight = h;
    // The stored size starts at -1, so the first call only records it: there is no earlier size to
    // measure an anchor shift from.
    if (oldW >= 0)
        ClientResized(oldW, oldH);
    Realign();
}

void TWinControl::ClientResized(int oldWidth, int oldHeight)
{
    if (IsLoading())
        return;
    const int dx = ClientWidth() - oldWidth, dy = ClientHeight() - oldHeight;
    if (dx == 0 && dy == 0)
        return;
    // Works on a copy, so a change to m_controls while a child is being moved cannot invalidate
    // the loop.
    for (TControl* c : std::vector<TControl*>(m_controls)) {
        if (c->Align() != TAlign::alNone || c->IsLoading())
            continue;
        const TAnchors a = c->Anchors();
        int l = c->Left(), t = c->Top(), w = c->Width(), h = c->Height();
        // If the client grows from 200 to 240, dx is 40: a child anchored right only moves 40, one
        // anchored left and right gets 40 wider, one with neither moves 20, and one anchored left
        // only stays. The vertical case below follows the same pattern.
        if (a & akRight) {
            if (a & akLeft)
                w += dx;
            else
                l += dx;
        } else if (!(a & akLeft)) {
            l += dx / 2;
        }
        if (a & akBottom) {
            if (a & akTop)
                h += dy;
            else
                t += dy;
        } else if (!(a & akTop)) {
            t += dy / 2;
        }
        c->setBoundsFromAlign(l, t, w, h);
    }
}

void TWinControl::Realign()
{
    if (m_aligning || IsLoading())
        return;
    // Setting a child's bounds can lead back here; the flag makes such a nested call return at
    // once, so the pass in progress keeps its running edges.
    m_aligning = true;
    int left = 0, top = 0, width = ClientWidth(), height = ClientHeight();
    AdjustClientRect(left, top, width, height);
    int right = left + width, bottom = top + height;

    auto pick = [&](TAlign align) {
        std::vector<TControl*> list;
        for (TControl* c : m_controls)
            if (c->Align() == align && c->Visible())
                list.push_back(c);
        // Nearest to the side it sticks to goes first; ties keep insertion order.
        std::stable_sort(list.begin(), list.end(), [align](TControl* a, TControl* b) {
            switch (align) {
            case TAlign::alTop: return a->Top() < b->Top();
            case TAlign::alBottom: return a->Top() + a->Height() > b->Top() + b->Height();
            case TAlign::alLeft: return a->Left() < b->Left();
            case TAlign::alRight: return a->Left() + a->Width() > b->Left() + b->Width();
            default: return false;
            }
        });
        return list;
    };
    // Each child takes a strip and moves the edge for the next; its size is read again after the
    // call, so the edge follows the size it really took. In a 300 x 200 area, a top child of 30, a
    // bottom one of 20 and a left one of 50 leave the client child 250 x 150 at (50, 30).
    for (TControl* c : pick(TAlign::alTop)) {
        c->setBoundsFromAlign(left, top, right - left, c->Height());
        top += c->Height();
    }
    for (TControl* c : pick(TAlign::alBottom)) {
        c->setBoundsFromAlign(left, bottom - c->Height(), right - left, c->Height());
        bottom -= c->Height();
    }
    for (TControl* c : pick(TAlign::alLeft)) {
        c->setBoundsFromAlign(left, top, c->Width(), bottom - top);
        left += c->Width();
    }
    for (TControl* c : pick(TAlign::alRight)) {
        c->setBoundsFromAlign(right - c->Width(), top, c->Width(), bottom - top);
        right -= c->Width();
    }
    // Several alClient children all get the same rectangle. The limit of 0 prevents negative sizes
    // when the strips take more than the area has.
    for (TControl* c : pick(TAlign::alClient))
        c->setBoundsFromAlign(left, top, std::max(0, right - left), std::max(0, bottom - top));
    m_aligning = false;
}

void TWinControl::ApplyFont()
{
    TControl::ApplyFont();
    for (TControl* c : m_controls)
        c->ParentFontChanged();
}

void TWinControl::ApplyColor()
{
    TControl::ApplyColor();
    for (TControl* c : m_controls)
        c->ParentColorChanged();
}

bool TWinControl::WantsKey(QChar) const
{
    return false;
}
