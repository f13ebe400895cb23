/*
 * Keeps an object's link to its dataset valid and finds the report it lies in. SetDataSet
 * registers for the dataset's removal notice, and Notification then clears the pointer.
 * BoundDataSetName falls back on the stored name from that point.
 */
#include "report/TfrxComponent.h"

#include "report/TfrxDBDataset.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxComponent, c)
{
    c.Property("OnBeforePrint", &TfrxComponent::OnBeforePrint, &TfrxComponent::SetOnBeforePrint);
    c.Property("OnAfterPrint", &TfrxComponent::OnAfterPrint, &TfrxComponent::SetOnAfterPrint);
}

TfrxComponent::TfrxComponent(TComponent* owner) : TReportObject(owner) {}

void TfrxComponent::SetDataSet(TfrxDBDataset* dataSet)
{
    if (m_dataSet)
        RemoveFreeNotification(m_dataSet);
    m_dataSet = dataSet;
    if (dataSet)
        FreeNotification(dataSet);
}

QString TfrxComponent::BoundDataSetName() const
{
    // The component wins over the stored name; with neither set, the object counts as unbound and
    // this raises.
    if (m_dataSet)
        return m_dataSet->UserName();
    if (m_dataSetName.isEmpty())
        throw EComponentError(QStringLiteral("%1: no dataset for field").arg(Name()));
    return m_dataSetName;
}

void TfrxComponent::Notification(TComponent* component, TOperation operation)
{
    TReportObject::Notification(component, operation);
    if (operation == TOperation::opRemove && component == m_dataSet)
        m_dataSet = nullptr;
}

// Climbs by calling itself on the parent, until an override supplies the report or an object has
// no TfrxComponent parent.
TfrxReport* TfrxComponent::Report() const
{
    auto* parent = dynamic_cast<TfrxComponent*>(Parent());
    return parent ? parent->Report() : nullptr;
}
