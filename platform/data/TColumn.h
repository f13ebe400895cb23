#pragma once
// One column of a data grid: the field it shows (by name), its width in pixels and heading.
#include "data/TColumnTitle.h"
#include "vcl/TCollectionItem.h"

#include <memory>

class TDBGrid;
class TField;

class TColumn : public TCollectionItem {
    VELMOR_CLASS(TColumn, TCollectionItem)
    explicit TColumn(TCollection* collection);
    ~TColumn() override;

    const QString& FieldName() const { return m_fieldName; }
    void SetFieldName(const QString& name);
    // The grid's dataset field of that name; nullptr while it is closed or has no such field.
    TField* Field() const;
    // Pixels; without a width of its own, from the field's DisplayWidth.
    int Width() const;
    void SetWidth(int width);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool Expanded() const { return m_expanded; }
    void SetExpanded(bool expanded) { m_expanded = expanded; }
    TColumnTitle* Title() const { return m_title.get(); }

    TDBGrid* Grid() const;
    void Changed();

private:
    QString m_fieldName;
    int m_width = -1;
    bool m_visible = true;
    bool m_readOnly = false;
    bool m_expanded = false;
    std::unique_ptr<TColumnTitle> m_title;
};
