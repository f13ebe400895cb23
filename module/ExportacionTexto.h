#pragma once
// The window's text export: one line per record, the exported fields' values as text joined by
// tabs, no header line.
#include <QString>

#include <functional>

class TDataSet;
class TField;
class TStringList;

// Calculated and lookup fields never go out. The audit columns of the last change (user, time,
// state: "act_usua", "act_hora", "act_esta", upper case when the selection works in upper case)
// go out for users of type A only; the names compare exactly.
bool EsCampoExportable(const TField& campo, bool mayusculas, bool tipoA);

// Appends a line for the current record and each one after it, moving to the end. What reading
// a record raises goes out; the lines appended before stay in lineas.
void AgregarLineasTexto(TDataSet& datos, const std::function<bool(const TField&)>& exportable, TStringList& lineas);
