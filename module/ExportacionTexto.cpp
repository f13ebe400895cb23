/*
 * Decides which fields may leave in the text export and turns the remaining records into
 * tab-joined lines. The caller passes the field test in, so the record loop knows nothing of user
 * types or letter case.
 */
#include "module/ExportacionTexto.h"

#include "data/TDataSet.h"
#include "data/TField.h"
#include "data/TFields.h"
#include "rtl/TStringList.h"

bool EsCampoExportable(const TField& campo, bool mayusculas, bool tipoA)
{
    if (campo.Calculated() || campo.Lookup())
        return false;
    // Tested after the calculated and lookup check, so type A users gain the audit columns but not
    // those fields.
    if (tipoA)
        return true;
    for (const char* auditoria : {"act_usua", "act_hora", "act_esta"}) {
        const QString nombre = mayusculas ? QString::fromLatin1(auditoria).toUpper() : QString::fromLatin1(auditoria);
        if (campo.FieldName() == nombre)
            return false;
    }
    return true;
}

void AgregarLineasTexto(TDataSet& datos, const std::function<bool(const TField&)>& exportable, TStringList& lineas)
{
    while (!datos.Eof()) {
        QString linea;
        bool primero = true;
        for (int i = 0; i < datos.FieldCount(); ++i) {
            const TField& campo = *datos.Fields()[i];
            if (!exportable(campo))
                continue;
            if (!primero)
                linea += QLatin1Char('\t');
            // Cleared once a field is exported, so skipped leading fields add no tab while an
            // empty value keeps its column.
            primero = false;
            linea += campo.AsString();
        }
        lineas.Add(linea);
        datos.Next();
    }
}
