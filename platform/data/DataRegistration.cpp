// What resources may say about datasets, fields, parameters and data sources.
#include "data/TAutoIncField.h"
#include "data/TBlobField.h"
#include "data/TBooleanField.h"
#include "data/TClientDataSet.h"
#include "data/TCurrencyField.h"
#include "data/TColumn.h"
#include "data/TColumnTitle.h"
#include "data/TDBGrid.h"
#include "data/TDBGridColumns.h"
#include "data/TDBText.h"
#include "data/TDataSet.h"
#include "data/TDataSource.h"
#include "data/TDateField.h"
#include "data/TDateTimeField.h"
#include "data/TField.h"
#include "data/TFloatField.h"
#include "data/TIntegerField.h"
#include "data/TLargeintField.h"
#include "data/TMemoField.h"
#include "data/TNumericField.h"
#include "data/TParamItem.h"
#include "data/TParamsCollection.h"
#include "data/TSmallintField.h"
#include "data/TStringField.h"
#include "data/TWideStringField.h"
#include "data/TWordField.h"
#include "vcl/ClassRegistry.h"
#include "vcl/TFont.h"

namespace {
// The resource names of an enumeration, as DataTypes spells them: one list of each.
template <class E>
TEnumInfo enumNames(const QString& type, E first, E last, QString (*name)(E))
{
    // Starts with the type name and an empty list; the loop then asks the DataTypes function for
    // each spelling, so the names live in one table and can't drift apart from a second copy here.
    TEnumInfo info{type, {}};
    // Walks every integer from first to last inclusive, so the enumerators between them must be
    // consecutive. For TFieldKind it yields fkData as 0 up to fkAggregate as 4. Adding an
    // enumerator after the current last one means changing the bound at the call as well.
    for (int v = first; v <= last; ++v)
        info.names.emplace_back(name(E(v)), v);
    return info;
}

// These tables are filled during static initialisation by calling into DataTypes.cpp. That is
// independent of initialisation order between the two units, because the name arrays there hold
// only string literal pointers and are constant-initialised.
const TEnumInfo kFieldTypes = enumNames(QStringLiteral("TFieldType"), ftUnknown, ftSingle, FieldTypeName);
const TEnumInfo kFieldKinds = enumNames(QStringLiteral("TFieldKind"), fkData, fkAggregate, FieldKindName);
const TEnumInfo kParamTypes = enumNames(QStringLiteral("TParamType"), ptUnknown, ptResult, ParamTypeName);
// The numbers are bit positions, not masks: foNoPartialCompare is 1 here, while its enumerator in
// DataTypes.h is 1u << 1, which is 2. A new option needs the position it is shifted by, not the
// shifted value.
const TEnumInfo kFilterOptions{QStringLiteral("TFilterOptions"),
                               {{QStringLiteral("foCaseInsensitive"), 0}, {QStringLiteral("foNoPartialCompare"), 1}}};

// Numbered 0 to 12 as element positions in the same way as kFilterOptions, so dgMultiSelect stands
// for position 12 and not for a mask of 12.
const TEnumInfo kDBGridOptions{QStringLiteral("TDBGridOptions"),
                               {{QStringLiteral("dgEditing"), 0}, {QStringLiteral("dgAlwaysShowEditor"), 1},
                                {QStringLiteral("dgTitles"), 2}, {QStringLiteral("dgIndicator"), 3},
                                {QStringLiteral("dgColumnResize"), 4}, {QStringLiteral("dgColLines"), 5},
                                {QStringLiteral("dgRowLines"), 6}, {QStringLiteral("dgTabs"), 7},
                                {QStringLiteral("dgRowSelect"), 8}, {QStringLiteral("dgAlwaysShowSelection"), 9},
                                {QStringLiteral("dgConfirmDelete"), 10}, {QStringLiteral("dgCancelOnExit"), 11},
                                {QStringLiteral("dgMultiSelect"), 12}}};

// Turns a pointer to an event member into a setter that can be registered, which spares a
// hand-written lambda for each event. C and E are deduced from the member pointer, so the handler
// type always matches the member it is stored in.
template <class C, class E>
auto eventSetter(E C::*member)
{
    // The member pointer is captured by value, so the closure stays valid after the call returns.
    // The handler arrives by value and is moved into the object, replacing any handler it held
    // before.
    return [member](C& object, E handler) { object.*member = std::move(handler); };
}
}  // namespace

