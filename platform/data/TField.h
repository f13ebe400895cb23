#pragma once
// One column of a dataset as the program sees it: typed access to the value of the dataset's
// current record. A field declared in a resource (a persistent field) belongs to its owner (the
// form or data module) and binds to its dataset's column by name when the dataset opens; a
// dataset without persistent fields makes its own fields from its definitions and frees them
// when it closes.
//
// Kinds: data fields read the row; calculated fields are written by the dataset's OnCalcFields
// (and cut to Size when they are text); lookup fields take LookupResultField of the row of
// LookupDataSet whose LookupKeyFields equal this dataset's KeyFields.
#include "data/DataTypes.h"
#include "rtl/Types.h"
#include "rtl/Variant.h"
#include "vcl/TComponent.h"

#include <QByteArray>
#include <QString>

class TField : public TComponent {
    VELMOR_CLASS(TField, TComponent)
    ~TField() override;

    TDataSet* DataSet() const { return m_dataSet; }
    // Adds the field to dataSet's fields (last); raises EDatabaseError when that dataset is open.
    void SetDataSet(TDataSet* dataSet);

    const QString& FieldName() const { return m_fieldName; }
    void SetFieldName(const QString& name);
    TFieldType DataType() const { return m_dataType; }
    TFieldKind FieldKind() const { return m_fieldKind; }
    void SetFieldKind(TFieldKind kind);
    bool Calculated() const { return m_fieldKind == fkCalculated || m_fieldKind == fkInternalCalc; }
    bool Lookup() const { return m_fieldKind == fkLookup; }
    // 1-based column of the row for a bound data field; 0 for calculated and lookup fields.
    int FieldNo() const { return m_column + 1; }
    int Index() const;   // position among the dataset's fields

    int Size() const { return m_size; }
    virtual void SetSize(int size);
    QString DisplayLabel() const { return m_displayLabel.isEmpty() ? m_fieldName : m_displayLabel; }
    void SetDisplayLabel(const QString& label) { m_displayLabel = label; }
    QString DisplayName() const { return DisplayLabel(); }
    int DisplayWidth() const;   // characters; defaults from the type and size
    void SetDisplayWidth(int width) { m_displayWidth = width; }
    // Numeric fields take the platform's float masks ("#,##0.00"), date fields date masks.
    const QString& DisplayFormat() const { return m_displayFormat; }
    void SetDisplayFormat(const QString& format) { m_displayFormat = format; }
    const QString& EditFormat() const { return m_editFormat; }
    void SetEditFormat(const QString& format) { m_editFormat = format; }
    bool Required() const { return m_required; }
    void SetRequired(bool required) { m_required = required; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

    // Lookup definition; field lists are ';'-separated names.
    const QString& KeyFields() const { return m_keyFields; }
    void SetKeyFields(const QString& names) { m_keyFields = names; }
    TDataSet* LookupDataSet() const { return m_lookupDataSet; }
    void SetLookupDataSet(TDataSet* dataSet);
    const QString& LookupKeyFields() const { return m_lookupKeyFields; }
    void SetLookupKeyFields(const QString& names) { m_lookupKeyFields = names; }
    const QString& LookupResultField() const { return m_lookupResultField; }
    void SetLookupResultField(const QString& name) { m_lookupResultField = name; }

    // The value of the dataset's current record; Null when the field is null. Writing needs
    // the dataset in edit or insert state (or calculating, for calculated fields) and raises
    // EDatabaseError otherwise; the value is converted to the field's type.
    Variant Value() const;
    void SetValue(const Variant& value);
    Variant AsVariant() const { return Value(); }
    void SetAsVariant(const Variant& value) { SetValue(value); }
    bool IsNull() const;
    void Clear() { SetValue(Variant::Null()); }

    // Typed access; null reads as 0, "" or false. A value the type cannot take raises
    // EConvertError (texts) or EDatabaseError (ranges).
    virtual QString AsString() const;
    virtual void SetAsString(const QString& value);
    virtual int AsInteger() const;
    virtual void SetAsInteger(int value);
    virtual qint64 AsLargeInt() const;
    virtual void SetAsLargeInt(qint64 value);
    virtual double AsFloat() const;
    virtual void SetAsFloat(double value);
    virtual Extended AsExtended() const { return AsFloat(); }
    virtual void SetAsExtended(Extended value) { SetAsFloat(double(value)); }
    virtual Currency AsCurrency() const;
    virtual void SetAsCurrency(Currency value);
    virtual TDateTime AsDateTime() const;
    virtual void SetAsDateTime(TDateTime value);
    virtual bool AsBoolean() const;
    virtual void SetAsBoolean(bool value);
    virtual QByteArray AsBytes() const;
    virtual void SetAsBytes(const QByteArray& value);

    // The text shown (DisplayText) or edited (Text), through OnGetText when set.
    QString DisplayText() const;
    QString Text() const;
    void SetText(const QString& text);

    virtual bool IsBlob() const { return false; }
    // Made by its dataset from the definitions (and freed when it closes), not declared.
    bool IsDefaultField() const { return m_defaultField; }

    // A field block inside a dataset's block in a resource belongs to that dataset.
    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;
    // Where the column comes from in the database (kept for the SQL layer; not used here).
    const QString& Origin() const { return m_origin; }
    void SetOrigin(const QString& origin) { m_origin = origin; }

    TFieldGetTextEvent OnGetText;
    TFieldSetTextEvent OnSetText;
    TFieldNotifyEvent OnChange;
    TFieldNotifyEvent OnValidate;

protected:
    TField(TComponent* owner, TFieldType type, int size = 0);
    void Notification(TComponent* component, TOperation operation) override;

    // The field's own text, before OnGetText.
    virtual QString GetText(bool displayText) const;
    // The value converted to the type the field stores; raises when it cannot be.
    virtual Variant Coerce(const Variant& value) const;
    // Value() of a non-null value; the stored value converted by default.
    virtual Variant readValue(const Variant& raw) const { return Coerce(raw); }
    // The raw stored value (Empty and Null both mean null) for the typed readers.
    const Variant& RawValue() const;
    void setDataType(TFieldType type) { m_dataType = type; }
    [[noreturn]] void accessError(const QString& typeName) const;

private:
    friend class TDataSet;

    TDataSet* m_dataSet = nullptr;
    QString m_fieldName;
    TFieldType m_dataType;
    TFieldKind m_fieldKind = fkData;
    int m_size = 0;
    QString m_displayLabel;
    int m_displayWidth = 0;
    QString m_displayFormat;
    QString m_editFormat;
    bool m_required = false;
    bool m_readOnly = false;
    bool m_visible = true;
    QString m_keyFields;
    TDataSet* m_lookupDataSet = nullptr;
    QString m_lookupKeyFields;
    QString m_lookupResultField;
    QString m_origin;

    // Set by the dataset while open: the row column (data) or the calculated slot.
    int m_column = -1;
    int m_calcSlot = -1;
    bool m_defaultField = false;   // made by the dataset from its definitions
};
