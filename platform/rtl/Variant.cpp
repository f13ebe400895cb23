/*
 * Holds one value as a type code and a payload, and converts, indexes and compares it. The code
 * decides which alternative of m_value is live: quint64 for UInt64, qint64 for the other integers,
 * double for Single, Double and Date, QString for the three text codes. Work on a by-reference
 * Variant is passed on through target(). Copies of an array share one ArrayData until
 * arrayForWrite separates them. Numeric conversions rest on ToInt64 and ToExtended, which AsType
 * and equality use in turn.
 */
#include "rtl/Variant.h"

#include "rtl/DateTime.h"
#include "rtl/Exception.h"
#include "rtl/SysUtils.h"

#include <cmath>
#include <limits>

// Storage of a one-dimensional array, held by shared_ptr so that copies of a Variant can share it.
// The container in use holds high - low + 1 elements, so the starting bounds 0 and -1 mean an
// empty array.
struct Variant::ArrayData {
    int low = 0;
    int high = -1;
    quint16 elementType = varVariant;
    std::vector<Variant> items;  // unused for byte arrays
    QByteArray bytes;            // byte arrays only
    mutable Variant scratch;     // element view of a byte array
};

namespace {

// UInt64 counts as an integer here but its payload is quint64, so callers must deal with it before
// they take std::get<qint64>.
bool isIntegerType(quint16 t)
{
    switch (t) {
    case varSmallint: case varInteger: case varShortInt: case varByte:
    case varWord: case varLongWord: case varInt64: case varUInt64:
        return true;
    default:
        return false;
    }
}

bool isFloatType(quint16 t)
{
    return t == varSingle || t == varDouble || t == varCurrency || t == varDate;
}

bool isStringType(quint16 t)
{
    return t == varOleStr || t == varString || t == varUString;
}

// The platform rounds half to even when a floating value becomes an integer.
long double roundBankers(long double v)
{
    // nearbyintl follows the current rounding mode, which is half to even by default: 2.5 gives 2
    // and 3.5 gives 4.
    return std::nearbyintl(v);
}

// Wraps v to the width of the type by keeping its low bits, with no range check: 300 becomes 44 as
// a varByte and 40000 becomes -25536 as a varSmallint. Codes without a case return v unchanged.
qint64 normalise(quint16 type, qint64 v)
{
    switch (type) {
    case varSmallint: return qint16(v);
    case varInteger: return qint32(v);
    case varShortInt: return qint8(v);
    case varByte: return quint8(v);
    case varWord: return quint16(v);
    case varLongWord: return quint32(v);
    default: return v;
    }
}

} // namespace

// The casts in these constructors pick the alternative of m_value that belongs to the type code;
// std::get elsewhere throws when the two disagree.
Variant::Variant(bool v) : m_type(varBoolean), m_value(v) {}
Variant::Variant(qint8 v) : m_type(varShortInt), m_value(qint64(v)) {}
Variant::Variant(quint8 v) : m_type(varByte), m_value(qint64(v)) {}
Variant::Variant(qint16 v) : m_type(varSmallint), m_value(qint64(v)) {}
Variant::Variant(quint16 v) : m_type(varWord), m_value(qint64(v)) {}
Variant::Variant(int v) : m_type(varInteger), m_value(qint64(v)) {}
Variant::Variant(unsigned v) : m_type(varLongWord), m_value(qint64(v)) {}
Variant::Variant(long v) : m_type(varInt64), m_value(qint64(v)) {}
Variant::Variant(long long v) : m_type(varInt64), m_value(qint64(v)) {}
Variant::Variant(unsigned long v) : m_type(varUInt64), m_value(quint64(v)) {}
Variant::Variant(unsigned long long v) : m_type(varUInt64), m_value(quint64(v)) {}
Variant::Variant(float v) : m_type(varSingle), m_value(double(v)) {}
Variant::Variant(double v) : m_type(varDouble), m_value(v) {}
Variant::Variant(Currency v) : m_type(varCurrency), m_value(v) {}
Variant::Variant(const QString& v) : m_type(varUString), m_value(v) {}
Variant::Variant(const char* v) : m_type(varUString), m_value(QString::fromUtf8(v)) {}

Variant Variant::Null()
{
    Variant v;
    v.m_type = varNull;
    return v;
}

Variant Variant::FromDate(TDateTime d)
{
    // Built as a Double, then relabelled: a date shares the double payload, and the code alone
    // makes ToString write it as a date.
    Variant v{double(d)};
    v.m_type = varDate;
    return v;
}

