/*
 * Publishes a parameter item's name, data type and direction to the class registry, with the
 * tables that map the enumeration names to values.
 */
#include "remote/TParamItem.h"

#include "vcl/ClassRegistry.h"

namespace {

TEnumInfo fieldTypeNames()
{
    TEnumInfo info{QStringLiteral("TFieldType"), {}};
    // Both loops count through consecutive enumerators, so a type added after ftSingle gets no
    // name until the bound moves.
    for (int t = ftUnknown; t <= ftSingle; ++t)
        info.names.emplace_back(FieldTypeName(TFieldType(t)), t);
    return info;
}

TEnumInfo paramTypeNames()
{
    TEnumInfo info{QStringLiteral("TParamType"), {}};
    for (int t = ptUnknown; t <= ptResult; ++t)
        info.names.emplace_back(ParamTypeName(TParamType(t)), t);
    return info;
}

const TEnumInfo kFieldTypes = fieldTypeNames();
const TEnumInfo kParamTypes = paramTypeNames();

} // namespace

VELMOR_REGISTER_CLASS(TParamItem, c)
{
    c.Property("Name", &TParamItem::Name, &TParamItem::SetName);
    c.Enum("DataType", &TParamItem::DataType, &TParamItem::SetDataType, kFieldTypes);
    c.Enum("ParamType", &TParamItem::ParamType, &TParamItem::SetParamType, kParamTypes);
}
