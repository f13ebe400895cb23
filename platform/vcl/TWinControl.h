#pragma once
// A control that can hold other controls and take the keyboard focus. Children sit in its
// client widget at their absolute positions; aligned and anchored children follow its size.
#include "vcl/TControl.h"

#include <vector>

class TWinControl : public TControl {
    VELMOR_CLASS(TWinControl, TControl)
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;   // frees its child controls first, as the platform does

    // Where children's widgets live; the control's own widget unless a subclass has a frame.
    virtual QWidget* ClientWidget() const { return Widget(); }

    int ControlCount() const { return int(m_controls.size()); }
    TControl* Controls(int index) const;
    bool ContainsControl(const TControl* control) const;   // at any depth

    // Position among the parent's focusable children, 0 first; -1 without a parent.
    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool v) { m_tabStop = v; }
    // Visible, enabled and on a shown window.
    bool CanFocus() const;
    bool Focused() const;
    // Raises EInvalidOperation when the control cannot take the focus.
    virtual void SetFocus();

    // The next (or previous) control after current in this window's tab order, over all
    // nested children; wraps around. With checkTabStop only tab stops count; with
    // checkParent only direct children of this control. nullptr when none.
    TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop, bool checkParent) const;
    // Moves the focus to the next tab stop after current.
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);
    // Every focusable descendant in tab order (depth first).
    std::vector<TWinControl*> TabOrderList() const;

    // Whether the control takes this key itself instead of the form's Tab, Enter and Esc
    // handling (a grid moving between its columns on Tab).
    virtual bool WantsKey(QChar key) const;

    // Lays the aligned children out in the client area (top, bottom, left, right, client);
    // containers with a layout of their own (grid panels) replace it.
    virtual void Realign();

    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    TWinControl(TComponent* owner, QWidget* widget);
    // The client rectangle the aligned children share; subclasses take borders and captions off.
    virtual void AdjustClientRect(int& left, int& top, int& width, int& height) const;
    void BoundsChanged() override;
    void ApplyFont() override;
    void ApplyColor() override;
    // Called when the client widget changed size, with the size before.
    void ClientResized(int oldWidth, int oldHeight);
    // A child control came or is leaving (freed or given another parent).
    virtual void ControlInserted(TControl*) {}
    virtual void ControlRemoved(TControl*) {}

private:
    friend class TControl;
    friend class ControlEventFilter;
    void insertControl(TControl* c);
    void removeControl(TControl* c);

    std::vector<TControl*> m_controls;    // in insertion order (z order)
    std::vector<TWinControl*> m_tabList;  // focusable children in tab order
    bool m_tabStop = false;
    bool m_aligning = false;
    int m_lastClientWidth = -1, m_lastClientHeight = -1;
};
