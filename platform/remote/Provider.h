#pragma once
// The provider packet: what a client dataset asks of a server's provider and the rows it gets
// back. Plain values only, so the in-process path hands them over as they are and the TCP path
// carries them in CBOR without loss.
#include "rtl/Variant.h"

#include <QString>
#include <vector>

// Column and parameter types a provider declares; the client dataset maps them onto its field
// types. Size counts characters for text, bytes for blobs, digits for BCD; 0 elsewhere.
enum class TColumnType : quint8 {
    Unknown = 0,  // a parameter declared without a type: the value's own type decides
    String,       // variable-length text
    FixedChar,    // fixed-length text (padded by the database)
    WideString,
    Memo,
    Smallint,     // 16-bit
    Integer,      // 32-bit
    LargeInt,     // 64-bit
    Word,         // 16-bit unsigned
    Boolean,
    Float,        // double
    Currency,
    BCD,
    Date,
    Time,
    DateTime,
    Blob,         // bytes, carried as a byte array variant
    AutoInc,
};

struct TProviderColumn {
    QString Name;
    TColumnType Type = TColumnType::String;
    int Size = 0;
    bool Required = false;
};

struct TProviderParam {
    QString Name;          // without the colon
    TColumnType Type = TColumnType::Unknown;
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
