/*
 * Converts the field type, field kind and parameter type enumerations to their resource spellings
 * and back. Each enumeration has one array indexed by enumerator value: the name functions index
 * it directly, and the parsing functions search it through indexOfName and cast the position
 * found. The arrays must therefore keep the order of the enumerations in the header. Unknown names
 * raise EDatabaseError.
 */
#include "data/DataTypes.h"

#include "rtl/Exception.h"

#include <QHash>

namespace {
const char* const kFieldTypeNames[] = {
    "ftUnknown", "ftString", "ftSmallint", "ftInteger", "ftWord", "ftBoolean", "ftFloat",
    "ftCurrency", "ftBCD", "ftDate", "ftTime", "ftDateTime", "ftBytes", "ftVarBytes", "ftAutoInc",
    "ftBlob", "ftMemo", "ftGraphic", "ftFmtMemo", "ftParadoxOle", "ftDBaseOle", "ftTypedBinary",
    "ftCursor", "ftFixedChar", "ftWideString", "ftLargeint", "ftADT", "ftArray", "ftReference",
    "ftDataSet", "ftOraBlob", "ftOraClob", "ftVariant", "ftInterface", "ftIDispatch", "ftGuid",
    "ftTimeStamp", "ftFMTBcd", "ftFixedWideChar", "ftWideMemo", "ftOraTimeStamp", "ftOraInterval",
    "ftLongWord", "ftShortint", "ftByte", "ftExtended", "ftConnection", "ftParams", "ftStream",
    "ftTimeStampOffset", "ftObject", "ftSingle"};
constexpr int kFieldTypeCount = int(sizeof(kFieldTypeNames) / sizeof(kFieldTypeNames[0]));
// Catches a name added or dropped without its enumerator: ftSingle is 51, so 52 names are
// required. It can't notice two names in the wrong order.
static_assert(kFieldTypeCount == ftSingle + 1);

const char* const kKindNames[] = {"fkData", "fkCalculated", "fkLookup", "fkInternalCalc", "fkAggregate"};
const char* const kParamTypeNames[] = {"ptUnknown", "ptInput", "ptOutput", "ptInputOutput", "ptResult"};

template <size_t N>
int indexOfName(const char* const (&names)[N], const QString& name)
{
    // Case is ignored, so "FTSMALLINT" finds position 2.
    for (size_t i = 0; i < N; ++i)
        if (name.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}
}  // namespace

QString FieldTypeName(TFieldType type)
{
    // Type codes outside the table read as ftUnknown rather than indexing past its end.
    if (type < 0 || type >= kFieldTypeCount)
        return QStringLiteral("ftUnknown");
    return QLatin1String(kFieldTypeNames[type]);
}

TFieldType FieldTypeFromName(const QString& name)
{
    int i = indexOfName(kFieldTypeNames, name);
    if (i < 0)
        throw EDatabaseError(QStringLiteral("Unknown field type '%1'").arg(name));
    return TFieldType(i);
}

// Indexes without a range check, so the kind must be one of the declared enumerators.
QString FieldKindName(TFieldKind kind) { return QLatin1String(kKindNames[kind]); }

TFieldKind FieldKindFromName(const QString& name)
{
    int i = indexOfName(kKindNames, name);
    if (i < 0)
        throw EDatabaseError(QStringLiteral("Unknown field kind '%1'").arg(name));
    return TFieldKind(i);
}

QString ParamTypeName(TParamType type) { return QLatin1String(kParamTypeNames[type]); }

TParamType ParamTypeFromName(const QString& name)
{
    int i = indexOfName(kParamTypeNames, name);
    if (i < 0)
        throw EDatabaseError(QStringLiteral("Unknown parameter type '%1'").arg(name));
    return TParamType(i);
}
