/*
 * Carries values, results and error messages between QtSql and the program's own Variant, field
 * definition and row types. On the way out, bindMarkers finds the parameter of each marker and
 * toSqlValue picks the form to bind. On the way back, readResult buffers the whole result, settles
 * one type per column, applies the map rules and converts the values through toVariant. Dates
 * travel as day numbers with a fraction, and the dialect decides how they are bound. The remaining
 * helpers check identifiers, word driver errors, translate ODBC type codes and add CHR to an
 * SQLite connection.
 */
#include "data/SqlSupport_p.h"

#include "data/RecordStore.h"
#include "data/SDatabase.h"
#include "data/SqlDialect.h"
#include "data/TFieldDefs.h"
#include "data/TParams.h"
#include "rtl/Exception.h"

#include <QLibrary>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <cmath>

namespace sqlsupport {

namespace {

// Day 0 of a TDateTime, so 1900-01-01 is 2 and 2024-03-01 is 45352. fromQDate and toQDateTime must
// count from the same day, or values shift between reading and writing.
const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;

// What the value itself tells, for expressions and unknown types.
SqlColumnType fromMetaType(int typeId)
{
    // The size stays 0 here; for text, readResult fills it in from the longest value. A type not
    // listed counts as text.
    switch (typeId) {
    case QMetaType::Bool: return {ftBoolean, 0};
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char:
    case QMetaType::SChar: case QMetaType::UChar: return {ftSmallint, 0};
    case QMetaType::Int: case QMetaType::UInt: return {ftInteger, 0};
    case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Long:
    case QMetaType::ULong: return {ftLargeint, 0};
    case QMetaType::Double: case QMetaType::Float: return {ftFloat, 0};
    case QMetaType::QDate: return {ftDate, 0};
    case QMetaType::QTime: return {ftTime, 0};
    case QMetaType::QDateTime: return {ftTimeStamp, 0};
    case QMetaType::QByteArray: return {ftBlob, 0};
    default: return {ftWideString, 0};
    }
}

// The first rule that fits wins and its result is not mapped again, so the order of the rules
// matters: a wide-string rule placed before an exact ftFixedWideChar rule takes the CHAR columns.
// Mapping ftWideString to ftString turns a CHAR column into ftFixedChar. A type without a rule
// stays as it is.
TFieldType applyRules(TFieldType type, const std::vector<TMapRule>& rules)
{
    for (const TMapRule& r : rules) {
        if (r.SourceDataType == type)
            return r.TargetDataType;
        // The wide-string rule keeps the fixed-length attribute of CHAR columns.
        if (type == ftFixedWideChar && r.SourceDataType == ftWideString)
            return r.TargetDataType == ftString ? ftFixedChar : r.TargetDataType;
    }
    return type;
}

[[noreturn]] void badValue(const QVariant& v, const QString& column, const char* what)
{
    // The three texts go into one arg() call, which fills all places at once; in a chain of calls,
    // a "%2" inside the column name would be replaced as well.
    throw EDatabaseError(QStringLiteral("Column '%1': '%2' is not a valid %3")
                             .arg(column, v.toString(), QLatin1String(what)));
}

// Digits at s[pos .. pos+n), or -1.
int digits(const QString& s, int pos, int n)
{
    // This bound check lets callers index the text afterwards: a result of 0 or more proves that
    // pos + n characters exist.
    if (pos + n > s.size())
        return -1;
    int value = 0;
    for (int i = pos; i < pos + n; ++i) {
        const char16_t c = s.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// "HH:MM[:SS[.f...]]" from pos to the end.
bool parseTime(const QString& s, int pos, QTime& time)
{
    const int h = digits(s, pos, 2), m = digits(s, pos + 3, 2);
    // The digit groups are tested before s.at(pos + 2): m >= 0 means the text reaches pos + 5, so
    // the index exists.
    if (h < 0 || m < 0 || s.at(pos + 2) != QLatin1Char(':'))
        return false;
    int sec = 0, ms = 0;
    int end = pos + 5;
    if (end < s.size()) {
        if (s.at(end) != QLatin1Char(':') || (sec = digits(s, end + 1, 2)) < 0)
            return false;
        end += 3;
        if (end < s.size()) {
            if (s.at(end) != QLatin1Char('.') && s.at(end) != QLatin1Char(','))
                return false;
            int scale = 100;
            // scale runs 100, 10, 1, 0, so ".5" gives 500 ms and ".1234567" gives 123. Later
            // digits are still checked, and a trailing letter such as a zone mark fails the parse.
            for (int i = end + 1; i < s.size(); ++i, scale /= 10) {
                const char16_t c = s.at(i).unicode();
                if (c < u'0' || c > u'9')
                    return false;
                ms += (c - u'0') * scale;   // digits past the thousandth add nothing
            }
        }
    }
    // The digits may still form no time of day, such as 24:00 or 10:60; QTime decides that.
    time = QTime(h, m, sec, ms);
    return time.isValid();
}

bool parseIsoText(const QString& s, TDateTime& value)
{
    // A colon at index 2 marks a time without a date, since a date has a year digit there. The
    // result is a pure fraction: "06:00" gives 0.25. The upper limit of 15 admits six fraction
    // digits, as in "10:20:30.123456".
    if (s.size() >= 5 && s.size() <= 15 && s.at(2) == QLatin1Char(':')) {
        QTime t;
        if (!parseTime(s, 0, t))
            return false;
        value = fromQTime(t);
        return true;
    }
    // The parts sit at fixed positions. d >= 0 proves that there are at least ten characters,
    // which makes the look at the two dashes valid.
    const int y = digits(s, 0, 4), mo = digits(s, 5, 2), d = digits(s, 8, 2);
    if (y < 0 || mo < 0 || d < 0 || s.at(4) != QLatin1Char('-') || s.at(7) != QLatin1Char('-'))
        return false;
    const QDate date(y, mo, d);
    if (!date.isValid())
        return false;
    QTime time(0, 0);
    if (s.size() > 10) {
        if ((s.at(10) != QLatin1Char(' ') && s.at(10) != QLatin1Char('T')) || !parseTime(s, 11, time))
            return false;
    }
    const double days = fromQDate(date);
    const double frac = fromQTime(time);
    // Before day 0 the time is subtracted, because the clock part is kept as the size of the
    // fraction: 1899-12-29 06:00 is -1.25, not -0.75. fromQDateTime follows the same rule and
    // toQDateTime reverses it.
    value = days >= 0 ? days + frac : days - frac;
    return true;
}

TDateTime dateTimeValue(const QVariant& v, const QString& column)
{
    // Native date types skip the parser, and a floating-point value is taken as a day number
    // already. Whatever is left must parse as text, or badValue raises.
    switch (v.typeId()) {
    case QMetaType::QDateTime: return fromQDateTime(v.toDateTime());
    case QMetaType::QDate: return fromQDate(v.toDate());
    case QMetaType::QTime: return fromQTime(v.toTime());
    case QMetaType::Double: case QMetaType::Float: return v.toDouble();
    default: break;
    }
    // Text, as SQLite stores dates: "2024-03-01", "2024-03-01 10:20:30[.zzz]", "10:20:30".
    // Read by hand: QDateTime's parser consults the time-zone files for every value.
    const QString s = v.toString().trimmed();
    TDateTime t = 0;
    if (parseIsoText(s, t))
        return t;
    badValue(v, column, "date-time");
}

// type is the column's final type, after the map rules, so a rule changes the kind of Variant
// stored and not only the definition.
Variant toVariant(const QVariant& v, TFieldType type, const QString& column)
{
    // Null is settled before the type is looked at, so the conversions below meet actual values
    // only.
    if (!v.isValid() || v.isNull())
        return Variant::Null();
    bool ok = true;
    switch (type) {
    case ftSmallint: {
        // ok turns false for text that is no number, which SQLite can hold even in an integer
        // column. The error then names the column instead of a 0 passing as data.
        const qint64 n = v.toLongLong(&ok);
        if (!ok) badValue(v, column, "integer");
        return Variant(qint16(n));
    }
    case ftInteger: case ftAutoInc: {
        const qint64 n = v.toLongLong(&ok);
        if (!ok) badValue(v, column, "integer");
        return Variant(int(n));
    }
    case ftWord: {
        const qint64 n = v.toLongLong(&ok);
        if (!ok) badValue(v, column, "integer");
        return Variant(quint16(n));
    }
    case ftLargeint: {
        const qint64 n = v.toLongLong(&ok);
        if (!ok) badValue(v, column, "integer");
        return Variant((long long)n);
    }
    case ftFloat: case ftFMTBcd: case ftBCD: case ftSingle: case ftExtended: {
        const double d = v.toDouble(&ok);
        if (!ok) badValue(v, column, "number");
        return Variant(d);
    }
    case ftCurrency: {
        const double d = v.toDouble(&ok);
        if (!ok) badValue(v, column, "number");
        return Variant(Currency::fromDouble(d));
    }
    case ftBoolean:
        return Variant(v.toBool());
    case ftDate: case ftTime: case ftDateTime: case ftTimeStamp:
        return Variant::FromDate(dateTimeValue(v, column));
    case ftBlob: case ftBytes: case ftVarBytes: case ftGraphic:
        return Variant::FromBytes(v.toByteArray());
    case ftString: case ftFixedChar: case ftMemo:
        return Variant(v.toString()).AsType(varString);
    default:
        return Variant(v.toString());
    }
}

// An empty text is a text: the drivers would send a null QString as NULL.
QVariant textValue(const Variant& value)
{
    const QString text = value.ToString();
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// A bound null still carries a type, chosen here from the declaration alone. Date types get a text
// null, and so does ftUnknown through the default.
QMetaType nullType(TFieldType declared)
{
    switch (declared) {
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: case ftShortint: case ftByte:
        return QMetaType(QMetaType::Int);
    case ftLargeint: case ftLongWord: return QMetaType(QMetaType::LongLong);
    case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd: case ftSingle: case ftExtended:
        return QMetaType(QMetaType::Double);
    case ftBoolean: return QMetaType(QMetaType::Bool);
    case ftDate: case ftTime: case ftDateTime: case ftTimeStamp:
        return QMetaType(QMetaType::QString);
    case ftBlob: case ftBytes: case ftVarBytes: case ftGraphic:
        return QMetaType(QMetaType::QByteArray);
    default: return QMetaType(QMetaType::QString);
    }
}

} // namespace

TDateTime fromQDate(const QDate& value)
{
    return double(kEpoch.daysTo(value));
}

TDateTime fromQTime(const QTime& value)
{
    return value.msecsSinceStartOfDay() / kMsPerDay;
}

TDateTime fromQDateTime(const QDateTime& value)
{
    // The digits as they are: a stored wall-clock value has no zone to convert from.
    const double days = fromQDate(value.date());
    const double frac = fromQTime(value.time());
    return days >= 0 ? days + frac : days - frac;
}

QDateTime toQDateTime(TDateTime value)
{
    // trunc rather than floor, so that -1.25 splits into day -1 and a quarter day, which is
    // 1899-12-29 06:00.
    const double whole = std::trunc(value);
    qint64 ms = qRound64(std::fabs(value - whole) * kMsPerDay);
    qint64 day = qint64(whole);
    // Rounding to whole milliseconds can fill the day: 45352.999999999 gives 86400000 ms, more
    // than a QTime can hold, so it becomes midnight of day 45353.
    if (ms >= qint64(kMsPerDay)) {
        ms -= qint64(kMsPerDay);
        day += value < 0 ? -1 : 1;
    }
    // A zone-less value: UTC only so that no time-zone file is read; the digits are what count.
    return QDateTime(kEpoch.addDays(day), QTime::fromMSecsSinceStartOfDay(int(ms)), Qt::UTC);
}

QVariant toSqlValue(const Variant& value, TFieldType declared, const SqlDialect& dialect)
{
    if (value.IsEmptyOrNull())
        return QVariant(nullType(declared));
    // The declared type has the first say and the value is converted to it. Only ftUnknown and
    // declared types not listed here go on to the choice by the value's own type.
    switch (declared) {
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: case ftShortint: case ftByte:
        return value.ToInt();
    case ftLargeint: case ftLongWord:
        return qlonglong(value.ToInt64());
    case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd: case ftSingle: case ftExtended:
        return value.ToDouble();
    case ftBoolean:
        return value.ToBool();
    case ftDate: case ftTime: case ftDateTime: case ftTimeStamp:
        return dialect.DateValue(value.ToDate(), declared);
    case ftBlob: case ftBytes: case ftVarBytes: case ftGraphic:
        return value.ToBytes();
    case ftString: case ftFixedChar: case ftWideString: case ftFixedWideChar: case ftMemo:
    case ftWideMemo: case ftFmtMemo:
        return textValue(value);
    default:
        break;
    }
    // A byte array has to be caught before the switch, whose varByte case is meant for a single
    // byte and would call ToInt on the array.
    if (value.IsArray() && value.BaseType() == varByte)
        return value.ToBytes();
    switch (value.BaseType()) {
    case varSmallint: case varInteger: case varShortInt: case varByte: case varWord:
        return value.ToInt();
    case varLongWord: case varInt64: case varUInt64:
        return qlonglong(value.ToInt64());
    case varSingle: case varDouble: case varCurrency:
        return value.ToDouble();
    case varDate:
        return dialect.DateValue(value.ToDate(), ftDateTime);
    case varBoolean:
        return value.ToBool();
    default:
        return textValue(value);
    }
}

void bindMarkers(QSqlQuery& query, const QStringList& markers, const TParams& params,
                 const SqlDialect& dialect, const QString& errorPrefix)
{
    // Binding goes by position and the name serves only for the lookup: markers A, B, A fill
    // positions 0, 1 and 2, with A's value used twice. The query must therefore hold its markers
    // in the same order as the list.
    for (int i = 0; i < markers.size(); ++i) {
        const TParam* p = params.FindParam(markers[i]);
        if (!p)
            throw EDatabaseError(errorPrefix + QStringLiteral("Parameter '%1' not found").arg(markers[i]));
        // A parameter never assigned and of no declared type cannot be bound: its type is unknown.
        if (p->Value().IsEmpty() && p->DataType() == ftUnknown)
            throw EDatabaseError(errorPrefix
                                 + QStringLiteral("Parameter '%1' has no value and no data type").arg(p->Name()));
        query.bindValue(i, toSqlValue(p->Value(), p->DataType(), dialect));
    }
}

void readResult(QSqlQuery& query, const SqlDialect& dialect, const std::vector<TMapRule>& rules,
                TFieldDefs& defs, RecordStore& rows)
{
    const QSqlRecord rec = query.record();
    const int columns = rec.count();
    std::vector<SqlColumnType> types = dialect.ColumnTypes(query);
    // types is indexed by column from here on, so its length is made equal to the column count
    // whatever the dialect returned.
    types.resize(static_cast<size_t>(columns));

    // One flat buffer, row after row: with 3 columns, row 2 column 1 sits at 2 * 3 + 1 = 7. The
    // result is buffered whole because an undeclared column's type and size depend on its values
    // and must be known before the first one is converted.
    std::vector<QVariant> raw;
    int rowCount = 0;
    while (query.next()) {
        for (int c = 0; c < columns; ++c)
            raw.push_back(query.value(c));
        ++rowCount;
    }
    // next() returns false at the end and also on a failed fetch, and only lastError tells the two
    // apart. The check stands before defs and rows are touched, so a failed fetch leaves them as
    // they were.
    if (query.lastError().isValid())
        throw EDatabaseError(errorText(query, QString()));

    // Expressions carry no declared type: take the values' own, and the longest text as size.
    for (int c = 0; c < columns; ++c) {
        SqlColumnType& t = types[size_t(c)];
        if (t.type != ftUnknown)
            continue;
        // The driver's type stands if the column holds nothing but nulls or the dialect does not
        // type by values. Otherwise the last non-null value decides.
        int typeId = rec.field(c).metaType().id();
        int longest = 0;
        for (int r = 0; r < rowCount; ++r) {
            const QVariant& v = raw[size_t(r) * size_t(columns) + size_t(c)];
            if (v.isNull())
                continue;
            if (dialect.TypesFromValues())
                typeId = v.typeId();
            if (v.typeId() == QMetaType::QString)
                longest = std::max(longest, int(v.toString().size()));
        }
        t = fromMetaType(typeId);
        // The size is at least 1, even when no text was found. The values "ab", null and "abcde"
        // give 5.
        if (t.type == ftWideString)
            t.size = std::max(longest, 1);
    }

    defs.Clear();
    std::vector<TFieldType> finals(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        const QSqlField f = rec.field(c);
        // Rules are applied after the types have been derived, so they reach expressions as well
        // as declared columns.
        finals[size_t(c)] = applyRules(types[size_t(c)].type, rules);
        // A second "ID" becomes "ID_1" and a third "ID_2". Each candidate is looked up too, so a
        // suffix already taken by an earlier column is passed over.
        QString name = f.name();
        // Two unnamed or equally named columns would clash in the definitions.
        for (int n = 1; defs.IndexOf(name) >= 0; ++n)
            name = f.name() + QLatin1Char('_') + QString::number(n);
        TFieldDef& def = defs.Add(name, finals[size_t(c)], types[size_t(c)].size,
                                  f.requiredStatus() == QSqlField::Required);
        // The field's length is negative when the driver does not know it, hence the floor of 0.
        if (finals[size_t(c)] == ftFMTBcd || finals[size_t(c)] == ftBCD)
            def.Precision = std::max(0, f.length());
    }

    rows.Reset(columns);
    rows.Reserve(rowCount);
    // The definitions must be complete by now: a conversion error names the column as it stands
    // there, suffix included.
    for (int r = 0; r < rowCount; ++r) {
        Variant* row = rows.AppendRow();
        for (int c = 0; c < columns; ++c)
            row[c] = toVariant(raw[size_t(r) * size_t(columns) + size_t(c)], finals[size_t(c)],
                               defs[c].Name);
    }
}

QString scrub(QString text, const QString& secret)
{
    // An empty search text would match between all characters and scatter asterisks through the
    // message.
    if (!secret.isEmpty())
        text.replace(secret, QStringLiteral("***"));
    return text.trimmed();
}

static QString sqlErrorText(const QSqlError& e)
{
    const QString db = e.databaseText().trimmed();
    const QString drv = e.driverText().trimmed();
    if (db.isEmpty())
        return drv;
    // A driver text already contained in the database text is not said twice. Otherwise both are
    // joined, as in "Unable to fetch row: disk I/O error".
    if (drv.isEmpty() || db.contains(drv))
        return db;
    return drv + QStringLiteral(": ") + db;
}

QString errorText(const QSqlQuery& query, const QString& secret)
{
    return scrub(sqlErrorText(query.lastError()), secret);
}

QString errorText(const QSqlDatabase& db, const QString& secret)
{
    return scrub(sqlErrorText(db.lastError()), secret);
}

QString checkedIdentifier(const QString& name)
{
    // One dot at most, and neither part may start with a digit: "dbo.Orders" passes, while
    // "a.b.c", "1st" and an empty name raise.
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!re.match(name).hasMatch())
        throw EDatabaseError(QStringLiteral("'%1' is not a valid table or column name").arg(name));
    return name;
}

namespace {

// The few sqlite3 entry points CHR needs, taken from the library the Qt driver loaded.
struct SqliteApi {
    using CreateFn = int (*)(void*, const char*, int, int, void*, void (*)(void*, int, void**),
                             void (*)(void*, int, void**), void (*)(void*), void (*)(void*));
    using ValueTypeFn = int (*)(void*);
    using ValueIntFn = qint64 (*)(void*);
    using ResultTextFn = void (*)(void*, const char*, int, void (*)(void*));
    using ResultNullFn = void (*)(void*);
    CreateFn create = nullptr;
    ValueTypeFn valueType = nullptr;
    ValueIntFn valueInt = nullptr;
    ResultTextFn resultText = nullptr;
    ResultNullFn resultNull = nullptr;

    // One symbol that was not found leaves its pointer null. installSqliteFunctions then refuses
    // to register CHR, which is why sqliteChr can call through the table without checks.
    bool complete() const { return create && valueType && valueInt && resultText && resultNull; }
};

const SqliteApi& sqliteApi()
{
    // Resolved once per process, and a failure is remembered as well. The pointers outlive lib
    // because QLibrary does not unload a library when the object is destroyed.
    static const SqliteApi api = [] {
        // The version 0 makes QLibrary look for libsqlite3.so.0 on Linux, the name the runtime
        // library has without development packages.
        QLibrary lib(QStringLiteral("sqlite3"), 0);
        SqliteApi a;
        a.create = reinterpret_cast<SqliteApi::CreateFn>(lib.resolve("sqlite3_create_function_v2"));
        a.valueType = reinterpret_cast<SqliteApi::ValueTypeFn>(lib.resolve("sqlite3_value_type"));
        a.valueInt = reinterpret_cast<SqliteApi::ValueIntFn>(lib.resolve("sqlite3_value_int64"));
        a.resultText = reinterpret_cast<SqliteApi::ResultTextFn>(lib.resolve("sqlite3_result_text"));
        a.resultNull = reinterpret_cast<SqliteApi::ResultNullFn>(lib.resolve("sqlite3_result_null"));
        return a;
    }();
    return api;
}

// These constants repeat values of SQLite's C interface, whose header is not included here.
constexpr int kSqliteNull = 5;
constexpr int kSqliteUtf8 = 1;
// A promise that equal arguments give equal results, which lets SQLite reuse a result. sqliteChr
// must go on depending on its argument alone.
constexpr int kSqliteDeterministic = 0x800;

void sqliteChr(void* context, int argc, void** argv)
{
    const SqliteApi& api = sqliteApi();
    if (argc != 1 || api.valueType(argv[0]) == kSqliteNull) {
        api.resultNull(context);
        return;
    }
    const qint64 code = api.valueInt(argv[0]);
    // The range is checked on the 64-bit value, before the cast to 32 bits: 4294967309 would
    // otherwise wrap round to 13 and come out as a carriage return.
    if (code < 0 || code > 0x10FFFF) {
        api.resultNull(context);
        return;
    }
    const char32_t ch = char32_t(code);
    // The length handed over counts bytes, not characters: CHR(233) is one character and two
    // bytes.
    const QByteArray utf8 = QString::fromUcs4(&ch, 1).toUtf8();
    // -1 as destructor: SQLite copies the text.
    api.resultText(context, utf8.constData(), int(utf8.size()), reinterpret_cast<void (*)(void*)>(-1));
}

} // namespace

// SQLite keeps such a function per connection, so this has to run for each connection, and after
// it has been opened, when the driver has a handle.
void installSqliteFunctions(const QSqlDatabase& db)
{
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    // The variant holds the sqlite3 pointer itself, so constData() is the address of a pointer and
    // is read through once. The type name is compared first because the cast would accept any
    // content.
    void* handle = h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<void* const*>(h.constData())
                                                                         : nullptr;
    const SqliteApi& api = sqliteApi();
    // The order of the tests matters: create is called only once the handle and all the functions
    // are known to be there. A result other than 0 is SQLite's report of failure.
    if (!handle || !api.complete()
        || api.create(handle, "CHR", 1, kSqliteUtf8 | kSqliteDeterministic, nullptr, sqliteChr, nullptr,
                      nullptr, nullptr) != 0)
        throw EDatabaseError(QStringLiteral("The SQL function CHR cannot be installed on the SQLite connection"));
}

QString isoText(TDateTime value, TFieldType declared)
{
    // 45352.5 gives "2024-03-01" for ftDate, "12:00:00.000" for ftTime and "2024-03-01
    // 12:00:00.000" otherwise. The zero padding gives the fields fixed widths, so comparing
    // four-digit-year texts also orders them by time, and parseIsoText finds each part at its
    // place.
    const QDateTime dt = toQDateTime(value);
    const QDate d = dt.date();
    const QTime t = dt.time();
    const QString date = QStringLiteral("%1-%2-%3").arg(d.year(), 4, 10, QLatin1Char('0'))
                             .arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.day(), 2, 10, QLatin1Char('0'));
    const QString time = QStringLiteral("%1:%2:%3.%4").arg(t.hour(), 2, 10, QLatin1Char('0'))
                             .arg(t.minute(), 2, 10, QLatin1Char('0')).arg(t.second(), 2, 10, QLatin1Char('0'))
                             .arg(t.msec(), 3, 10, QLatin1Char('0'));
    if (declared == ftDate)
        return date;
    if (declared == ftTime)
        return time;
    return date + QLatin1Char(' ') + time;
}


// ODBC reports its SQL type codes.
static SqlColumnType fromOdbcType(int sqlType, int length)
{
    auto text = [length](TFieldType t) {
        // Text keeps its kind and size only for lengths from 1 to 8000: code 12 with length 50
        // gives ftWideString of 50, with length 0 it gives ftMemo.
        return length > 0 && length <= 8000 ? SqlColumnType{t, length} : SqlColumnType{ftMemo, 0};
    };
    switch (sqlType) {
    case 1: case -8: return text(ftFixedWideChar);
    case 12: case -9: return text(ftWideString);
    case -1: case -10: return {ftMemo, 0};
    case 2: case 3: return {ftFMTBcd, 0};
    case 4: return {ftInteger, 0};
    case 5: case -6: return {ftSmallint, 0};
    case -5: return {ftLargeint, 0};
    case 6: case 7: case 8: return {ftFloat, 0};
    case -7: return {ftBoolean, 0};
    case 9: case 91: return {ftDate, 0};
    case 10: case 92: return {ftTime, 0};
    case 11: case 93: return {ftTimeStamp, 0};
    case -2: case -3: case -4: return {ftBlob, 0};
    default: return {};
    }
}


QString odbcValue(const QString& value)
{
    QString v = value;
    // ODBC ends a braced value at a single closing brace, so one inside the value is doubled:
    // "a}b;c" becomes "{a}}b;c}".
    v.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + v + QLatin1Char('}');
}

std::vector<SqlColumnType> odbcColumnTypes(const QSqlQuery& query)
{
    const QSqlRecord rec = query.record();
    std::vector<SqlColumnType> types;
    // One entry per column in record order, because readResult matches types to columns by index.
    for (int c = 0; c < rec.count(); ++c)
        types.push_back(fromOdbcType(rec.field(c).typeID(), rec.field(c).length()));
    return types;
}

} // namespace sqlsupport
