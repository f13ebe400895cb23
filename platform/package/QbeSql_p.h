#pragma once
// The pieces of SQL a query-by-example selection is made of. Each function returns text that
// is safe to splice into a statement, or raises EQbeError with the message the user sees.
#include "data/DataTypes.h"
#include "package/TQbeCondicion.h"

#include <QString>

namespace qbesql {

enum class TClase { Texto, Entero, Decimal, Fecha, Otra };
TClase ClaseDe(TFieldType type);

// A plain identifier (letters, digits, '_', not starting with a digit); EQbeError otherwise.
QString Identificador(const QString& name);
// 'text' with quotes doubled; a NUL character is refused.
QString LiteralTexto(const QString& value, const QString& label);
// The pattern of LIKE, its wildcards and the escape character escaped with '!'.
QString PatronLike(const QString& value, bool contiene, const QString& label);
// A decimal integer within the type's range, rewritten without sign noise or leading zeros.
QString LiteralEntero(const QString& value, TFieldType type, const QString& label);
// A decimal number; '.' or the process's decimal separator as decimal point; written with '.'.
QString LiteralDecimal(const QString& value, const QString& label);
// The date read with format (the platform's mask letters); returns the day as a TDateTime.
double LeerFecha(const QString& value, const QString& format, const QString& label);
// 'yyyy-mm-dd' of the day.
QString LiteralFecha(double day);

// The condition on column (already an identifier) of a field of type.
QString Condicion(const QString& column, TFieldType type, const TQbeCondicion& c, const QString& label,
                  const QString& dateFormat);

// Whether sql has a WHERE of its own outside parentheses, literals and comments.
bool TieneWhere(const QString& sql);

} // namespace qbesql
