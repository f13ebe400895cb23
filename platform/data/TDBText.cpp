/*
 * Keeps a label's caption equal to the display text of the linked field, by calling refresh() when
 * the link reports a change, the source changes or loading ends.
 */
#include "data/TDBText.h"

#include "data/TDataSource.h"
#include "data/TField.h"

TDBText::TDBText(TComponent* owner) : TLabel(owner)
{
    // An ampersand in the data, as in R&D, is to be shown and not taken as a shortcut mark.
    SetShowAccelChar(false);
    m_link.OnDataChange = [this] { refresh(); };
}

TDBText::~TDBText()
{
    // Cleared before detaching, so that leaving the source cannot call refresh() during
    // destruction.
    m_link.OnDataChange = nullptr;
    m_link.SetDataSource(nullptr);
}

void TDBText::SetDataSource(TDataSource* source)
{
    if (TDataSource* old = m_link.DataSource())
        old->RemoveFreeNotification(this);
    m_link.SetDataSource(source);
    if (source)
        source->FreeNotification(this);
    refresh();
}

void TDBText::SetDataField(const QString& name)
{
    m_link.SetFieldName(name);
}

void TDBText::Loaded()
{
    TLabel::Loaded();
    refresh();
}

void TDBText::Notification(TComponent* component, TOperation operation)
{
    TLabel::Notification(component, operation);
    if (operation == TOperation::opRemove && component == m_link.DataSource()) {
        m_link.SetDataSource(nullptr);
        refresh();
    }
}

void TDBText::refresh()
{
    if (IsLoading())
        return;
    TField* f = m_link.Field();
    SetCaption(f && m_link.Active() ? f->DisplayText() : QString());
}