// Plain properties pair a getter with a setter, FilterOptions goes through the named bits of
// kFilterOptions, and the events are added from a table because they share one signature.
VELMOR_REGISTER_CLASS(TDataSet, c)
{
    c.Property("Active", &TDataSet::Active, &TDataSet::SetActive)
        .Property("Filter", &TDataSet::Filter, &TDataSet::SetFilter)
        .Property("Filtered", &TDataSet::Filtered, &TDataSet::SetFiltered)
        .Set("FilterOptions", &TDataSet::FilterOptions, &TDataSet::SetFilterOptions, kFilterOptions);
    // Every entry must be a TDataSetNotifyEvent, since the array has one element type. An event
    // with other arguments can't join this table and needs its own Property call, as the TField
    // events have.
    const std::pair<const char*, TDataSetNotifyEvent TDataSet::*> events[] = {
        {"BeforeOpen", &TDataSet::BeforeOpen}, {"AfterOpen", &TDataSet::AfterOpen},
        {"BeforeClose", &TDataSet::BeforeClose}, {"AfterClose", &TDataSet::AfterClose},
        {"BeforeScroll", &TDataSet::BeforeScroll}, {"AfterScroll", &TDataSet::AfterScroll},
        {"BeforeInsert", &TDataSet::BeforeInsert}, {"AfterInsert", &TDataSet::AfterInsert},
        {"BeforeEdit", &TDataSet::BeforeEdit}, {"AfterEdit", &TDataSet::AfterEdit},
        {"BeforePost", &TDataSet::BeforePost}, {"AfterPost", &TDataSet::AfterPost},
        {"BeforeCancel", &TDataSet::BeforeCancel}, {"AfterCancel", &TDataSet::AfterCancel},
        {"BeforeDelete", &TDataSet::BeforeDelete}, {"AfterDelete", &TDataSet::AfterDelete},
        {"OnNewRecord", &TDataSet::OnNewRecord}, {"OnCalcFields", &TDataSet::OnCalcFields},
    };
    // The null getter leaves events with a setter only. The setters may outlive this local array:
    // eventSetter copies the member pointer, and the name becomes a QString of its own.
    for (const auto& [name, member] : events)
        c.Property(QString::fromLatin1(name), nullptr, eventSetter(member));
}

VELMOR_REGISTER_CLASS(TClientDataSet, c)
{
    c.Property("IndexFieldNames", &TClientDataSet::IndexFieldNames, &TClientDataSet::SetIndexFieldNames);
}

VELMOR_REGISTER_CLASS(TField, c)
{
    // The setters for Calculated and Lookup both write FieldKind, so of these three properties the
    // one applied last decides the kind. Setting either to false gives fkData whatever the kind
    // was before: after Lookup true, then Calculated false, the field is fkData and no longer
    // fkLookup.
    c.Property("FieldName", &TField::FieldName, &TField::SetFieldName)
        .Enum("FieldKind", &TField::FieldKind, &TField::SetFieldKind, kFieldKinds)
        .Property("Calculated", &TField::Calculated,
                  [](TField& f, bool on) { f.SetFieldKind(on ? fkCalculated : fkData); })
        .Property("Lookup", &TField::Lookup, [](TField& f, bool on) { f.SetFieldKind(on ? fkLookup : fkData); })
        .Property("Size", &TField::Size, &TField::SetSize)
        .Property("DisplayLabel", &TField::DisplayLabel, &TField::SetDisplayLabel)
        .Property("DisplayWidth", &TField::DisplayWidth, &TField::SetDisplayWidth)
        .Property("DisplayFormat", &TField::DisplayFormat, &TField::SetDisplayFormat)
        .Property("EditFormat", &TField::EditFormat, &TField::SetEditFormat)
        .Property("Required", &TField::Required, &TField::SetRequired)
        .Property("ReadOnly", &TField::ReadOnly, &TField::SetReadOnly)
        .Property("Visible", &TField::Visible, &TField::SetVisible)
        .Property("Origin", &TField::Origin, &TField::SetOrigin)
        .Property("KeyFields", &TField::KeyFields, &TField::SetKeyFields)
        .Property("LookupDataSet", &TField::LookupDataSet, &TField::SetLookupDataSet)
        .Property("LookupKeyFields", &TField::LookupKeyFields, &TField::SetLookupKeyFields)
        .Property("LookupResultField", &TField::LookupResultField, &TField::SetLookupResultField)
        .Property("OnGetText", nullptr, eventSetter(&TField::OnGetText))
        .Property("OnSetText", nullptr, eventSetter(&TField::OnSetText))
        .Property("OnChange", nullptr, eventSetter(&TField::OnChange))
        .Property("OnValidate", nullptr, eventSetter(&TField::OnValidate));
}

VELMOR_REGISTER_CLASS(TStringField, c)
{
    // This setter does more than store a flag: SetFixedChar also moves the field's data type
    // between the variable and fixed width forms, for example from ftString to ftFixedChar.
    c.Property("FixedChar", &TStringField::FixedChar, &TStringField::SetFixedChar);
}

