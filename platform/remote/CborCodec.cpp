/*
 * Translates variants, provider requests, results and exceptions to CBOR and back, and frames the
 * encoded bytes with a length prefix. FromVariant and ToVariant are the core: requests and rows
 * are built on them, and the two must change together because they share one layout. On the
 * sending side a value becomes CBOR and then goes through EncodeFrame; on the receiving side
 * FrameLength, DecodePayload and a To function undo this. Input of an unexpected shape ends in
 * malformed, which raises ERemoteConnectionError.
 */
#include "remote/CborCodec.h"

#include "remote/RemoteErrors.h"
#include "rtl/Exception.h"

#include <QCborArray>
#include <QCborStreamReader>
#include <QtEndian>
#include <algorithm>
#include <limits>
#include <functional>
#include <map>

namespace cbor {

namespace {

// Being noreturn, it can end a switch branch or a check without a return value after it.
[[noreturn]] void malformed(const QString& what)
{
    throw ERemoteConnectionError(QStringLiteral("Mensaje mal formado del servidor de aplicaciones: %1").arg(what));
}

// Also catches missing entries: a map or array lookup that finds nothing yields Undefined, which
// is not an integer. needText and needArray work the same way.
qint64 needInt(const QCborValue& v, const char* what)
{
    if (!v.isInteger())
        malformed(QString::fromLatin1(what));
    return v.toInteger();
}

QString needText(const QCborValue& v, const char* what)
{
    if (!v.isString())
        malformed(QString::fromLatin1(what));
    return v.toString();
}

// The two-element form [type code, payload] is for types that a bare CBOR value could not tell
// apart, such as Word and Int64.
QCborValue pair(quint16 code, const QCborValue& payload)
{
    return QCborArray{qint64(code), payload};
}

} // namespace

// Common types travel as bare CBOR values, other scalars as a pair and arrays as [varArray |
// element, lower bound, items]. An integer array indexed 1 to 2 holding 7 and 8 becomes [varArray
// | varInteger, 1, [7, 8]].
QCborValue FromVariant(const Variant& value)
{
    // The by-reference flag is dropped, so a reference is sent as the value it refers to.
    const quint16 type = value.VarType() & ~quint16(varByRef);
    if (type & varArray) {
        const quint16 element = type & varTypeMask;
        // A byte array starting at 0 goes as a plain byte string; with another lower bound it
        // needs the three-element form, its bytes still in one string.
        if (element == varByte && value.LowBound() == 0)
            return QCborValue(value.ToBytes());
        QCborArray items;
        if (element == varByte) {
            items.append(value.ToBytes());
        } else {
            for (int i = value.LowBound(); i <= value.HighBound(); ++i)
                items.append(FromVariant(value[i]));
        }
        return QCborArray{qint64(varArray | element), qint64(value.LowBound()), items};
    }
    switch (type) {
    // Empty and Null have separate encodings, so the difference survives the round trip.
    case varEmpty: return QCborValue(QCborSimpleType::Undefined);
    case varNull: return QCborValue(nullptr);
    case varBoolean: return QCborValue(value.ToBool());
    case varInteger: return QCborValue(qint64(value.ToInt()));
    case varDouble: return QCborValue(value.ToDouble());
    case varUString: return QCborValue(value.ToString());
    case varSmallint: case varShortInt: case varByte: case varWord: case varLongWord: case varInt64:
        return pair(type, value.ToInt64());
    case varUInt64: {
        // CBOR integers here are signed 64-bit: the bits travel unchanged. Extended holds
        // every 64-bit unsigned value exactly.
        return pair(type, qint64(quint64(value.ToExtended())));
    }
    // Narrowing to float first sends the Single's own value; a double holds it exactly.
    case varSingle: return pair(type, double(float(value.ToDouble())));
    // The raw integer is sent, which avoids rounding through floating point.
    case varCurrency: return pair(type, value.ToCurrency().raw);
    case varDate: return pair(type, value.ToDate());
    case varOleStr: case varString: return pair(type, value.ToString());
    default:
        throw EVariantError(QStringLiteral("Un valor de tipo %1 no puede enviarse al servidor de aplicaciones")
                                .arg(Variant::TypeName(type)));
    }
}

Variant ToVariant(const QCborValue& v)
{
    switch (v.type()) {
    case QCborValue::Undefined: return Variant();
    case QCborValue::Null: return Variant::Null();
    case QCborValue::False: return Variant(false);
    case QCborValue::True: return Variant(true);
    case QCborValue::Integer: {
        const qint64 i = v.toInteger();
        // FromVariant sends a bare integer for varInteger alone, so a larger one is an error:
        // 3000000000 is rejected bare but accepted as [varInt64, 3000000000].
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            malformed(QStringLiteral("entero fuera de rango"));
        return Variant(int(i));
    }
    case QCborValue::Double: return Variant(v.toDouble());
    case QCborValue::String: return Variant(v.toString());
    case QCborValue::ByteArray: return Variant::FromBytes(v.toByteArray());
    case QCborValue::Array: break;
    default: malformed(QStringLiteral("tipo de valor desconocido"));
    }
    // What remains is a pair or an array variant, both of which begin with a type code.
    const QCborArray a = v.toArray();
    if (a.size() < 2)
        malformed(QStringLiteral("variante incompleta"));
    const qint64 code = needInt(a.at(0), "código de tipo");
    // Checked before the cast, which would otherwise cut the code down to its low 16 bits.
    if (code < 0 || code > 0xFFFF)
        malformed(QStringLiteral("código de tipo"));
    const quint16 type = quint16(code);
    const QCborValue p = a.at(1);
    if (type & varArray) {
        if (a.size() != 3 || !a.at(2).isArray())
            malformed(QStringLiteral("arreglo"));
        const qint64 low = needInt(p, "límite inferior");
        // Half the int range leaves room for the upper bound, low + size - 1, which is computed as
        // an int below.
        if (low < std::numeric_limits<int>::min() / 2 || low > std::numeric_limits<int>::max() / 2)
            malformed(QStringLiteral("límite inferior"));
        const quint16 element = type & varTypeMask;
        if (element == varByte) {
            const QCborArray items = a.at(2).toArray();
            if (items.size() != 1 || !items.at(0).isByteArray())
                malformed(QStringLiteral("arreglo de bytes"));
            const QByteArray bytes = items.at(0).toByteArray();
            if (low == 0)
                return Variant::FromBytes(bytes);
            // A byte array off zero cannot be filled through Variant (its elements are
            // read-only), and one made by CreateArray holds zeros: so does the one landed here.
            if (bytes.count('\0') != bytes.size())
                malformed(QStringLiteral("arreglo de bytes"));
            return Variant::CreateArray(int(low), int(low) + int(bytes.size()) - 1, varByte);
        }
        const QCborArray items = a.at(2).toArray();
        // Low 1 with two items creates bounds 1 to 2. No items gives an upper bound one below the
        // lower, which is the empty array.
        Variant out = Variant::CreateArray(int(low), int(low) + int(items.size()) - 1, element);
        for (qsizetype i = 0; i < items.size(); ++i)
            out[int(low + i)] = ToVariant(items.at(i));
        return out;
    }
    switch (type) {
    case varSmallint: return Variant(qint16(needInt(p, "Smallint")));
    case varShortInt: return Variant(qint8(needInt(p, "ShortInt")));
    case varByte: return Variant(quint8(needInt(p, "Byte")));
    case varWord: return Variant(quint16(needInt(p, "Word")));
    case varLongWord: return Variant(unsigned(needInt(p, "LongWord")));
    case varInt64: return Variant((long long)needInt(p, "Int64"));
    // Undoes the signed transport: the largest UInt64 travels as -1 and comes back as
    // 18446744073709551615.
    case varUInt64: return Variant((unsigned long long)quint64(needInt(p, "UInt64")));
    case varSingle:
        if (!p.isDouble())
            malformed(QStringLiteral("Single"));
        return Variant(float(p.toDouble()));
    case varCurrency: return Variant(Currency{needInt(p, "Currency")});
    case varDate:
        if (!p.isDouble())
            malformed(QStringLiteral("Date"));
        return Variant::FromDate(p.toDouble());
    // AsType restores the string type named by the code; without it the variant would keep the
    // type of a plain text value.
    case varOleStr: case varString: return Variant(needText(p, "texto")).AsType(type);
    default: malformed(QStringLiteral("código de tipo %1").arg(type));
    }
}

namespace {

// The order name, type, value is the one ToRequest reads by position.
QCborArray paramsToCbor(const std::vector<TProviderParam>& params)
{
    QCborArray out;
    for (const TProviderParam& p : params)
        out.append(QCborArray{p.Name, qint64(p.Type), FromVariant(p.Value)});
    return out;
}

// The range is checked before the cast so that no number outside the enumeration's limits becomes
// a TFieldType. Used for both parameters and columns.
TFieldType columnType(const QCborValue& v)
{
    const qint64 t = needInt(v, "tipo de campo");
    if (t < ftUnknown || t > ftSingle)
        malformed(QStringLiteral("tipo de campo %1").arg(t));
    return TFieldType(t);
}

QCborArray needArray(const QCborValue& v, const char* what)
{
    if (!v.isArray())
        malformed(QString::fromLatin1(what));
    return v.toArray();
}

} // namespace

// The keys must match those in ToRequest, which treats a missing one as a malformed message.
QCborMap FromRequest(const TProviderRequest& r)
{
    QCborMap m;
    m.insert(QStringLiteral("provider"), r.ProviderName);
    m.insert(QStringLiteral("command"), r.CommandText);
    m.insert(QStringLiteral("params"), paramsToCbor(r.Params));
    m.insert(QStringLiteral("company"), r.Company);
    m.insert(QStringLiteral("audit"), r.AuditFields);
    return m;
}

TProviderRequest ToRequest(const QCborMap& m)
{
    TProviderRequest r;
    r.ProviderName = needText(m.value(QStringLiteral("provider")), "proveedor");
    r.CommandText = needText(m.value(QStringLiteral("command")), "texto del comando");
    for (const QCborValue& pv : needArray(m.value(QStringLiteral("params")), "parámetros")) {
        const QCborArray p = needArray(pv, "parámetro");
        if (p.size() != 3)
            malformed(QStringLiteral("parámetro"));
        r.Params.push_back(TProviderParam{needText(p.at(0), "nombre de parámetro"), columnType(p.at(1)),
                                          ToVariant(p.at(2))});
    }
    const qint64 company = needInt(m.value(QStringLiteral("company")), "empresa");
    // Company travels as a 64-bit integer and is checked here before being narrowed to int.
    if (company < std::numeric_limits<int>::min() || company > std::numeric_limits<int>::max())
        malformed(QStringLiteral("empresa"));
    r.Company = int(company);
    if (!m.value(QStringLiteral("audit")).isBool())
        malformed(QStringLiteral("campos de auditoría"));
    r.AuditFields = m.value(QStringLiteral("audit")).toBool();
    return r;
}

// Encodes a slice of the rows, cut off at the end: with 10 rows, first 8 and count 5 give rows 8
// and 9. A first beyond the last row gives an empty array.
QCborArray FromRows(const TProviderResult& r, size_t first, size_t count)
{
    QCborArray rows;
    const size_t end = std::min(r.Rows.size(), first + count);
    for (size_t k = first; k < end; ++k) {
        const std::vector<Variant>& row = r.Rows[k];
        // A row of the wrong width is the provider's error, hence EAppServerError here and not the
        // connection error that AppendRows raises on the receiving side.
        if (row.size() != r.Columns.size())
            throw EAppServerError(QStringLiteral("El proveedor devolvió una fila de %1 valores para %2 columnas")
                                      .arg(row.size())
                                      .arg(r.Columns.size()));
        QCborArray values;
        for (const Variant& v : row)
            values.append(FromVariant(v));
        rows.append(values);
    }
    return rows;
}

QCborMap FromResult(const TProviderResult& r)
{
    QCborArray columns;
    for (const TProviderColumn& c : r.Columns)
        columns.append(QCborArray{c.Name, qint64(c.Type), qint64(c.Size), c.Required});
    QCborMap m;
    m.insert(QStringLiteral("columns"), columns);
    m.insert(QStringLiteral("rows"), FromRows(r, 0, r.Rows.size()));
    return m;
}

// Columns are read before rows because AppendRows compares the width of each row with r.Columns.
TProviderResult ToResult(const QCborMap& m)
{
    TProviderResult r;
    for (const QCborValue& cv : needArray(m.value(QStringLiteral("columns")), "columnas")) {
        const QCborArray c = needArray(cv, "columna");
        if (c.size() != 4 || !c.at(3).isBool())
            malformed(QStringLiteral("columna"));
        const qint64 size = needInt(c.at(2), "tamaño de columna");
        if (size < 0 || size > std::numeric_limits<int>::max())
            malformed(QStringLiteral("tamaño de columna"));
        r.Columns.push_back(TProviderColumn{needText(c.at(0), "nombre de columna"), columnType(c.at(1)),
                                            int(size), c.at(3).toBool()});
    }
    AppendRows(needArray(m.value(QStringLiteral("rows")), "filas"), r);
    return r;
}

// Adds to the rows already present, so a result can be filled in several batches once its columns
// are set. If a row fails, those before it stay in r.
void AppendRows(const QCborArray& rows, TProviderResult& r)
{
    r.Rows.reserve(r.Rows.size() + size_t(rows.size()));
    for (const QCborValue& rv : rows) {
        const QCborArray values = needArray(rv, "fila");
        if (size_t(values.size()) != r.Columns.size())
            malformed(QStringLiteral("fila de %1 valores para %2 columnas").arg(values.size()).arg(r.Columns.size()));
        std::vector<Variant> row;
        row.reserve(size_t(values.size()));
        for (const QCborValue& v : values)
            row.push_back(ToVariant(v));
        r.Rows.push_back(std::move(row));
    }
}

QCborMap FromException(const Exception& error)
{
    QCborMap m;
    m.insert(QStringLiteral("class"), error.ClassName());
    m.insert(QStringLiteral("message"), error.Message());
    return m;
}

QCborMap FromException(const std::exception& error)
{
    // An Exception held by a std::exception reference still sends its own class name; other
    // exceptions are sent as "Exception" with their what() text.
    if (const auto* e = dynamic_cast<const Exception*>(&error))
        return FromException(*e);
    QCborMap m;
    m.insert(QStringLiteral("class"), QStringLiteral("Exception"));
    m.insert(QStringLiteral("message"), QString::fromLocal8Bit(error.what()));
    return m;
}

// The counterpart of FromException. It does not return normally: it throws the class named in the
// map, or Exception.
void Raise(const QCborMap& error)
{
    const QString cls = error.value(QStringLiteral("class")).toString();
    const QString msg = error.value(QStringLiteral("message")).toString();
    using Thrower = std::function<void(const QString&)>;
    // C++ cannot throw a class by its name at run time, so the table maps names to functions that
    // throw. A class must be listed here to arrive with its own type.
    static const std::map<QString, Thrower> throwers = {
#define VELMOR_THROWER(Name) {QStringLiteral(#Name), [](const QString& m) { throw Name(m); }}
        VELMOR_THROWER(EAbort), VELMOR_THROWER(EConvertError), VELMOR_THROWER(EVariantError),
        VELMOR_THROWER(EVariantTypeCastError), VELMOR_THROWER(EVariantBadIndexError),
        VELMOR_THROWER(EVariantArrayCreateError), VELMOR_THROWER(EDatabaseError),
        VELMOR_THROWER(EOutOfMemory), VELMOR_THROWER(EListError), VELMOR_THROWER(EStringListError),
        VELMOR_THROWER(EZeroDivide), VELMOR_THROWER(EInvalidOp), VELMOR_THROWER(EOverflow),
        VELMOR_THROWER(EIntOverflow), VELMOR_THROWER(ERangeError), VELMOR_THROWER(EInvalidOperation),
        VELMOR_THROWER(EInOutError), VELMOR_THROWER(EOSError), VELMOR_THROWER(EAppServerError),
        VELMOR_THROWER(ERemoteConnectionError),
#undef VELMOR_THROWER
    };
    const auto it = throwers.find(cls);
    if (it != throwers.end())
        it->second(msg);
    // Reached for names not in the table: EReadError, for example, arrives as a plain Exception
    // with its message kept.
    throw Exception(msg);
}

QByteArray EncodeFrame(const QCborValue& value, qint64 maxFrameSize)
{
    const QByteArray payload = value.toCbor();
    // Checked before the length is narrowed to 32 bits for the header.
    if (payload.size() > maxFrameSize)
        throw ERemoteConnectionError(
            QStringLiteral("El mensaje de %1 bytes excede el límite de %2 bytes de la conexión")
                .arg(payload.size())
                .arg(maxFrameSize));
    QByteArray frame(FrameHeaderSize, Qt::Uninitialized);
    // The prefix is big-endian and counts the payload without the header: 300 bytes are written as
    // 00 00 01 2C.
    qToBigEndian(quint32(payload.size()), frame.data());
    frame.append(payload);
    return frame;
}

// The buffer must already hold the four prefix bytes. Reading them as unsigned into a qint64 keeps
// large lengths positive.
qint64 FrameLength(const QByteArray& buffer)
{
    return qint64(qFromBigEndian<quint32>(buffer.constData()));
}

// Expects the payload without its prefix and accepts exactly one CBOR value.
QCborValue DecodePayload(const QByteArray& payload)
{
    QCborStreamReader reader(payload);
    const QCborValue v = QCborValue::fromCbor(reader);
    if (reader.lastError() != QCborError::NoError)
        malformed(reader.lastError().toString());
    // The reader stops after the first value, so leftover bytes have to be detected by position:
    // 01 02 decodes to 1 at offset 1 of 2 and is rejected.
    if (reader.currentOffset() != payload.size())
        malformed(QStringLiteral("datos sobrantes tras el valor"));
    return v;
}

} // namespace cbor