Variant Variant::FromBytes(const QByteArray& bytes)
{
    auto data = std::make_shared<ArrayData>();
    data->elementType = varByte;
    data->low = 0;
    data->high = int(bytes.size()) - 1;
    data->bytes = bytes;
    Variant v;
    v.m_type = varArray | varByte;
    v.m_value = data;
    return v;
}

Variant Variant::CreateArray(int low, int high, quint16 elementType)
{
    // high = low - 1 is the empty array and is allowed; anything lower would make the size
    // negative. With low 5, high 4 gives 0 elements and high 3 raises.
    if (high < low - 1)
        throw EVariantArrayCreateError(QStringLiteral("Error creating variant or safe array"));
    auto data = std::make_shared<ArrayData>();
    data->low = low;
    data->high = high;
    // Flags in the argument are dropped, leaving the base code. It decides how the data is stored;
    // values later put into items are not converted to it.
    data->elementType = elementType & varTypeMask;
    if (data->elementType == varByte)
        data->bytes = QByteArray(high - low + 1, '\0');
    else
        data->items.resize(size_t(high - low + 1));
    Variant v;
    v.m_type = varArray | data->elementType;
    v.m_value = data;
    return v;
}

Variant Variant::ArrayOf(std::initializer_list<Variant> items)
{
    return ArrayOf(std::vector<Variant>(items));
}

Variant Variant::ArrayOf(const std::vector<Variant>& items)
{
    Variant v = CreateArray(0, int(items.size()) - 1, varVariant);
    std::get<std::shared_ptr<ArrayData>>(v.m_value)->items = items;
    return v;
}

Variant Variant::ByRef(Variant* target)
{
    Variant v;
    v.m_type = varByRef | varVariant;
    v.m_value = target;
    return v;
}

const Variant& Variant::target() const
{
    if (m_type & varByRef)
        return std::get<Variant*>(m_value)->target();
    return *this;
}

Variant& Variant::target()
{
    if (m_type & varByRef)
        return std::get<Variant*>(m_value)->target();
    return *this;
}

quint16 Variant::VarType() const
{
    // The stored varVariant code gives way to the target's: a reference to an Integer reports
    // varByRef | varInteger, and BaseType() gives varInteger.
    if (m_type & varByRef)
        return target().m_type | varByRef;
    return m_type;
}

bool Variant::IsNumeric() const
{
    const quint16 t = BaseType();
    return !IsArray() && (isIntegerType(t) || t == varSingle || t == varDouble || t == varCurrency);
}

bool Variant::IsString() const { return !IsArray() && isStringType(BaseType()); }
bool Variant::IsOrdinal() const { return !IsArray() && (isIntegerType(BaseType()) || BaseType() == varBoolean); }

const Variant::ArrayData& Variant::arrayForRead() const
{
    const Variant& t = target();
    if (!(t.m_type & varArray))
        throw EVariantError(QStringLiteral("Variant is not an array"));
    return *std::get<std::shared_ptr<ArrayData>>(t.m_value);
}

Variant::ArrayData& Variant::arrayForWrite()
{
    Variant& t = target();
    if (!(t.m_type & varArray))
        throw EVariantError(QStringLiteral("Variant is not an array"));
    auto& ptr = std::get<std::shared_ptr<ArrayData>>(t.m_value);
    // Nested arrays are copied by pointer only and separate in turn when they are written. When
    // this Variant is a reference, the target's own pointer is replaced, so the write shows there.
    if (ptr.use_count() > 1)  // arrays have value semantics: copy on first write
        ptr = std::make_shared<ArrayData>(*ptr);
    return *ptr;
}

int Variant::LowBound() const { return arrayForRead().low; }
int Variant::HighBound() const { return arrayForRead().high; }

const Variant& Variant::operator[](int index) const
{
    const ArrayData& a = arrayForRead();
    if (index < a.low || index > a.high)
        throw EVariantBadIndexError(QStringLiteral("Variant or safe array index out of bounds"));
    if (a.elementType == varByte) {
        // The returned reference holds this element only until the next byte is read from the same
        // storage, which copies of the array may share; take the value before reading another.
        a.scratch = quint8(a.bytes[index - a.low]);
        return a.scratch;
    }
    return a.items[size_t(index - a.low)];
}

// A Variant that is not const picks this overload even for a read, which separates shared storage
// and raises for byte arrays; read through a const Variant to avoid both.
Variant& Variant::operator[](int index)
{
    ArrayData& a = arrayForWrite();
    if (index < a.low || index > a.high)
        throw EVariantBadIndexError(QStringLiteral("Variant or safe array index out of bounds"));
    if (a.elementType == varByte)
        throw EVariantError(QStringLiteral("Byte array elements are read-only through a variant"));
    return a.items[size_t(index - a.low)];
}

