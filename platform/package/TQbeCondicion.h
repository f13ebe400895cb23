#pragma once
// One condition and one sort order of a query-by-example selection, as the user gives them:
// the field by name and the typed values as text. TVSDBQbe turns them into SQL.
#include <QString>

enum class TQbeOperador { Igual, Diferente, Mayor, Menor, Entre, ComienzaCon, Contiene, Vacio };

// "Igual a", "Diferente de" ... as the dialog lists them.
QString QbeOperadorTexto(TQbeOperador op);

struct TQbeCondicion {
    QString Campo;
    TQbeOperador Operador = TQbeOperador::Igual;
    QString Valor;
    QString Valor2;   // the upper bound of Entre; unused otherwise
};

struct TQbeOrden {
    QString Campo;
    bool Descendente = false;
};
