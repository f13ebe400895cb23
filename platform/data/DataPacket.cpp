/*
 * Writes field definitions and records as an XML data packet, and reads such a packet back. Both
 * directions share one table of type names, and the functions that turn a value into text and text
 * into a value mirror each other, so a format change must be made on both sides. Writing checks
 * the fields before it produces output, then emits the metadata and one ROW per record, with
 * values as attributes named after the fields. Reading walks the same structure in strict order
 * and fills local containers, handed over only when the whole document has been accepted. Failures
 * of either side are raised as EDatabaseError.
 */
#include "data/DataPacket.h"

#include "rtl/DateTime.h"
#include "rtl/Exception.h"

#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace {
// One row ties a field type to the pair of fieldtype and SUBTYPE that stands for it in the packet.
// Reading matches the pair as a whole, so no two rows may share one.
struct TypeForm {
    TFieldType type;
    const char* fieldType;
    const char* subType;   // nullptr: none
};

// The packet's type names. The first row of a type is the one written.
const TypeForm kForms[] = {
    {ftString, "string", nullptr},
    {ftFixedChar, "string", "FixedChar"},
    {ftGuid, "string", "Guid"},
    {ftWideString, "string.uni", nullptr},
    {ftFixedWideChar, "string.uni", "FixedChar"},
    {ftSmallint, "i2", nullptr},
    {ftInteger, "i4", nullptr},
    {ftAutoInc, "i4", "Autoinc"},
    {ftWord, "ui2", nullptr},
    {ftLargeint, "i8", nullptr},
    {ftShortint, "i1", nullptr},
    {ftByte, "ui1", nullptr},
    {ftLongWord, "ui4", nullptr},
    {ftBoolean, "boolean", nullptr},
    {ftFloat, "r8", nullptr},
    {ftCurrency, "r8", "Money"},
    {ftSingle, "r4", nullptr},
    {ftExtended, "r8", "Extended"},
    {ftBCD, "fixed", nullptr},
    {ftFMTBcd, "fixedFMT", nullptr},
    {ftDate, "date", nullptr},
    {ftTime, "time", nullptr},
    {ftDateTime, "dateTime", nullptr},
    {ftTimeStamp, "SQLdateTime", nullptr},
    {ftBlob, "bin.hex", "Binary"},
    {ftMemo, "bin.hex", "Text"},
    {ftWideMemo, "bin.hex", "WideText"},
    {ftGraphic, "bin.hex", "Graphics"},
    {ftFmtMemo, "bin.hex", "Formatted"},
    {ftBytes, "bytes", nullptr},
    {ftVarBytes, "bytes", "Varying"},
};

// Gives null for a type the packet cannot carry. Write tests this for every field up front and can
// then use the result unchecked.
const TypeForm* formOf(TFieldType type)
{
    for (const TypeForm& f : kForms)
        if (f.type == type)
            return &f;
    return nullptr;
}

// These are the types that get a WIDTH when written. Reading accepts a WIDTH on any type.
bool hasWidth(TFieldType t)
{
    return t == ftString || t == ftFixedChar || t == ftGuid || t == ftWideString || t == ftFixedWideChar ||
           t == ftBytes || t == ftVarBytes || t == ftBCD || t == ftFMTBcd;
}

// For these types WIDTH counts bytes while Size counts two-byte characters: Size 20 is written as
// WIDTH 40 and halved again on reading.
bool isWide(TFieldType t) { return t == ftWideString || t == ftFixedWideChar; }