// Only the upper bound moves. Elements up to the new bound keep their values, and added Variant
// elements start Empty: bounds 0 to 2 with high 4 become five elements.
void Variant::Redim(int high)
{
    ArrayData& a = arrayForWrite();
    if (high < a.low - 1)
        throw EVariantArrayCreateError(QStringLiteral("Error creating variant or safe array"));
    a.high = high;
    if (a.elementType == varByte)
        a.bytes.resize(high - a.low + 1);
    else
        a.items.resize(size_t(high - a.low + 1));
}

QByteArray Variant::ToBytes() const
{
    const Variant& t = target();
    if (t.IsNull() || t.IsEmpty())
        return {};
    if (t.IsArray()) {
        const ArrayData& a = arrayForRead();
        if (a.elementType == varByte)
            return a.bytes;
        QByteArray out;
        // Each element is converted by ToInt and cut to its low 8 bits, so 321 is stored as 65; a
        // Null element raises.
        for (const Variant& item : a.items)
            out.append(char(item.ToInt()));
        return out;
    }
    if (t.IsString())
        return std::get<QString>(t.m_value).toUtf8();
    castError(varArray | varByte);
}

QString Variant::TypeName(quint16 type)
{
    QString base;
    switch (type & varTypeMask) {
    case varEmpty: base = QStringLiteral("Empty"); break;
    case varNull: base = QStringLiteral("Null"); break;
    case varSmallint: base = QStringLiteral("Smallint"); break;
    case varInteger: base = QStringLiteral("Integer"); break;
    case varSingle: base = QStringLiteral("Single"); break;
    case varDouble: base = QStringLiteral("Double"); break;
    case varCurrency: base = QStringLiteral("Currency"); break;
    case varDate: base = QStringLiteral("Date"); break;
    case varOleStr: base = QStringLiteral("OleStr"); break;
    case varDispatch: base = QStringLiteral("Dispatch"); break;
    case varError: base = QStringLiteral("Error"); break;
    case varBoolean: base = QStringLiteral("Boolean"); break;
    case varVariant: base = QStringLiteral("Variant"); break;
    case varUnknown: base = QStringLiteral("Unknown"); break;
    case varShortInt: base = QStringLiteral("ShortInt"); break;
    case varByte: base = QStringLiteral("Byte"); break;
    case varWord: base = QStringLiteral("Word"); break;
    case varLongWord: base = QStringLiteral("LongWord"); break;
    case varInt64: base = QStringLiteral("Int64"); break;
    case varUInt64: base = QStringLiteral("UInt64"); break;
    case varString: base = QStringLiteral("String"); break;
    case varUString: base = QStringLiteral("UnicodeString"); break;
    default: base = QStringLiteral("$%1").arg(type & varTypeMask, 4, 16, QLatin1Char('0')).toUpper(); break;
    }
    if (type & varArray)
        base = QStringLiteral("Array ") + base;
    if (type & varByRef)
        base = QStringLiteral("Ref ") + base;
    return base;
}

void Variant::castError(quint16 to) const
{
    // VarType() adds varByRef for a reference; it is masked out so that the message names the type
    // of the value itself.
    throw EVariantTypeCastError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                                    .arg(TypeName(VarType() & ~varByRef), TypeName(to)));
}

void Variant::overflowError(quint16 to) const
{
    throw EVariantError(QStringLiteral("Overflow while converting variant of type (%1) into type (%2)")
                            .arg(TypeName(VarType() & ~varByRef), TypeName(to)));
}

qint64 Variant::ToInt64() const
{
    const Variant& t = target();
    if (t.IsArray())
        castError(varInt64);
    const quint16 type = t.m_type;
    if (type == varEmpty)
        return 0;
    if (type == varBoolean)
        return std::get<bool>(t.m_value) ? -1 : 0;
    // Tested before isIntegerType, which also accepts UInt64: std::get<qint64> would throw on its
    // quint64 payload.
    if (type == varUInt64) {
        const quint64 u = std::get<quint64>(t.m_value);
        if (u > quint64(std::numeric_limits<qint64>::max()))
            overflowError(varInt64);
        return qint64(u);
    }
    if (isIntegerType(type))
        return std::get<qint64>(t.m_value);
    if (isFloatType(type) || isStringType(type)) {
        long double v = 0;
        if (isStringType(type)) {
            const QString& s = std::get<QString>(t.m_value);
            qint64 i = 0;
            // The integer reading comes first, so that long digit strings do not pass through a
            // floating value. A text that reads as 2.5 falls to the second attempt and gives 2.
            if (TryStrToInt64(s, i))
                return i;
            if (!TryStrToFloat(s, v))
                castError(varInt64);
        } else {
            v = t.ToExtended();
        }
        v = roundBankers(v);
        if (v > (long double)std::numeric_limits<qint64>::max() || v < (long double)std::numeric_limits<qint64>::min())
            overflowError(varInt64);
        return qint64(v);
    }
    castError(varInt64);
}

