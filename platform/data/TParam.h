#pragma once
// One parameter of a statement: name, declared type, kind and value. A value never assigned is
// Empty, a database null is Null; IsNull is true for both. The typed setters also set the
// declared type, as the platform's do.
#include "data/DataTypes.h"
#include "rtl/Types.h"
#include "rtl/Variant.h"

#include <QString>

class TParam {
public:
    TParam() = default;
    TParam(QString name, TFieldType type = ftUnknown, TParamType kind = ptInput)
        : m_name(std::move(name)), m_dataType(type), m_paramType(kind) {}

    const QString& Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    TFieldType DataType() const { return m_dataType; }
    void SetDataType(TFieldType type) { m_dataType = type; }
    TParamType ParamType() const { return m_paramType; }
    void SetParamType(TParamType kind) { m_paramType = kind; }

    const Variant& Value() const { return m_value; }
    // Keeps the declared type; an ftUnknown parameter takes the value's type.
    void SetValue(const Variant& value);
    bool IsNull() const { return m_value.IsEmptyOrNull(); }
    bool Bound() const { return !m_value.IsEmpty(); }
    void Clear() { m_value = Variant(); }

    // The low 16 bits of value, as a signed number (70000 gives 4464).
    void SetAsSmallInt(int value);
    void SetAsInteger(int value);
    void SetAsWord(int value);
    void SetAsLargeInt(qint64 value);
    void SetAsFloat(double value);
    void SetAsCurrency(double value);
    void SetAsString(const QString& value);
    void SetAsDate(TDateTime value);
    void SetAsDateTime(TDateTime value);
    void SetAsBoolean(bool value);
    void SetAsBlob(const QByteArray& value);

    // Null reads as 0 / "" / false.
    int AsSmallInt() const { return AsInteger(); }
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    QString AsString() const;
    TDateTime AsDate() const { return AsDateTime(); }
    TDateTime AsDateTime() const;
    bool AsBoolean() const;

    // Copies type, kind and value (not the name).
    void Assign(const TParam& other);

private:
    QString m_name;
    TFieldType m_dataType = ftUnknown;
    TParamType m_paramType = ptUnknown;
    Variant m_value;
};
