#pragma once
// A data link to one field of the source's dataset, for controls that show a single value.
// The field is looked up by name whenever the dataset opens or its layout changes.
#include "data/TDataLink.h"

#include <QString>
#include <functional>

class TFieldDataLink : public TDataLink {
public:
    const QString& FieldName() const { return m_fieldName; }
    void SetFieldName(const QString& name);
    // nullptr while the dataset is closed; FieldByName's error when the name is unknown.
    TField* Field() const { return m_field; }

    // The record or the field's value changed (or the link went active or inactive).
    std::function<void()> OnDataChange;

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled() override { changed(); }
    void RecordChanged(TField* field) override;
    void LayoutChanged() override;

private:
    void updateField();
    void changed();
    QString m_fieldName;
    TField* m_field = nullptr;
};
