/*
 * Keeps the link between an enclosing object and those it encloses equal on both sides: SetParent
 * edits both, and the destructor undoes both.
 */
#include "report/TReportObject.h"

#include "vcl/ClassRegistry.h"

#include <algorithm>

VELMOR_REGISTER_CLASS(TReportObject, c)
{
    c.Property("Left", &TReportObject::Left, &TReportObject::SetLeft);
    c.Property("Top", &TReportObject::Top, &TReportObject::SetTop);
    c.Property("Width", &TReportObject::Width, &TReportObject::SetWidth);
    c.Property("Height", &TReportObject::Height, &TReportObject::SetHeight);
    c.Property("Visible", &TReportObject::Visible, &TReportObject::SetVisible);
}

TReportObject::TReportObject(TComponent* owner) : TComponent(owner) {}

TReportObject::~TReportObject()
{
    SetParent(nullptr);
    // Children are not freed here; left pointing at this object, their own destructors would edit
    // a freed list.
    for (TReportObject* child : m_objects)
        child->m_parent = nullptr;
}

void TReportObject::SetParent(TReportObject* parent)
{
    if (parent == m_parent)
        return;
    if (m_parent) {
        auto& list = m_parent->m_objects;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    m_parent = parent;
    if (parent)
        parent->m_objects.push_back(this);
}

void TReportObject::SetParentComponent(TComponent* parent)
{
    // Null or a component of another class leaves the parent as it was.
    if (auto* p = dynamic_cast<TReportObject*>(parent))
        SetParent(p);
}
