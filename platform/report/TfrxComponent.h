#pragma once
// The base of every object of a template: pages, bands and the views on them. Position and
// size are in the engine's units, 96 per inch, relative to the parent (a band's Top is its
// design position; the engine stacks bands as they print).
#include "vcl/TComponent.h"

#include <vector>

class TfrxReport;

class TfrxComponent : public TComponent {
    VELMOR_CLASS(TfrxComponent, TComponent)
    explicit TfrxComponent(TComponent* owner);
    ~TfrxComponent() override;

    double Left() const { return m_left; }
    void SetLeft(double v) { m_left = v; }
    double Top() const { return m_top; }
    void SetTop(double v) { m_top = v; }
    double Width() const { return m_width; }
    void SetWidth(double v) { m_width = v; }
    double Height() const { return m_height; }
    void SetHeight(double v) { m_height = v; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool v) { m_visible = v; }

    // The object whose block encloses this one; it lists this one among its Objects().
    TfrxComponent* Parent() const { return m_parent; }
    void SetParent(TfrxComponent* parent);
    const std::vector<TfrxComponent*>& Objects() const { return m_objects; }
    // The report of the page this object lies on; nullptr while it lies on none.
    virtual TfrxReport* Report() const;

    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override { return m_parent; }

    // Script handlers, bound by name to published methods of the template's owner; Sender is
    // this object.
    const TNotifyEvent& OnBeforePrint() const { return m_onBeforePrint; }
    void SetOnBeforePrint(TNotifyEvent e) { m_onBeforePrint = std::move(e); }
    const TNotifyEvent& OnAfterPrint() const { return m_onAfterPrint; }
    void SetOnAfterPrint(TNotifyEvent e) { m_onAfterPrint = std::move(e); }

private:
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    TfrxComponent* m_parent = nullptr;
    std::vector<TfrxComponent*> m_objects;   // not owned: the component owner frees them
    TNotifyEvent m_onBeforePrint, m_onAfterPrint;
};
