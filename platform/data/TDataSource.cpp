/*
 * Passes a dataset's events on to the data links attached to a source, and keeps both ends of
 * those connections registered. An event enters through TDataSource::dataEvent, goes to the links
 * first and then to the source's own handlers. Each link sorts it into one of its change methods.
 * Swapping the dataset or the enabled flag notifies the links directly, so OnStateChange and
 * OnDataChange are not raised by those paths.
 */
#include "data/TDataSource.h"

#include "data/TDataLink.h"
#include "data/TDataSet.h"

#include <algorithm>

TDataSource::TDataSource(TComponent* owner) : TComponent(owner) {}

TDataSource::~TDataSource()
{
    // Walks a copy because SetDataSource(nullptr) erases the link from m_links.
    for (TDataLink* l : std::vector<TDataLink*>(m_links))
        l->SetDataSource(nullptr);
    SetDataSet(nullptr);
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == m_dataSet)
        return;
    if (m_dataSet) {
        m_dataSet->removeDataSource(this);
        m_dataSet->RemoveFreeNotification(this);
    }
    m_dataSet = dataSet;
    if (m_dataSet) {
        m_dataSet->addDataSource(this);
        m_dataSet->FreeNotification(this);
    }
    notifyLinks(TDataEvent::UpdateState, nullptr);
    notifyLinks(TDataEvent::DataSetChange, nullptr);
}

void TDataSource::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // Must change before the links are told: they call Active(), which reads this flag.
    m_enabled = enabled;
    notifyLinks(TDataEvent::UpdateState, nullptr);
    notifyLinks(TDataEvent::DataSetChange, nullptr);
}

TDataSetState TDataSource::State() const
{
    return m_dataSet && m_enabled ? m_dataSet->State() : dsInactive;
}

void TDataSource::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == m_dataSet) {
        // Cleared before notifying, so that the links find no dataset and Active() gives false.
        m_dataSet = nullptr;
        notifyLinks(TDataEvent::UpdateState, nullptr);
    }
}

void TDataSource::dataEvent(TDataEvent event, TField* field)
{
    if (!m_enabled)
        return;
    notifyLinks(event, field);
    if (event == TDataEvent::UpdateState && OnStateChange)
        OnStateChange(this);
    // Handlers get the field only for FieldChange; for the other three events they get null.
    if ((event == TDataEvent::DataSetChange || event == TDataEvent::DataSetScroll ||
         event == TDataEvent::FieldChange || event == TDataEvent::RecordChange) && OnDataChange)
        OnDataChange(this, event == TDataEvent::FieldChange ? field : nullptr);
}

void TDataSource::notifyLinks(TDataEvent event, TField* field)
{
    // The copy keeps the loop valid if a link's reaction attaches or detaches links.
    for (TDataLink* l : std::vector<TDataLink*>(m_links))
        l->dataEvent(event, field);
}

TDataLink::~TDataLink()
{
    SetDataSource(nullptr);
}

void TDataLink::SetDataSource(TDataSource* source)
{
    if (source == m_source)
        return;
    if (m_source) {
        auto& links = m_source->m_links;
        links.erase(std::remove(links.begin(), links.end(), this), links.end());
    }
    m_source = source;
    if (m_source)
        m_source->m_links.push_back(this);
    dataEvent(TDataEvent::UpdateState, nullptr);
}

TDataSet* TDataLink::DataSet() const
{
    return m_source ? m_source->DataSet() : nullptr;
}

bool TDataLink::Active() const
{
    return m_source && m_source->Enabled() && m_source->DataSet() && m_source->DataSet()->Active();
}

void TDataLink::dataEvent(TDataEvent event, TField* field)
{
    switch (event) {
    case TDataEvent::UpdateState: {
        const bool active = Active();
        // ActiveChanged runs only when the cached flag flips. Going from browsing to editing
        // leaves Active() true, so just EditingChanged runs.
        if (active != m_active) {
            m_active = active;
            ActiveChanged();
        }
        EditingChanged();
        break;
    }
    case TDataEvent::DataSetChange: DataSetChanged(); break;
    case TDataEvent::DataSetScroll: DataSetScrolled(); break;
    case TDataEvent::FieldChange: case TDataEvent::RecordChange: RecordChanged(field); break;
    case TDataEvent::LayoutChange: LayoutChanged(); break;
    default: break;
    }
}
