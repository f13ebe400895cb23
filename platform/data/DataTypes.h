#pragma once
// Enumerations and callback shapes shared by datasets, fields and parameters.
#include <QString>
#include <functional>

// The platform's field and parameter types, in the platform's order.
enum TFieldType {
    ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency, ftBCD,
    ftDate, ftTime, ftDateTime, ftBytes, ftVarBytes, ftAutoInc, ftBlob, ftMemo, ftGraphic,
    ftFmtMemo, ftParadoxOle, ftDBaseOle, ftTypedBinary, ftCursor, ftFixedChar, ftWideString,
    ftLargeint, ftADT, ftArray, ftReference, ftDataSet, ftOraBlob, ftOraClob, ftVariant,
    ftInterface, ftIDispatch, ftGuid, ftTimeStamp, ftFMTBcd, ftFixedWideChar, ftWideMemo,
    ftOraTimeStamp, ftOraInterval, ftLongWord, ftShortint, ftByte, ftExtended, ftConnection,
    ftParams, ftStream, ftTimeStampOffset, ftObject, ftSingle
};

// "ftSmallint" <-> ftSmallint; FieldTypeFromName raises EDatabaseError for an unknown name.
QString FieldTypeName(TFieldType type);
TFieldType FieldTypeFromName(const QString& name);

enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate };
QString FieldKindName(TFieldKind kind);
TFieldKind FieldKindFromName(const QString& name);

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields, dsFilter };

enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };
QString ParamTypeName(TParamType type);
TParamType ParamTypeFromName(const QString& name);

enum TLocateOption : unsigned { loCaseInsensitive = 1u << 0, loPartialKey = 1u << 1 };
using TLocateOptions = unsigned;

enum TFilterOption : unsigned { foCaseInsensitive = 1u << 0, foNoPartialCompare = 1u << 1 };
using TFilterOptions = unsigned;

// What a dataset tells its data sources (and they their data links).
enum class TDataEvent { FieldChange, RecordChange, DataSetChange, DataSetScroll, LayoutChange,
                        UpdateRecord, UpdateState, CheckBrowseMode, PropertyChange, FocusControl };

class TDataSet;
class TField;
class TDataSource;

using TDataSetNotifyEvent = std::function<void(TDataSet* dataSet)>;
using TFieldNotifyEvent = std::function<void(TField* sender)>;
// text arrives as the field's own text; displayText tells a display from an edit request.
using TFieldGetTextEvent = std::function<void(TField* sender, QString& text, bool displayText)>;
using TFieldSetTextEvent = std::function<void(TField* sender, const QString& text)>;
using TDataChangeEvent = std::function<void(TDataSource* sender, TField* field)>;
using TDataSourceNotifyEvent = std::function<void(TDataSource* sender)>;
