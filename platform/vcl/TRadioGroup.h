#pragma once
// A group of radio buttons made from Items, laid out in Columns. A user's pick sets ItemIndex
// and runs OnClick; setting ItemIndex from code runs nothing.
#include "vcl/TGroupBox.h"

#include <QStringList>
#include <vector>

class QRadioButton;
class QButtonGroup;

class TRadioGroup : public TGroupBox {
    VELMOR_CLASS(TRadioGroup, TGroupBox)
    explicit TRadioGroup(TComponent* owner);

    const QStringList& Items() const { return m_items; }
    void SetItems(const QStringList& items);
    // -1 for none; EListError outside the items (a resource's index waits for its items).
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int index);
    int Columns() const { return m_columns; }
    void SetColumns(int v);

    QRadioButton* Button(int index) const;

protected:
    void BoundsChanged() override;
    void ApplyFont() override;
    void Loaded() override;

private:
    void rebuild();
    void layout();

    QStringList m_items;
    int m_itemIndex = -1;
    int m_pendingIndex = -1;
    int m_columns = 1;
    std::vector<QRadioButton*> m_buttons;   // children of the widget
    QButtonGroup* m_group;
};
