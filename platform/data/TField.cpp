/*
 * Reads and writes one column of the dataset's current record. The typed readers here fetch the
 * stored value through RawValue and turn null into zero, empty or false. The typed writers wrap
 * their argument in a Variant and pass it to SetValue, which runs the overridable Coerce before
 * the dataset stores the result. Attaching and detaching go through the dataset's addField and
 * removeField. Name, kind and size cannot change while the owning dataset is open.
 */
#include "data/TField.h"

#include "data/TDataSet.h"
#include "rtl/Exception.h"
#include "rtl/SysUtils.h"

namespace {
// Gives RawValue something to return by reference when there is no open row; the static outlives
// the call.
const Variant& nullValue()
{
    static const Variant null = Variant::Null();
    return null;
}
}  // namespace

TField::TField(TComponent* owner, TFieldType type, int size)
    : TComponent(owner), m_dataType(type), m_size(size)
{
}

TField::~TField()
{
    // Leaves the lookup dataset's notification list first, so that dataset does not later notify a
    // destroyed field.
    if (m_lookupDataSet)
        m_lookupDataSet->RemoveFreeNotification(this);
    if (m_dataSet)
        m_dataSet->removeField(this);
}

void TField::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == m_dataSet)
        return;
    // Either side being open blocks the move. The equality test above comes first, so assigning
    // the current dataset again is harmless even while it is open.
    if ((m_dataSet && m_dataSet->Active()) || (dataSet && dataSet->Active()))
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"));
    if (m_dataSet)
        m_dataSet->removeField(this);
    if (dataSet)
        dataSet->addField(this);
}

void TField::SetParentComponent(TComponent* parent)
{
    auto* dataSet = dynamic_cast<TDataSet*>(parent);
    if (!dataSet)
        throw EComponentError(QStringLiteral("Field '%1' must be inside a dataset").arg(Name()));
    SetDataSet(dataSet);
}

TComponent* TField::GetParentComponent() const
{
    return m_dataSet;
}

void TField::SetFieldName(const QString& name)
{
    if (m_dataSet && m_dataSet->Active())
        throw EDatabaseError(m_dataSet->ErrorPrefix() +
                             QStringLiteral("Cannot perform this operation on an open dataset"));
    m_fieldName = name;
    // The name cache is keyed by the old name, so it must be rebuilt before the next look-up.
    if (m_dataSet)
        m_dataSet->m_fields.m_hashValid = false;
}

void TField::SetFieldKind(TFieldKind kind)
{
    if (m_dataSet && m_dataSet->Active())
        throw EDatabaseError(m_dataSet->ErrorPrefix() +
                             QStringLiteral("Cannot perform this operation on an open dataset"));
    m_fieldKind = kind;
}

int TField::Index() const
{
    return m_dataSet ? m_dataSet->m_fields.IndexOf(this) : -1;
}

void TField::SetSize(int size)
{
    if (m_dataSet && m_dataSet->Active())
        throw EDatabaseError(m_dataSet->ErrorPrefix() +
                             QStringLiteral("Cannot perform this operation on an open dataset"));
    m_size = size;
}

int TField::DisplayWidth() const
{
    // A width of zero or less means none was set, and the type decides. A string field of size 30
    // gives 30; with size 0 it gives 20.
    if (m_displayWidth > 0)
        return m_displayWidth;
    switch (m_dataType) {
    case ftString: case ftFixedChar: case ftWideString: case ftFixedWideChar:
        return m_size > 0 ? m_size : 20;
    case ftSmallint: case ftWord: return 6;
    case ftInteger: case ftAutoInc: return 11;
    case ftLargeint: return 15;
    case ftBoolean: return 5;
    case ftDate: return 10;
    case ftDateTime: return 18;
    default: return 10;
    }
}

void TField::SetLookupDataSet(TDataSet* dataSet)
{
    if (dataSet == m_lookupDataSet)
        return;
    // A field may not look up in its own dataset. The null test still lets a field without a
    // dataset clear its lookup dataset.
    if (dataSet == m_dataSet && dataSet)
        throw EDatabaseError(QStringLiteral("Circular datalinks are not allowed"));
    if (m_lookupDataSet)
        m_lookupDataSet->RemoveFreeNotification(this);
    m_lookupDataSet = dataSet;
    if (dataSet)
        dataSet->FreeNotification(this);
}

void TField::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // Forgets a lookup dataset that is going away, so the pointer never outlives it. This relies
    // on the FreeNotification registration made in SetLookupDataSet.
    if (operation == TOperation::opRemove && component == m_lookupDataSet)
        m_lookupDataSet = nullptr;
}

