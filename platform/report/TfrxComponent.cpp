#include "report/TfrxComponent.h"

#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxComponent, c)
{
    c.Property("OnBeforePrint", &TfrxComponent::OnBeforePrint, &TfrxComponent::SetOnBeforePrint);
    c.Property("OnAfterPrint", &TfrxComponent::OnAfterPrint, &TfrxComponent::SetOnAfterPrint);
}

TfrxComponent::TfrxComponent(TComponent* owner) : TReportObject(owner) {}

TfrxReport* TfrxComponent::Report() const
{
    auto* parent = dynamic_cast<TfrxComponent*>(Parent());
    return parent ? parent->Report() : nullptr;
}