int Variant::ToInt() const
{
    const Variant& t = target();
    if (t.IsArray() || t.m_type == varNull)
        castError(varInteger);
    try {
        const qint64 v = t.ToInt64();
        // A LongWord of 4294967295 gives -1 here, while a Double or text of that value goes on to
        // the range check and raises.
        if (t.m_type == varLongWord || t.m_type == varUInt64 || t.m_type == varInt64) {
            // The platform wraps unsigned and 64-bit integers into 32 bits without complaint.
            return qint32(v);
        }
        if (v > std::numeric_limits<qint32>::max() || v < std::numeric_limits<qint32>::min())
            overflowError(varInteger);
        return int(v);
    } catch (const EVariantTypeCastError&) {
        // Raised again so that the message names Integer, not the Int64 that ToInt64 reports.
        castError(varInteger);
    }
}

long double Variant::ToExtended() const
{
    const Variant& t = target();
    if (t.IsArray())
        castError(varDouble);
    switch (t.m_type) {
    case varEmpty: return 0;
    case varBoolean: return std::get<bool>(t.m_value) ? -1 : 0;
    case varSingle: case varDouble: case varDate: return std::get<double>(t.m_value);
    case varCurrency: return (long double)std::get<Currency>(t.m_value).raw / 10000.0L;
    case varUInt64: return (long double)std::get<quint64>(t.m_value);
    default: break;
    }
    if (isIntegerType(t.m_type))
        return (long double)std::get<qint64>(t.m_value);
    if (isStringType(t.m_type)) {
        long double v = 0;
        const QString& s = std::get<QString>(t.m_value);
        if (TryStrToFloat(s, v))
            return v;
        // A text that is no number may still be a date, whose day count is returned. ToInt64 makes
        // no such attempt, so the same text raises there.
        TDateTime d = 0;
        if (TryStrToDateTime(s, d))
            return d;
        castError(varDouble);
    }
    castError(varDouble);
}

double Variant::ToDouble() const
{
    return double(ToExtended());
}

Currency Variant::ToCurrency() const
{
    const Variant& t = target();
    // Returned as it is, since a trip through double could lose digits of a large raw value.
    if (t.m_type == varCurrency)
        return std::get<Currency>(t.m_value);
    if (t.m_type == varNull)
        castError(varCurrency);
    return Currency::fromDouble(t.ToDouble());
}

TDateTime Variant::ToDate() const
{
    const Variant& t = target();
    if (t.IsArray() || t.m_type == varNull)
        castError(varDate);
    if (isStringType(t.m_type)) {
        TDateTime d = 0;
        if (TryStrToDateTime(std::get<QString>(t.m_value), d))
            return d;
        castError(varDate);
    }
    // A number is taken as the day count itself: 2.5 is noon on 1 January 1900.
    return t.ToDouble();
}

bool Variant::ToBool() const
{
    const Variant& t = target();
    if (t.IsArray() || t.m_type == varNull)
        castError(varBoolean);
    if (t.m_type == varBoolean)
        return std::get<bool>(t.m_value);
    if (isStringType(t.m_type)) {
        const QString s = Trim(std::get<QString>(t.m_value));
        if (SameText(s, QStringLiteral("True")))
            return true;
        if (SameText(s, QStringLiteral("False")))
            return false;
        // The words are tried first, then numbers, so "0" is false and "-3" is true; other text
        // raises.
        long double v = 0;
        if (TryStrToFloat(s, v))
            return v != 0;
        castError(varBoolean);
    }
    return t.ToExtended() != 0;
}

QString Variant::ToString() const
{
    const Variant& t = target();
    if (t.IsArray() || t.m_type == varNull)
        castError(varUString);
    switch (t.m_type) {
    case varEmpty: return QString();
    case varBoolean: return std::get<bool>(t.m_value) ? QStringLiteral("True") : QStringLiteral("False");
    case varSingle: return FloatToStr((long double)float(std::get<double>(t.m_value)));
    case varDouble: return FloatToStr((long double)std::get<double>(t.m_value));
    case varCurrency: return FloatToStr((long double)std::get<Currency>(t.m_value).raw / 10000.0L);
    case varDate: return DateTimeToStr(std::get<double>(t.m_value));
    case varUInt64: return QString::number(std::get<quint64>(t.m_value));
    default: break;
    }
    if (isIntegerType(t.m_type))
        return QString::number(std::get<qint64>(t.m_value));
    if (isStringType(t.m_type))
        return std::get<QString>(t.m_value);
    castError(varUString);
}

