#pragma once
// The description of one column a dataset holds: what the rows carry, before any field binds to it.
#include "data/DataTypes.h"

#include <QString>

class TFieldDef {
public:
    TFieldDef() = default;
    TFieldDef(QString name, TFieldType type, int size = 0, bool required = false)
        : Name(std::move(name)), DataType(type), Size(size), Required(required) {}

    QString Name;
    TFieldType DataType = ftUnknown;
    int Size = 0;        // characters for text, bytes for fixed binary; 0 elsewhere
    bool Required = false;
    int Precision = 0;   // digits of BCD values
};
