#pragma once
// The platform's tagged value: a 16-bit type code and a payload. Variant arrays carry the
// arguments of every application-server call; byte arrays carry blobs.
#include "rtl/Types.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <memory>
#include <variant>
#include <vector>

enum VarTypeCode : quint16 {
    varEmpty = 0x0000,
    varNull = 0x0001,
    varSmallint = 0x0002,
    varInteger = 0x0003,
    varSingle = 0x0004,
    varDouble = 0x0005,
    varCurrency = 0x0006,
    varDate = 0x0007,
    varOleStr = 0x0008,
    varDispatch = 0x0009,
    varError = 0x000A,
    varBoolean = 0x000B,
    varVariant = 0x000C,
    varUnknown = 0x000D,
    varShortInt = 0x0010,
    varByte = 0x0011,
    varWord = 0x0012,
    varLongWord = 0x0013,
    varInt64 = 0x0014,
    varUInt64 = 0x0015,
    varString = 0x0100,
    varUString = 0x0102,
    varTypeMask = 0x0FFF,
    varArray = 0x2000,
    varByRef = 0x4000,
};

class Variant {
public:
    Variant() = default;  // Empty: never assigned
    Variant(bool v);
    Variant(qint8 v);
    Variant(quint8 v);
    Variant(qint16 v);
    Variant(quint16 v);
    Variant(int v);
    Variant(unsigned v);
    Variant(long v);
    Variant(long long v);
    Variant(unsigned long v);
    Variant(unsigned long long v);
    Variant(float v);
    Variant(double v);
    Variant(Currency v);
    Variant(const QString& v);
    Variant(const char* v);

    static Variant Null();
    static Variant FromDate(TDateTime v);
    static Variant FromBytes(const QByteArray& bytes);   // varArray | varByte
    // VarArrayCreate: elements low..high of the given element type, each Empty (or 0 bytes).
    static Variant CreateArray(int low, int high, quint16 elementType = varVariant);
    // VarArrayOf: a zero-based array of variants.
    static Variant ArrayOf(std::initializer_list<Variant> items);
    static Variant ArrayOf(const std::vector<Variant>& items);
    // A by-reference view of target; reads and writes go to target, which must outlive it.
    static Variant ByRef(Variant* target);

    // The full type code, flags included.
    quint16 VarType() const;
    quint16 BaseType() const { return VarType() & varTypeMask; }
    bool IsEmpty() const { return BaseType() == varEmpty && !IsArray(); }
    bool IsNull() const { return BaseType() == varNull; }
    bool IsEmptyOrNull() const { return IsEmpty() || IsNull(); }
    bool IsArray() const { return (VarType() & varArray) != 0; }
    bool IsNumeric() const;
    bool IsString() const;
    bool IsOrdinal() const;

    // Arrays: bounds of the single dimension; an empty array has bounds 0 to -1.
    int LowBound() const;
    int HighBound() const;
    int Count() const { return HighBound() - LowBound() + 1; }
    const Variant& operator[](int index) const;
    Variant& operator[](int index);
    void Redim(int high);
    QByteArray ToBytes() const;

    // Conversions with the platform's rules; a value that cannot convert raises
    // EVariantTypeCastError "Could not convert variant of type (X) into type (Y)".
    int ToInt() const;
    qint64 ToInt64() const;
    double ToDouble() const;
    long double ToExtended() const;
    Currency ToCurrency() const;
    QString ToString() const;
    bool ToBool() const;
    TDateTime ToDate() const;
    // VarAsType: the value converted to the given base type.
    Variant AsType(quint16 type) const;

    // Numbers compare by value across widths; texts exactly; Null equals Null.
    bool operator==(const Variant& other) const;
    bool operator!=(const Variant& other) const { return !(*this == other); }

    // The platform's type names: "Smallint", "UnicodeString", "Array Variant" ...
    static QString TypeName(quint16 type);

private:
    struct ArrayData;
    using Storage = std::variant<std::monostate, qint64, quint64, double, bool, QString, Currency,
                                 std::shared_ptr<ArrayData>, Variant*>;

    const Variant& target() const;
    Variant& target();
    [[noreturn]] void castError(quint16 to) const;
    [[noreturn]] void overflowError(quint16 to) const;
    ArrayData& arrayForWrite();
    const ArrayData& arrayForRead() const;

    quint16 m_type = varEmpty;
    Storage m_value;
};

// Free-function spellings of the platform's.
inline Variant VarArrayOf(std::initializer_list<Variant> items) { return Variant::ArrayOf(items); }
inline Variant VarArrayCreate(int low, int high, quint16 type) { return Variant::CreateArray(low, high, type); }
inline bool VarIsNull(const Variant& v) { return v.IsNull(); }
inline bool VarIsEmpty(const Variant& v) { return v.IsEmpty(); }
inline bool VarIsArray(const Variant& v) { return v.IsArray(); }
inline quint16 VarType(const Variant& v) { return v.VarType(); }
int VarArrayLowBound(const Variant& v, int dim);
int VarArrayHighBound(const Variant& v, int dim);
QString VarToStr(const Variant& v);   // Null gives ""
