/*
 * Stores a statement parameter's value together with its declared type. SetValue infers the type
 * only while none is declared, whereas the typed setters overwrite type and value together. The
 * readers check for null first and then convert whatever is stored, regardless of the declared
 * type.
 */
#include "data/TParam.h"

namespace {
// Picks a field type wide enough for the value: an unsigned 32-bit 3000000000 does not fit
// ftInteger, so varLongWord maps to ftLargeint. Null and unlisted types give ftUnknown, leaving
// the type open for a later SetValue.
TFieldType typeOfValue(const Variant& v)
{
    // Only byte arrays count as binary data; other arrays have no matching field type.
    if (v.IsArray())
        return v.BaseType() == varByte ? ftBlob : ftUnknown;
    switch (v.BaseType()) {
    case varSmallint: case varShortInt: case varByte: return ftSmallint;
    case varInteger: case varWord: return ftInteger;
    case varLongWord: case varInt64: case varUInt64: return ftLargeint;
    case varSingle: case varDouble: return ftFloat;
    case varCurrency: return ftCurrency;
    case varDate: return ftDateTime;
    case varBoolean: return ftBoolean;
    case varOleStr: case varString: case varUString: return ftString;
    default: return ftUnknown;
    }
}
}  // namespace

void TParam::SetValue(const Variant& value)
{
    if (m_dataType == ftUnknown)
        m_dataType = typeOfValue(value);
    // Stored without conversion: text given to an ftInteger parameter stays text until a reader
    // converts it.
    m_value = value;
}

void TParam::SetAsSmallInt(int value)
{
    m_dataType = ftSmallint;
    // Keeps the low 16 bits and reads them as signed, so 40000 becomes -25536.
    m_value = Variant(qint16(quint16(unsigned(value) & 0xFFFFu)));
}

void TParam::SetAsInteger(int value)
{
    m_dataType = ftInteger;
    m_value = Variant(value);
}

void TParam::SetAsWord(int value)
{
    m_dataType = ftWord;
    // Wraps instead of raising: 70000 becomes 4464 and -1 becomes 65535.
    m_value = Variant(quint16(unsigned(value) & 0xFFFFu));
}

void TParam::SetAsLargeInt(qint64 value)
{
    m_dataType = ftLargeint;
    m_value = Variant(static_cast<long long>(value));
}

void TParam::SetAsFloat(double value)
{
    m_dataType = ftFloat;
    m_value = Variant(value);
}

void TParam::SetAsCurrency(double value)
{
    m_dataType = ftCurrency;
    m_value = Variant(value);
}

void TParam::SetAsString(const QString& value)
{
    m_dataType = ftString;
    m_value = Variant(value);
}

void TParam::SetAsDate(TDateTime value)
{
    m_dataType = ftDate;
    m_value = Variant::FromDate(value);
}

void TParam::SetAsDateTime(TDateTime value)
{
    m_dataType = ftDateTime;
    m_value = Variant::FromDate(value);
}

void TParam::SetAsBoolean(bool value)
{
    m_dataType = ftBoolean;
    m_value = Variant(value);
}

void TParam::SetAsBlob(const QByteArray& value)
{
    m_dataType = ftBlob;
    m_value = Variant::FromBytes(value);
}

int TParam::AsInteger() const { return IsNull() ? 0 : m_value.ToInt(); }
qint64 TParam::AsLargeInt() const { return IsNull() ? 0 : m_value.ToInt64(); }
double TParam::AsFloat() const { return IsNull() ? 0.0 : m_value.ToDouble(); }
QString TParam::AsString() const { return IsNull() ? QString() : m_value.ToString(); }
TDateTime TParam::AsDateTime() const { return IsNull() ? 0.0 : m_value.ToDate(); }
bool TParam::AsBoolean() const { return IsNull() ? false : m_value.ToBool(); }

void TParam::Assign(const TParam& other)
{
    m_dataType = other.m_dataType;
    m_paramType = other.m_paramType;
    m_value = other.m_value;
}