// Field names become attribute names, so they must be valid there. The test is narrower than XML's
// own rule: "Total Neto" fails on the space, "2da" on its first digit, and a colon is refused, as
// it would be taken for a namespace prefix.
bool isXmlName(const QString& name)
{
    if (name.isEmpty())
        return false;
    auto start = [](QChar c) { return c.isLetter() || c == QLatin1Char('_'); };
    if (!start(name[0]))
        return false;
    for (QChar c : name)
        if (!(start(c) || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.')))
            return false;
    return true;
}

QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// 7 March 2024 gives "20240307". The zero padding matters: readDate cuts the parts out by position
// and insists on eight characters.
QString dateText(TDateTime d)
{
    int y, m, day;
    DecodeDate(d, y, m, day);
    return QStringLiteral("%1%2%3").arg(y, 4, 10, QLatin1Char('0')).arg(two(m), two(day));
}

// The milliseconds follow the seconds without a separator: 9:05:03 and 40 ms gives "09:05:03040",
// and readTime takes everything from the ninth character as milliseconds.
QString timeText(TDateTime d)
{
    int h, n, s, ms;
    DecodeTime(d, h, n, s, ms);
    return QStringLiteral("%1:%2:%3%4").arg(two(h), two(n), two(s)).arg(ms, 3, 10, QLatin1Char('0'));
}

// The counterpart of readValue. The caller leaves out null values, so they need no text here.
QString valueText(const TFieldDef& def, const Variant& v)
{
    switch (def.DataType) {
    case ftBoolean: return v.ToBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case ftSmallint: case ftInteger: case ftAutoInc: case ftWord: case ftLargeint: case ftShortint:
    case ftByte: case ftLongWord:
        return QString::number(v.ToInt64());
    case ftFloat: case ftCurrency: case ftSingle: case ftExtended: case ftBCD: case ftFMTBcd:
        // The shortest text that still reads back as the same double, so a round trip loses no
        // precision.
        return QString::number(v.ToDouble(), 'g', QLocale::FloatingPointShortest);
    case ftDate: return dateText(v.ToDate());
    case ftTime: return timeText(v.ToDate());
    case ftDateTime: case ftTimeStamp: {
        const TDateTime d = v.ToDate();
        return dateText(d) + QLatin1Char('T') + timeText(d);
    }
    case ftBlob: case ftGraphic: case ftBytes: case ftVarBytes: case ftFmtMemo:
        return QString::fromLatin1((v.IsArray() ? v.ToBytes() : v.ToString().toLatin1()).toBase64());
    // Text in a memo is encoded as UTF-8 because readValue decodes it that way. The Latin-1
    // conversion used for the binary types above would lose characters outside that set.
    case ftMemo: case ftWideMemo:
        return QString::fromLatin1((v.IsArray() ? v.ToBytes() : v.ToString().toUtf8()).toBase64());
    default:
        return v.ToString();
    }
}

// Never returns, which is why the callers go on without an else and nextElement can end on a call
// to it.
[[noreturn]] void bad(const QXmlStreamReader& xml, const QString& what)
{
    throw EDatabaseError(QStringLiteral("Invalid data packet: %1 (line %2)").arg(what).arg(xml.lineNumber()));
}

bool readDate(const QString& s, TDateTime& out)
{
    if (s.size() != 8)
        return false;
    bool ok1, ok2, ok3;
    const int y = s.left(4).toInt(&ok1), m = s.mid(4, 2).toInt(&ok2), d = s.mid(6, 2).toInt(&ok3);
    // The encoding step refuses days that do not exist: "20230230" passes the digit tests and
    // fails here.
    return ok1 && ok2 && ok3 && TryEncodeDate(y, m, d, out);
}

bool readTime(const QString& s, TDateTime& out)
{
    // hh:nn:ss followed by optional milliseconds
    if (s.size() < 8 || s[2] != QLatin1Char(':') || s[5] != QLatin1Char(':'))
        return false;
    bool ok1, ok2, ok3, ok4 = true;
    const int h = s.left(2).toInt(&ok1), n = s.mid(3, 2).toInt(&ok2), sec = s.mid(6, 2).toInt(&ok3);
    // "09:05:03" gives 0 ms and "09:05:03040" gives 40.
    const int ms = s.size() > 8 ? s.mid(8).toInt(&ok4) : 0;
    return ok1 && ok2 && ok3 && ok4 && TryEncodeTime(h, n, sec, ms, out);
}

// Returns false when the text does not fit the type, and Read then reports the row, text and
// field. Some cases assign out before they know the outcome, so its content means nothing after a
// false.
bool readValue(const TFieldDef& def, const QString& s, Variant& out)
{
    bool ok = true;
    switch (def.DataType) {
    case ftBoolean:
        if (s.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
            out = Variant(true);
        else if (s.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
            out = Variant(false);
        else
            return false;
        return true;
    case ftSmallint: case ftShortint: case ftByte: {
        // Parsed at full int width and tested before narrowing: 40000 is refused, where the cast
        // alone would wrap it to a negative number.
        const int v = s.toInt(&ok);
        if (!ok || v < -32768 || v > 32767)
            return false;
        out = Variant(qint16(v));
        return true;
    }
    case ftWord: {
        const int v = s.toInt(&ok);
        if (!ok || v < 0 || v > 65535)
            return false;
        out = Variant(quint16(v));
        return true;
    }
    case ftInteger: case ftAutoInc: out = Variant(s.toInt(&ok)); return ok;
    // An unsigned 32-bit value can reach 4294967295, more than an int holds, so it is parsed with
    // 64 bits.
    case ftLongWord: case ftLargeint: out = Variant(s.toLongLong(&ok)); return ok;
    case ftFloat: case ftCurrency: case ftSingle: case ftExtended: case ftBCD: case ftFMTBcd: {
        const double v = s.toDouble(&ok);
        out = Variant(v);
        return ok && std::isfinite(v);
    }
    case ftDate: {
        TDateTime d;
        if (!readDate(s, d))
            return false;
        out = Variant::FromDate(d);
        return true;
    }
    case ftTime: {
        TDateTime t;
        if (!readTime(s, t))
            return false;
        out = Variant::FromDate(t);
        return true;
    }
    case ftDateTime: case ftTimeStamp: {
        // Without a T the whole text is the date and the time stays 0, midnight.
        const int t = int(s.indexOf(QLatin1Char('T')));
        TDateTime d, tm = 0;
        if (!readDate(t < 0 ? s : s.left(t), d) || (t >= 0 && !readTime(s.mid(t + 1), tm)))
            return false;
        out = Variant::FromDate(ComposeDateTime(d, tm));
        return true;
    }
    case ftBlob: case ftGraphic: case ftBytes: case ftVarBytes: case ftFmtMemo:
    case ftMemo: case ftWideMemo: {
        // By default the decoder skips invalid characters and returns what is left. The abort
        // option makes damaged data fail instead.
        auto decoded = QByteArray::fromBase64Encoding(s.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return false;
        if (def.DataType == ftMemo || def.DataType == ftWideMemo)
            out = Variant(QString::fromUtf8(*decoded));
        else
            out = Variant::FromBytes(*decoded);
        return true;
    }
    default:
        out = Variant(s);
        return true;
    }
}
}  // namespace

// The entries of rowOrder are record indexes in rows. They decide both the sequence and the
// selection: a record whose index is absent is not written.
QByteArray DataPacket::Write(const TFieldDefs& defs, const RecordStore& rows, const std::vector<int>& rowOrder)
{
    for (const TFieldDef& def : defs) {
        if (!isXmlName(def.Name))
            throw EDatabaseError(QStringLiteral("Field name '%1' cannot be written to a data packet").arg(def.Name));
        if (!formOf(def.DataType))
            throw EDatabaseError(QStringLiteral("Field '%1' of type %2 cannot be written to a data packet")
                                     .arg(def.Name, FieldTypeName(def.DataType)));
    }
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("DATAPACKET"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("METADATA"));
    xml.writeStartElement(QStringLiteral("FIELDS"));
    for (const TFieldDef& def : defs) {
        const TypeForm* form = formOf(def.DataType);
        xml.writeStartElement(QStringLiteral("FIELD"));
        xml.writeAttribute(QStringLiteral("attrname"), def.Name);
        xml.writeAttribute(QStringLiteral("fieldtype"), QLatin1String(form->fieldType));
        if (def.Required)
            xml.writeAttribute(QStringLiteral("required"), QStringLiteral("true"));
        if (hasWidth(def.DataType))
            xml.writeAttribute(QStringLiteral("WIDTH"), QString::number(isWide(def.DataType) ? def.Size * 2 : def.Size));
        if (form->subType)
            xml.writeAttribute(QStringLiteral("SUBTYPE"), QLatin1String(form->subType));
        xml.writeEndElement();
    }
    xml.writeEndElement();   // FIELDS
    xml.writeEmptyElement(QStringLiteral("PARAMS"));
    xml.writeEndElement();   // METADATA
    xml.writeStartElement(QStringLiteral("ROWDATA"));
    for (int r : rowOrder) {
        xml.writeStartElement(QStringLiteral("ROW"));
        // A state of 4 does not have the bit that Read tests for deleted rows (4 & 2 is 0), so
        // rows written here are kept when read back.
        xml.writeAttribute(QStringLiteral("RowState"), QStringLiteral("4"));
        const Variant* row = rows.Row(r);
        // A null is written by leaving its attribute out; Read starts each row with nulls, so the
        // gap comes back as null.
        for (int c = 0; c < defs.Count(); ++c)
            if (!row[c].IsEmptyOrNull())
                xml.writeAttribute(defs[c].Name, valueText(defs[c], row[c]));
        xml.writeEndElement();
    }
    xml.writeEndElement();   // ROWDATA
    xml.writeEndElement();   // DATAPACKET
    xml.writeEndDocument();
    return out;
}

// Takes a strict view of the packet: unknown elements, fields, types or values raise an error with
// the line number instead of being skipped. defsOut and rowsOut stay as they were unless
// everything succeeds.
void DataPacket::Read(const QByteArray& bytes, TFieldDefs& defsOut, RecordStore& rowsOut)
{
    QXmlStreamReader xml(bytes);
    TFieldDefs defs;
    RecordStore rows;

    // A false result has also consumed the parent's end tag, so the reader then stands one level
    // higher. The loops below rely on this: when the one over FIELDS ends, the next call continues
    // inside METADATA.
    auto nextElement = [&]() -> bool {
        // The next start element inside the current one; false at its end.
        while (!xml.atEnd()) {
            const auto t = xml.readNext();
            if (t == QXmlStreamReader::StartElement)
                return true;
            if (t == QXmlStreamReader::EndElement)
                return false;
            if (t == QXmlStreamReader::Characters && !xml.isWhitespace())
                bad(xml, QStringLiteral("unexpected text"));
        }
        if (xml.hasError())
            bad(xml, xml.errorString());
        bad(xml, QStringLiteral("unexpected end"));
    };
    // Enters the named element and stays inside it, so consecutive calls go one level deeper each
    // time.
    auto expect = [&](const char* name) {
        if (!nextElement())
            bad(xml, QStringLiteral("element %1 missing").arg(QLatin1String(name)));
        if (xml.name() != QLatin1String(name))
            bad(xml, QStringLiteral("element %1 expected, found %2").arg(QLatin1String(name), xml.name().toString()));
    };

    expect("DATAPACKET");
    expect("METADATA");
    expect("FIELDS");
    while (nextElement()) {
        if (xml.name() != QLatin1String("FIELD"))
            bad(xml, QStringLiteral("element FIELD expected, found %1").arg(xml.name().toString()));
        const auto attrs = xml.attributes();
        const QString name = attrs.value(QLatin1String("attrname")).toString();
        const QString fieldType = attrs.value(QLatin1String("fieldtype")).toString();
        const QString subType = attrs.value(QLatin1String("SUBTYPE")).toString();
        if (name.isEmpty())
            bad(xml, QStringLiteral("FIELD without attrname"));
        // Rows carry values as attributes named after the fields: refuse what could not be
        // written back.
        if (!isXmlName(name))
            bad(xml, QStringLiteral("field %1 has the name '%2', which cannot be written to a data packet")
                         .arg(defs.Count() + 1)
                         .arg(name));
        // Two fields with one name could not be told apart in the row attributes.
        if (defs.IndexOf(name) >= 0)
            bad(xml, QStringLiteral("field '%1' appears twice").arg(name));
        const TypeForm* form = nullptr;
        // Type and subtype must both match: "i4" alone is an integer, "i4" with "Autoinc" an
        // auto-increment field, and "i4" with an unlisted subtype is refused rather than read as a
        // plain integer.
        for (const TypeForm& f : kForms)
            if (fieldType == QLatin1String(f.fieldType) &&
                (f.subType ? subType == QLatin1String(f.subType) : subType.isEmpty())) {
                form = &f;
                break;
            }
        if (!form)
            bad(xml, QStringLiteral("field '%1' has an unknown type '%2'%3")
                         .arg(name, fieldType, subType.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(subType)));
        int size = 0;
        if (attrs.hasAttribute(QLatin1String("WIDTH"))) {
            bool ok;
            size = attrs.value(QLatin1String("WIDTH")).toInt(&ok);
            if (!ok || size < 0)
                bad(xml, QStringLiteral("field '%1' has an invalid WIDTH").arg(name));
            if (isWide(form->type))
                size /= 2;
        }
        TFieldDef& def = defs.Add(name, form->type, size);
        def.Required = attrs.value(QLatin1String("required")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        // Moves past the end tag of FIELD. Otherwise the next nextElement would meet that tag,
        // return false and end the loop after the first field.
        xml.skipCurrentElement();
    }
    // PARAMS is optional; nothing else belongs in METADATA.
    while (nextElement()) {
        if (xml.name() != QLatin1String("PARAMS"))
            bad(xml, QStringLiteral("unexpected element %1 in METADATA").arg(xml.name().toString()));
        xml.skipCurrentElement();
    }
    if (defs.Count() == 0)
        bad(xml, QStringLiteral("no fields"));
    expect("ROWDATA");
    // The column count must be set before rows are appended, and it is known only now that the
    // metadata is complete.
    rows.Reset(defs.Count());
    int rowNumber = 0;
    while (nextElement()) {
        if (xml.name() != QLatin1String("ROW"))
            bad(xml, QStringLiteral("element ROW expected, found %1").arg(xml.name().toString()));
        ++rowNumber;
        const auto attrs = xml.attributes();
        // A row without RowState counts as 0 and is kept.
        int rowState = 0;
        if (attrs.hasAttribute(QLatin1String("RowState"))) {
            bool ok;
            rowState = attrs.value(QLatin1String("RowState")).toInt(&ok);
            if (!ok)
                bad(xml, QStringLiteral("row %1 has an invalid RowState").arg(rowNumber));
        }
        // Starting from nulls makes a field that the row does not mention null.
        std::vector<Variant> values(size_t(defs.Count()), Variant::Null());
        for (const QXmlStreamAttribute& a : attrs) {
            const QString name = a.name().toString();
            if (name == QLatin1String("RowState"))
                continue;
            const int col = defs.IndexOf(name);
            if (col < 0)
                bad(xml, QStringLiteral("row %1 names an unknown field '%2'").arg(rowNumber).arg(name));
            if (!readValue(defs[col], a.value().toString(), values[size_t(col)]))
                bad(xml, QStringLiteral("row %1: '%2' is not a valid value for field '%3'")
                             .arg(rowNumber).arg(a.value().toString(), defs[col].Name));
        }
        xml.skipCurrentElement();
        // Tests one bit, so states 2, 3 and 6 drop the row while 0 and 4 keep it. The values were
        // parsed before this point, so a deleted row with an invalid value still fails the read.
        if (rowState & 2)
            continue;   // a deleted row of a change log is not part of the data
        rows.AppendRow(std::move(values));
    }
    // The row loop has consumed the end of ROWDATA, so the only tag accepted here is the end of
    // DATAPACKET.
    if (nextElement())
        bad(xml, QStringLiteral("unexpected element %1 after ROWDATA").arg(xml.name().toString()));
    // Reads on to the end of the document so that damage after the last tag is noticed too. A
    // parse error also ends this loop, and the check after it tells the two apart.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            bad(xml, QStringLiteral("unexpected element %1 after DATAPACKET").arg(xml.name().toString()));
    if (xml.hasError())
        bad(xml, xml.errorString());
    // The outputs change only here, after the last check that can refuse the packet.
    defsOut = std::move(defs);
    rowsOut = std::move(rows);
}
