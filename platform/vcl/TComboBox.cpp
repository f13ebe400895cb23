/*
 * Wraps a QComboBox and holds the entries in m_items as well; changes to the list go to both, so
 * an index means the same entry in each. The current index and the shown text are read from the
 * widget. User actions arrive through activated, textEdited and the popup hook and end in the
 * event handlers, while entries, index and text set from code change under a QSignalBlocker.
 * Entries have to be set before an index that refers to them, except during loading, when the
 * index waits for Loaded.
 */
#include "vcl/TComboBox.h"

#include "rtl/Exception.h"
#include "vcl/TApplication.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace {
// The numbers must equal the enumerator values of TComboBoxStyle; csDropDownList is 2 in both.
const TEnumInfo kStyle{QStringLiteral("TComboBoxStyle"),
                       {{QStringLiteral("csDropDown"), 0}, {QStringLiteral("csSimple"), 1},
                        {QStringLiteral("csDropDownList"), 2}, {QStringLiteral("csOwnerDrawFixed"), 3},
                        {QStringLiteral("csOwnerDrawVariable"), 4}}};

class ComboWidget : public QComboBox {
public:
    std::function<void()> aboutToPopup;

protected:
    void showPopup() override
    {
        // Runs before the list opens, so an OnDropDown handler can still change the entries about
        // to be shown.
        if (aboutToPopup)
            aboutToPopup();
        QComboBox::showPopup();
    }
};
} // namespace

VELMOR_REGISTER_CLASS(TComboBox, c)
{
    c.Enum("Style", &TComboBox::Style, &TComboBox::SetStyle, kStyle);
    c.Property("Items", &TComboBox::Items, &TComboBox::SetItems);
    c.Property("ItemIndex", &TComboBox::ItemIndex, &TComboBox::SetItemIndex);
    c.Property("DropDownCount", &TComboBox::DropDownCount, &TComboBox::SetDropDownCount);
    c.Property("Sorted", &TComboBox::Sorted, &TComboBox::SetSorted);
    c.Property("OnChange", nullptr, [](TComboBox& o, TNotifyEvent h) { o.OnChange = std::move(h); });
    c.Property("OnSelect", nullptr, [](TComboBox& o, TNotifyEvent h) { o.OnSelect = std::move(h); });
    c.Property("OnDropDown", nullptr, [](TComboBox& o, TNotifyEvent h) { o.OnDropDown = std::move(h); });
}

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner, new ComboWidget)
{
    QComboBox* cb = combo();
    cb->setFocusPolicy(Qt::StrongFocus);
    cb->setInsertPolicy(QComboBox::NoInsert);
    SetTabStop(true);
    SetBounds(Left(), Top(), 145, 21);
    // m_style already has this value, but a new QComboBox is not editable: the call creates the
    // line edit and connects its typing handler.
    SetStyle(TComboBoxStyle::csDropDown);
    ApplyColor();
    // activated is the user's pick only; code that sets the index does not raise it.
    QObject::connect(cb, &QComboBox::activated, cb, [this](int index) { userPicked(index); });
    static_cast<ComboWidget*>(cb)->aboutToPopup = [this] {
        if (OnDropDown)
            RunGuarded(OnDropDown);
    };
}

QComboBox* TComboBox::combo() const
{
    return static_cast<QComboBox*>(Widget());
}

void TComboBox::userPicked(int)
{
    TWinControl::Click();
    // For a pick, OnSelect takes the place of OnChange; typing still goes to OnChange.
    if (OnSelect)
        RunGuarded(OnSelect);
    else if (OnChange)
        RunGuarded(OnChange);
}

void TComboBox::SetStyle(TComboBoxStyle style)
{
    m_style = style;
    const bool editable = style == TComboBoxStyle::csDropDown || style == TComboBoxStyle::csSimple;
    QComboBox* cb = combo();
    if (cb->isEditable() == editable)
        return;
    cb->setEditable(editable);
    if (editable) {
        cb->setInsertPolicy(QComboBox::NoInsert);
        // setEditable(true) creates a new line edit, so the connection has to be made again each
        // time. textEdited is raised by typing, not by setEditText.
        QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, cb, [this](const QString&) {
            if (OnChange)
                RunGuarded(OnChange);
        });
    }
    ApplyFont();
    ApplyColor();
}

