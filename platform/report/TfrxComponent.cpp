#include "report/TfrxComponent.h"

#include "vcl/ClassRegistry.h"

#include <algorithm>

VELMOR_REGISTER_CLASS(TfrxComponent, c)
{
    c.Property("Left", &TfrxComponent::Left, &TfrxComponent::SetLeft);
    c.Property("Top", &TfrxComponent::Top, &TfrxComponent::SetTop);
    c.Property("Width", &TfrxComponent::Width, &TfrxComponent::SetWidth);
    c.Property("Height", &TfrxComponent::Height, &TfrxComponent::SetHeight);
    c.Property("Visible", &TfrxComponent::Visible, &TfrxComponent::SetVisible);
    c.Property("OnBeforePrint", &TfrxComponent::OnBeforePrint, &TfrxComponent::SetOnBeforePrint);
    c.Property("OnAfterPrint", &TfrxComponent::OnAfterPrint, &TfrxComponent::SetOnAfterPrint);
}

TfrxComponent::TfrxComponent(TComponent* owner) : TComponent(owner) {}

TfrxComponent::~TfrxComponent()
{
    SetParent(nullptr);
    for (TfrxComponent* child : m_objects)
        child->m_parent = nullptr;
}

void TfrxComponent::SetParent(TfrxComponent* parent)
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

void TfrxComponent::SetParentComponent(TComponent* parent)
{
    if (auto* p = dynamic_cast<TfrxComponent*>(parent))
        SetParent(p);
}

TfrxReport* TfrxComponent::Report() const
{
    return m_parent ? m_parent->Report() : nullptr;
}
