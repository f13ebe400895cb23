#pragma once
// The base of the objects of both report engines: a position and size in the engines' units
// (96 per inch; the platform's layout pixels for QuickReport-style layouts), relative to the
// enclosing object, and the objects it encloses.
#include "vcl/TComponent.h"

#include <vector>

class TReportObject : public TComponent {
    VELMOR_CLASS(TReportObject, TComponent)
    explicit TReportObject(TComponent* owner);
    ~TReportObject() override;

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
    TReportObject* Parent() const { return m_parent; }
    void SetParent(TReportObject* parent);
    const std::vector<TReportObject*>& Objects() const { return m_objects; }

    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override { return m_parent; }

private:
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    TReportObject* m_parent = nullptr;
    std::vector<TReportObject*> m_objects;   // not owned: the component owner frees them
};
