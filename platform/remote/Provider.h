#pragma once
// The provider packet: what a client dataset asks of a server's provider and the rows it gets
// back. Plain values only, so the in-process path hands them over as they are and the TCP path
// carries them in CBOR without loss.
#include "data/DataTypes.h"
#include "rtl/Variant.h"

#include <QString>
#include <vector>

// Columns and parameters carry the data layer's field types (TFieldType); Size counts
// characters for text and bytes for fixed binary, 0 elsewhere, as in TFieldDef.
struct TProviderColumn {
    QString Name;
    TFieldType Type = ftString;
    int Size = 0;
    bool Required = false;
};

struct TProviderParam {
    QString Name;          // without the colon
    TFieldType Type = ftUnknown;   // ftUnknown: the value's own type decides
    Variant Value;         // Null for a parameter without a value
};

struct TProviderRequest {
    QString ProviderName;
    QString CommandText;   // empty: the provider runs its own statement
    std::vector<TProviderParam> Params;
    int Company = 0;       // the dataset's Company property (0: the session's company)
    bool AuditFields = false;  // the dataset's SAuditFields property
};

struct TProviderResult {
    std::vector<TProviderColumn> Columns;
    // One entry per row, one Variant per column in column order; Null for a database null.
    std::vector<std::vector<Variant>> Rows;
};