const Variant& TField::RawValue() const
{
    if (!m_dataSet)
        throw EDatabaseError(QStringLiteral("Field '%1' has no dataset").arg(DisplayName()));
    // A closed dataset reads as null, whereas a missing dataset raises.
    if (!m_dataSet->Active())
        return nullValue();
    return m_dataSet->fieldValue(*this);
}

Variant TField::Value() const
{
    const Variant& raw = RawValue();
    // Empty becomes Null here, and readValue overrides see only real values.
    if (raw.IsEmptyOrNull())
        return Variant::Null();
    return readValue(raw);
}

void TField::SetValue(const Variant& value)
{
    if (!m_dataSet)
        throw EDatabaseError(QStringLiteral("Field '%1' has no dataset").arg(DisplayName()));
    // Null skips Coerce, so overrides need not handle it. Conversion happens before the dataset is
    // touched, so a value that cannot be converted leaves the row as it was.
    Variant v = value.IsEmptyOrNull() ? Variant::Null() : Coerce(value);
    m_dataSet->setFieldValue(*this, v);
}

bool TField::IsNull() const
{
    return RawValue().IsEmptyOrNull();
}

// The base accepts any value unchanged; a subclass overrides this to convert or reject.
Variant TField::Coerce(const Variant& value) const
{
    return value;
}

void TField::accessError(const QString& typeName) const
{
    throw EDatabaseError(QStringLiteral("Field '%1' cannot be accessed as type %2")
                             .arg(DisplayName(), typeName));
}

QString TField::AsString() const
{
    const Variant& raw = RawValue();
    return raw.IsEmptyOrNull() ? QString() : raw.ToString();
}

void TField::SetAsString(const QString& value) { SetValue(Variant(value)); }

int TField::AsInteger() const
{
    const Variant& raw = RawValue();
    return raw.IsEmptyOrNull() ? 0 : raw.ToInt();
}

void TField::SetAsInteger(int value) { SetValue(Variant(value)); }

qint64 TField::AsLargeInt() const
{
    const Variant& raw = RawValue();
    return raw.IsEmptyOrNull() ? 0 : raw.ToInt64();
}

void TField::SetAsLargeInt(qint64 value) { SetValue(Variant(static_cast<long long>(value))); }

double TField::AsFloat() const
{
    const Variant& raw = RawValue();
    return raw.IsEmptyOrNull() ? 0.0 : raw.ToDouble();
}

void TField::SetAsFloat(double value) { SetValue(Variant(value)); }

Currency TField::AsCurrency() const
{
    const Variant& raw = RawValue();
    return raw.IsEmptyOrNull() ? Currency() : raw.ToCurrency();
}

void TField::SetAsCurrency(Currency value) { SetValue(Variant(value)); }

TDateTime TField::AsDateTime() const
{
    const Variant& raw = RawValue();
    return raw.IsEmptyOrNull() ? 0.0 : raw.ToDate();
}

void TField::SetAsDateTime(TDateTime value) { SetValue(Variant::FromDate(value)); }

bool TField::AsBoolean() const
{
    const Variant& raw = RawValue();
    return raw.IsEmptyOrNull() ? false : raw.ToBool();
}

void TField::SetAsBoolean(bool value) { SetValue(Variant(value)); }

QByteArray TField::AsBytes() const
{
    const Variant& raw = RawValue();
    if (raw.IsEmptyOrNull())
        return {};
    // Binary values come back as stored. Anything else becomes the UTF-8 bytes of its text, so an
    // integer 12 gives two bytes.
    if (raw.IsArray())
        return raw.ToBytes();
    return raw.ToString().toUtf8();
}

void TField::SetAsBytes(const QByteArray& value) { SetValue(Variant::FromBytes(value)); }

QString TField::GetText(bool) const
{
    return AsString();
}

QString TField::DisplayText() const
{
    QString text = GetText(true);
    // The handler receives the field's own text as its starting point and may replace it. The cast
    // is needed because the event takes a non-const field.
    if (OnGetText)
        OnGetText(const_cast<TField*>(this), text, true);
    return text;
}

QString TField::Text() const
{
    QString text = GetText(false);
    if (OnGetText)
        OnGetText(const_cast<TField*>(this), text, false);
    return text;
}

void TField::SetText(const QString& text)
{
    // A handler replaces the default store entirely: unless it assigns a value itself, nothing is
    // written.
    if (OnSetText)
        OnSetText(this, text);
    else
        SetAsString(text);
}