// Converts through the To methods, then stores the result under the requested code. Narrow
// integers wrap in normalise, so a Double of 300 becomes 44 as varByte, while varInteger uses
// ToInt, which raises for a Double of 3e9. Null raises unless varEmpty, varNull or varVariant is
// asked for.
Variant Variant::AsType(quint16 type) const
{
    const quint16 base = type & varTypeMask;
    switch (base) {
    case varEmpty: return Variant();
    case varNull: return Null();
    case varSmallint: {
        Variant v(qint16(0));
        v.m_value = normalise(varSmallint, ToInt64());
        return v;
    }
    case varInteger: return Variant(ToInt());
    case varShortInt: case varByte: case varWord: case varLongWord: case varInt64: {
        Variant v;
        v.m_type = base;
        v.m_value = normalise(base, ToInt64());
        return v;
    }
    case varUInt64: return Variant((unsigned long long)ToInt64());
    case varSingle: return Variant(float(ToDouble()));
    case varDouble: return Variant(ToDouble());
    case varCurrency: return Variant(ToCurrency());
    case varDate: return FromDate(ToDate());
    case varBoolean: return Variant(ToBool());
    case varOleStr: case varString: case varUString: {
        Variant v(ToString());
        v.m_type = base;
        return v;
    }
    case varVariant: return target();
    default: castError(type);
    }
}

bool Variant::operator==(const Variant& o) const
{
    const Variant& a = target();
    const Variant& b = o.target();
    const quint16 ta = a.m_type, tb = b.m_type;
    if ((ta & varArray) || (tb & varArray)) {
        if (!((ta & varArray) && (tb & varArray)))
            return false;
        const ArrayData& x = a.arrayForRead();
        const ArrayData& y = b.arrayForRead();
        if (x.low != y.low || x.high != y.high)
            return false;
        // a and b are const, so the reading operator[] is used and byte arrays work too. Elements
        // that are arrays compare by recursion.
        for (int i = x.low; i <= x.high; ++i)
            if (!(a[i] == b[i]))
                return false;
        return true;
    }
    // Empty and Null equal only their own kind. Without this test Empty would convert to 0 and
    // equal a 0, and Null would raise.
    if (ta == varEmpty || tb == varEmpty || ta == varNull || tb == varNull)
        return ta == tb;
    if (isStringType(ta) && isStringType(tb))
        return std::get<QString>(a.m_value) == std::get<QString>(b.m_value);
    const bool numA = isIntegerType(ta) || isFloatType(ta) || ta == varBoolean;
    const bool numB = isIntegerType(tb) || isFloatType(tb) || tb == varBoolean;
    if (numA && numB) {
        // Two integers are compared exactly as integers. When just one side is UInt64, neither
        // 64-bit type holds both ranges, so the pair falls through to the Extended comparison: -1
        // and 18446744073709551615 stay different.
        if (ta == varUInt64 || tb == varUInt64 || (isIntegerType(ta) && isIntegerType(tb))) {
            if (ta == varUInt64 && tb == varUInt64)
                return std::get<quint64>(a.m_value) == std::get<quint64>(b.m_value);
            if (ta != varUInt64 && tb != varUInt64)
                return a.ToInt64() == b.ToInt64();
        }
        // True counts as -1 here, so it equals -1 and not 1.
        return a.ToExtended() == b.ToExtended();
    }
    // A text against a number compares as numbers when the text is one, as texts otherwise.
    if (isStringType(ta) != isStringType(tb)) {
        long double x = 0, y = 0;
        const Variant& s = isStringType(ta) ? a : b;
        const Variant& n = isStringType(ta) ? b : a;
        if (TryStrToFloat(std::get<QString>(s.m_value), x)) {
            y = n.ToExtended();
            return x == y;
        }
        // ToString writes a Boolean as True or False, so the text must match in case as well,
        // unlike in ToBool.
        return std::get<QString>(s.m_value) == n.ToString();
    }
    return false;
}

// The dimension argument is not looked at, since an array here has just one dimension.
int VarArrayLowBound(const Variant& v, int) { return v.LowBound(); }
int VarArrayHighBound(const Variant& v, int) { return v.HighBound(); }

QString VarToStr(const Variant& v)
{
    // The test is needed because ToString raises for Null; an array still raises.
    return v.IsNull() ? QString() : v.ToString();
}
