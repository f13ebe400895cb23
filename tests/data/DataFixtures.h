#pragma once
// Small in-memory datasets the data tests share.
#include "data/TClientDataSet.h"
#include "data/TField.h"
#include "rtl/Variant.h"

#include <memory>
#include <vector>

namespace datafixtures {

// cod_pais smallint, cod_dpto smallint, nom_dpto string(20), poblacion float: 5 rows, in
// this order.
inline std::unique_ptr<TClientDataSet> Departments(TComponent* owner = nullptr)
{
    auto ds = std::make_unique<TClientDataSet>(owner);
    ds->SetName(QStringLiteral("CdsDpto"));
    ds->FieldDefs().Add(QStringLiteral("cod_pais"), ftSmallint);
    ds->FieldDefs().Add(QStringLiteral("cod_dpto"), ftSmallint);
    ds->FieldDefs().Add(QStringLiteral("nom_dpto"), ftString, 20);
    ds->FieldDefs().Add(QStringLiteral("poblacion"), ftFloat);
    ds->CreateDataSet();
    struct Row { int pais, dpto; const char* nombre; double pob; bool nullPob; };
    const Row rows[] = {
        {57, 5, "Antioquia", 6.6, false},
        {57, 11, "Bogota", 7.9, false},
        {57, 76, "Valle", 4.5, false},
        {58, 1, "Distrito Capital", 0, true},
        {0, 0, "Sin pais", 0.0, false},
    };
    for (const Row& r : rows) {
        ds->Append();
        ds->FieldByName(QStringLiteral("cod_pais"))->SetAsInteger(r.pais);
        ds->FieldByName(QStringLiteral("cod_dpto"))->SetAsInteger(r.dpto);
        ds->FieldByName(QStringLiteral("nom_dpto"))->SetAsString(QString::fromUtf8(r.nombre));
        if (!r.nullPob)
            ds->FieldByName(QStringLiteral("poblacion"))->SetAsFloat(r.pob);
        ds->Post();
    }
    ds->First();
    return ds;
}

// The values of one field over the whole dataset, from the first record.
inline QStringList Column(TDataSet& ds, const QString& field)
{
    QStringList out;
    ds.First();
    while (!ds.Eof()) {
        out << ds.FieldByName(field)->AsString();
        ds.Next();
    }
    return out;
}

}  // namespace datafixtures