// An empty body still registers the class, just with no properties added at this level. What sets
// these field classes apart is in their constructors and Coerce methods.
VELMOR_REGISTER_CLASS(TWideStringField, c) {}
VELMOR_REGISTER_CLASS(TNumericField, c) {}
VELMOR_REGISTER_CLASS(TIntegerField, c) {}
VELMOR_REGISTER_CLASS(TSmallintField, c) {}
VELMOR_REGISTER_CLASS(TWordField, c) {}
VELMOR_REGISTER_CLASS(TAutoIncField, c) {}
VELMOR_REGISTER_CLASS(TLargeintField, c) {}

VELMOR_REGISTER_CLASS(TFloatField, c)
{
    // Currency affects display only while DisplayFormat is empty; a display mask takes precedence
    // over the money form in TFloatField::GetText.
    c.Property("Currency", &TFloatField::Currency, &TFloatField::SetCurrency)
        .Property("Precision", &TFloatField::Precision, &TFloatField::SetPrecision);
}

// Needs no property for the money form, because the TCurrencyField constructor already switches
// Currency on.
VELMOR_REGISTER_CLASS(TCurrencyField, c) {}

VELMOR_REGISTER_CLASS(TBooleanField, c)
{
    // The setter raises EDatabaseError for text without a semicolon, so a resource must give both
    // words, as in "Yes;No".
    c.Property("DisplayValues", &TBooleanField::DisplayValues, &TBooleanField::SetDisplayValues);
}

VELMOR_REGISTER_CLASS(TDateTimeField, c) {}
VELMOR_REGISTER_CLASS(TDateField, c) {}
VELMOR_REGISTER_CLASS(TBlobField, c) {}
VELMOR_REGISTER_CLASS(TMemoField, c) {}

VELMOR_REGISTER_CLASS(TDataSource, c)
{
    // The two events are of different types, one carrying a field and one not; eventSetter deduces
    // each type, so both register in the same way.
    c.Property("DataSet", &TDataSource::DataSet, &TDataSource::SetDataSet)
        .Property("Enabled", &TDataSource::Enabled, &TDataSource::SetEnabled)
        .Property("OnDataChange", nullptr, eventSetter(&TDataSource::OnDataChange))
        .Property("OnStateChange", nullptr, eventSetter(&TDataSource::OnStateChange));
}

VELMOR_REGISTER_CLASS(TParamsCollection, c) {}

VELMOR_REGISTER_CLASS(TParamItem, c)
{
    // DataType and ParamType are given by enumerator name from the tables above, for example
    // ftSmallint and ptInput.
    c.Property("Name", &TParamItem::Name, &TParamItem::SetName)
        .Enum("DataType", &TParamItem::DataType, &TParamItem::SetDataType, kFieldTypes)
        .Enum("ParamType", &TParamItem::ParamType, &TParamItem::SetParamType, kParamTypes);
}

VELMOR_REGISTER_CLASS(TDBText, c)
{
    c.Property("DataSource", &TDBText::DataSource, &TDBText::SetDataSource)
        .Property("DataField", &TDBText::DataField, &TDBText::SetDataField);
}

VELMOR_REGISTER_CLASS(TColumnTitle, c)
{
    c.Property("Caption", &TColumnTitle::Caption, &TColumnTitle::SetCaption);
}

VELMOR_REGISTER_CLASS(TColumn, c)
{
    // Title is registered with an accessor and no setter, so nothing here replaces the column's
    // title object; the caption belongs to the TColumnTitle registration.
    c.Property("FieldName", &TColumn::FieldName, &TColumn::SetFieldName)
        .Property("Width", &TColumn::Width, &TColumn::SetWidth)
        .Property("Visible", &TColumn::Visible, &TColumn::SetVisible)
        .Property("ReadOnly", &TColumn::ReadOnly, &TColumn::SetReadOnly)
        .Property("Expanded", &TColumn::Expanded, &TColumn::SetExpanded)
        .Object("Title", &TColumn::Title);
}

VELMOR_REGISTER_CLASS(TDBGridColumns, c) {}

VELMOR_REGISTER_CLASS(TDBGrid, c)
{
    // Options uses the element names of kDBGridOptions. Columns and TitleFont, like a column's
    // Title, are offered through accessors alone.
    c.Property("DataSource", &TDBGrid::DataSource, &TDBGrid::SetDataSource)
        .Set("Options", &TDBGrid::Options, &TDBGrid::SetOptions, kDBGridOptions)
        .Property("ReadOnly", &TDBGrid::ReadOnly, &TDBGrid::SetReadOnly)
        .Object("Columns", &TDBGrid::Columns)
        .Object("TitleFont", &TDBGrid::TitleFont);
}
