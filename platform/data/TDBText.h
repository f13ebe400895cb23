#pragma once
// A label that shows one field of the data source's current record (its DisplayText); empty
// while the dataset is closed.
#include "data/TFieldDataLink.h"
#include "vcl/TLabel.h"

class TDataSource;

class TDBText : public TLabel {
    VELMOR_CLASS(TDBText, TLabel)
    explicit TDBText(TComponent* owner);
    ~TDBText() override;

    TDataSource* DataSource() const { return m_link.DataSource(); }
    void SetDataSource(TDataSource* source);
    const QString& DataField() const { return m_link.FieldName(); }
    void SetDataField(const QString& name);
    TField* Field() const { return m_link.Field(); }

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;

private:
    void refresh();
    TFieldDataLink m_link;
};
