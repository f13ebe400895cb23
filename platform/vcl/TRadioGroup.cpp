/*
 * Turns a list of strings into radio buttons and keeps the checked one in step with m_itemIndex.
 * New items rebuild the buttons, while changes of size, font or columns only lay them out again.
 * The button id in the QButtonGroup equals the item's index, which links a click to m_itemIndex.
 * An index that arrives during loading before its items is held until Loaded().
 */
#include "vcl/TRadioGroup.h"

#include "rtl/Exception.h"
#include "vcl/TFont.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>

VELMOR_REGISTER_CLASS(TRadioGroup, c)
{
    c.Property("Items", &TRadioGroup::Items, &TRadioGroup::SetItems);
    c.Property("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex);
    c.Property("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns);
}

TRadioGroup::TRadioGroup(TComponent* owner) : TGroupBox(owner), m_group(new QButtonGroup(Widget()))
{
    m_group->setExclusive(true);
    SetTabStop(true);
    // Qt sends idClicked for clicks, not for setChecked, so SetItemIndex does not reach Click().
    // The comparison drops a click on the button already chosen.
    QObject::connect(m_group, &QButtonGroup::idClicked, m_group, [this](int id) {
        if (id == m_itemIndex)
            return;
        m_itemIndex = id;
        Click();
    });
}

QRadioButton* TRadioGroup::Button(int index) const
{
    if (index < 0 || index >= int(m_buttons.size()))
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_buttons[size_t(index)];
}

void TRadioGroup::SetItems(const QStringList& items)
{
    m_items = items;
    // A selection past the new end is cleared: index 4 with three items becomes -1. rebuild()
    // relies on this, as it passes the index to the range check in SetItemIndex.
    if (m_itemIndex >= int(items.size()))
        m_itemIndex = -1;
    rebuild();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index < -1 || index >= int(m_items.size())) {
        if (IsLoading() && index >= 0) {
            m_pendingIndex = index;
            return;
        }
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    }
    m_itemIndex = index;
    // An exclusive group does not let its checked button be unchecked, so index -1 could not clear
    // the choice without this.
    m_group->setExclusive(false);
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(int(i) == index);
    m_group->setExclusive(true);
}

void TRadioGroup::SetColumns(int v)
{
    if (v < 1 || v > 16)
        throw EInvalidOperation(QStringLiteral("Columns must be between 1 and 16 (%1)").arg(v));
    m_columns = v;
    layout();
}

void TRadioGroup::rebuild()
{
    // Qt takes a deleted button out of its group, which frees the ids for the new buttons.
    for (QRadioButton* b : m_buttons)
        delete b;
    m_buttons.clear();
    for (int i = 0; i < int(m_items.size()); ++i) {
        auto* b = new QRadioButton(m_items[i], Widget());
        b->setFont(Font()->ToQFont());
        m_group->addButton(b, i);
        b->show();
        m_buttons.push_back(b);
    }
    SetItemIndex(m_itemIndex);
    layout();
}

void TRadioGroup::layout()
{
    if (m_buttons.empty())
        return;
    int l = 0, t = 0, w = ClientWidth(), h = ClientHeight();
    AdjustClientRect(l, t, w, h);
    l += 6;
    w -= 6;
    // Rounds up, then fills column by column. Seven buttons in three columns need (7 + 2) / 3 = 3
    // rows, so button 4 lands in column 1, row 1.
    const int rows = (int(m_buttons.size()) + m_columns - 1) / m_columns;
    const int colWidth = w / m_columns, rowHeight = rows ? h / rows : h;
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        const int col = i / rows, row = i % rows;
        QRadioButton* b = m_buttons[size_t(i)];
        // As wide as its text: a click beside the text is no pick.
        const int bw = std::min(colWidth, b->sizeHint().width());
        const int bh = std::min(rowHeight, b->sizeHint().height());
        b->setGeometry(l + col * colWidth, t + row * rowHeight + (rowHeight - bh) / 2, bw, bh);
    }
}

void TRadioGroup::BoundsChanged()
{
    TGroupBox::BoundsChanged();
    layout();
}

void TRadioGroup::ApplyFont()
{
    // A font change alters the buttons' size hints, so they must be laid out again after it.
    TGroupBox::ApplyFont();
    for (QRadioButton* b : m_buttons)
        b->setFont(Font()->ToQFont());
    layout();
}

void TRadioGroup::Loaded()
{
    TGroupBox::Loaded();
    // Applies the index that SetItemIndex held back, now that the items should be present.
    if (m_pendingIndex >= 0) {
        const int index = m_pendingIndex;
        m_pendingIndex = -1;
        SetItemIndex(index);
    }
}