void TComboBox::refill(int keepIndex)
{
    QComboBox* cb = combo();
    const QString text = cb->isEditable() ? cb->currentText() : QString();
    const QSignalBlocker block(cb);
    cb->clear();
    cb->addItems(m_items);
    cb->setMaxVisibleItems(m_dropDownCount);
    // Set explicitly because clearing and adding can move the current index. If 5 entries shrink
    // to 3, a kept index of 4 becomes -1, while 2 stays.
    cb->setCurrentIndex(keepIndex < int(m_items.size()) ? keepIndex : -1);
    // Typed text that belongs to no entry has index -1 and would be lost in clear(), so it is put
    // back.
    if (cb->isEditable() && keepIndex < 0)
        cb->setEditText(text);
}

void TComboBox::SetItems(const QStringList& items)
{
    // Read before the widget is cleared. It is the position that is kept, so after a sort it may
    // name another entry.
    const int keep = ItemIndex();
    m_items = items;
    if (m_sorted)
        std::sort(m_items.begin(), m_items.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
    refill(keep);
}

int TComboBox::AddItem(const QString& item)
{
    if (m_sorted) {
        // Relies on m_items being ordered by the same comparison as in SetItems. An equal entry
        // goes after the existing ones: adding "b" to A, B, C gives index 2.
        auto it = std::upper_bound(m_items.begin(), m_items.end(), item, [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        const int at = int(it - m_items.begin());
        m_items.insert(at, item);
        const QSignalBlocker block(combo());
        combo()->insertItem(at, item);
        return at;
    }
    m_items.append(item);
    const QSignalBlocker block(combo());
    combo()->addItem(item);
    return int(m_items.size()) - 1;
}

void TComboBox::ClearItems()
{
    m_items.clear();
    refill(-1);
}

int TComboBox::ItemIndex() const
{
    return combo()->currentIndex();
}

void TComboBox::SetItemIndex(int index)
{
    if (index < -1 || index >= int(m_items.size())) {
        // With no items read yet, an index of 2 is stored here instead of raising; an index below
        // -1 raises even while loading.
        if (IsLoading() && index >= 0) {
            m_pendingIndex = index;   // resources write the index before the items
            return;
        }
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    }
    const QSignalBlocker block(combo());
    combo()->setCurrentIndex(index);
    if (index < 0 && combo()->isEditable())
        combo()->setEditText(QString());
}

QString TComboBox::Text() const
{
    return combo()->currentText();
}

void TComboBox::SetText(const QString& text)
{
    TControl::SetCaption(text);
    QComboBox* cb = combo();
    const QSignalBlocker block(cb);
    if (cb->isEditable()) {
        cb->setEditText(text);
        // The match is exact and case-sensitive; text without a matching entry stays in the edit
        // field.
        const int i = int(m_items.indexOf(text));
        if (i >= 0)
            cb->setCurrentIndex(i);
    } else {
        // A list-only combo shows only its items: the text selects the entry of that name.
        cb->setCurrentIndex(int(m_items.indexOf(text)));
    }
}

void TComboBox::SetDropDownCount(int v)
{
    if (v < 1)
        throw EInvalidOperation(QStringLiteral("DropDownCount must be at least 1 (%1)").arg(v));
    m_dropDownCount = v;
    combo()->setMaxVisibleItems(v);
}

void TComboBox::SetSorted(bool v)
{
    m_sorted = v;
    // Sorts the present entries at once; switching sorting off leaves them in their current order.
    if (v)
        SetItems(m_items);
}

void TComboBox::Loaded()
{
    TWinControl::Loaded();
    if (m_pendingIndex >= 0) {
        const int index = m_pendingIndex;
        // Cleared before use, so the stored index is tried once even if SetItemIndex raises.
        m_pendingIndex = -1;
        SetItemIndex(index);
    }
}
