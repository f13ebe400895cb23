#pragma once
// A combo box. OnChange (or OnSelect when set) runs only when the user picks an entry or types;
// setting ItemIndex or Text from code raises nothing.
#include "vcl/TWinControl.h"

#include <QStringList>

class QComboBox;

enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TComboBox : public TWinControl {
    VELMOR_CLASS(TComboBox, TWinControl)
    explicit TComboBox(TComponent* owner);

    TComboBoxStyle Style() const { return m_style; }
    void SetStyle(TComboBoxStyle style);

    const QStringList& Items() const { return m_items; }
    void SetItems(const QStringList& items);   // keeps the index when it still fits
    int AddItem(const QString& item);
    void ClearItems();
    int ItemCount() const { return int(m_items.size()); }

    // -1 for none; an index outside the items raises EListError (a resource's index is applied
    // once the resource is read, after the items).
    int ItemIndex() const;
    void SetItemIndex(int index);
    QString Text() const override;
    void SetText(const QString& text) override;
    int DropDownCount() const { return m_dropDownCount; }
    void SetDropDownCount(int v);
    bool Sorted() const { return m_sorted; }
    void SetSorted(bool v);

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;

protected:
    QComboBox* combo() const;
    TColor DefaultColor() const override { return clWindow; }
    void Loaded() override;

private:
    void userPicked(int index);
    void refill(int keepIndex);

    TComboBoxStyle m_style = TComboBoxStyle::csDropDown;
    QStringList m_items;
    int m_dropDownCount = 8;
    bool m_sorted = false;
    int m_pendingIndex = -1;
};
