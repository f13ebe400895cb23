/*
 * Turns typed query-by-example conditions into SQL text. Condicion drives the work: it classes the
 * field type, checks that the needed values are present, and has the literal function of that
 * class validate and rewrite each value. Dates become half-open ranges of days, while other
 * classes become direct comparisons or LIKE patterns. Input that cannot be converted raises
 * EQbeError naming the field by its label. TieneWhere stands apart and scans an existing statement
 * without parsing it fully.
 */
#include "package/QbeSql_p.h"

#include "package/PackageErrors.h"
#include "rtl/DateTime.h"
#include "rtl/FormatSettings.h"

#include <QRegularExpression>

#include <limits>

namespace qbesql {

TClase ClaseDe(TFieldType type)
{
    switch (type) {
    case ftString: case ftFixedChar: case ftWideString: case ftFixedWideChar: case ftMemo: case ftWideMemo:
    case ftFmtMemo: case ftGuid:
        return TClase::Texto;
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: case ftLargeint: case ftShortint: case ftByte:
    case ftLongWord:
        return TClase::Entero;
    case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd: case ftExtended: case ftSingle:
        return TClase::Decimal;
    case ftDate: case ftDateTime: case ftTimeStamp: case ftOraTimeStamp:
        return TClase::Fecha;
    // Types not listed above end up here, and Condicion refuses them.
    default:
        return TClase::Otra;
    }
}

QString Identificador(const QString& name)
{
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!ident.match(name).hasMatch())
        throw EQbeError(QStringLiteral("El nombre de campo '%1' no es válido").arg(name));
    return name;
}

namespace {
void sinNulos(const QString& value, const QString& label)
{
    if (value.contains(QChar(0)))
        throw EQbeError(QStringLiteral("El valor para el campo %1 contiene caracteres no permitidos").arg(label));
}
} // namespace

QString LiteralTexto(const QString& value, const QString& label)
{
    sinNulos(value, label);
    QString v = value;
    // O'Brien becomes 'O''Brien', so the quote stays inside the literal.
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

QString PatronLike(const QString& value, bool contiene, const QString& label)
{
    sinNulos(value, label);
    QString p;
    // Escaping must come before the outer wildcards are added, or those would be escaped as well.
    // With contiene, the value 50%_a gives '%50!%!_a%' ESCAPE '!'; without it the leading % is
    // missing and only the start of the text is matched.
    for (QChar ch : value) {
        if (ch == QLatin1Char('!') || ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == QLatin1Char('['))
            p += QLatin1Char('!');
        p += ch;
    }
    p = (contiene ? QStringLiteral("%") : QString()) + p + QLatin1Char('%');
    // Quotes are doubled last, over the finished pattern.
    return LiteralTexto(p, label) + QStringLiteral(" ESCAPE '!'");
}

QString LiteralEntero(const QString& value, TFieldType type, const QString& label)
{
    static const QRegularExpression digits(QStringLiteral("^([+-]?)([0-9]+)$"));
    const QString v = value.trimmed();
    const auto m = digits.match(v);
    if (!m.hasMatch())
        throw EQbeError(QStringLiteral("El valor '%1' no es un número entero válido para el campo %2").arg(value, label));
    bool ok = false;
    // A number too large for qint64 clears ok and is reported below as out of range, not as
    // malformed.
    const qint64 n = (m.captured(1) + m.captured(2)).toLongLong(&ok);
    // Types without a case of their own, such as ftLargeint, keep the full qint64 range.
    qint64 lo = std::numeric_limits<qint64>::min(), hi = std::numeric_limits<qint64>::max();
    switch (type) {
    case ftShortint: lo = -128; hi = 127; break;
    case ftByte: lo = 0; hi = 255; break;
    case ftSmallint: lo = -32768; hi = 32767; break;
    case ftWord: lo = 0; hi = 65535; break;
    case ftInteger: case ftAutoInc: lo = std::numeric_limits<qint32>::min(); hi = std::numeric_limits<qint32>::max(); break;
    case ftLongWord: lo = 0; hi = 4294967295LL; break;
    default: break;
    }
    if (!ok || n < lo || n > hi)
        throw EQbeError(QStringLiteral("El valor '%1' está fuera del rango del campo %2").arg(value, label));
    // Written from the parsed number, not from the typed text: +007 gives 7.
    return QString::number(n);
}

QString LiteralDecimal(const QString& value, const QString& label)
{
    const QString v = value.trimmed();
    const QChar sep = FormatSettings().DecimalSeparator;
    // Builds the character class of accepted decimal points. The separator is escaped because it
    // could have a meaning of its own inside the brackets. Thousands separators are not accepted.
    QString point = QStringLiteral("[.");
    if (sep != QLatin1Char('.'))
        point += QRegularExpression::escape(QString(sep));
    point += QLatin1Char(']');
    const QRegularExpression number(QStringLiteral("^([+-]?)([0-9]+)(?:%1([0-9]+))?$").arg(point));
    const auto m = number.match(v);
    // The limit of 38 counts the digits as typed on both sides of the point, leading zeros
    // included, since those are removed only afterwards.
    if (!m.hasMatch() || m.captured(2).size() + m.captured(3).size() > 38)
        throw EQbeError(QStringLiteral("El valor '%1' no es un número válido para el campo %2").arg(value, label));
    QString whole = m.captured(2);
    // Stops at one digit, so 000 becomes 0 and not an empty string.
    while (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        whole.remove(0, 1);
    // The result is assembled from the digits and never passes through a double, so no precision
    // is lost. With a comma as separator, +007,50 gives 7.50.
    QString text = (m.captured(1) == QLatin1String("-") ? QStringLiteral("-") : QString()) + whole;
    if (!m.captured(3).isEmpty())
        text += QLatin1Char('.') + m.captured(3);
    return text;
}

double LeerFecha(const QString& value, const QString& format, const QString& label)
{
    // Works on a copy, so the format given here does not change the process's settings. An empty
    // format keeps the process's short date format.
    TFormatSettings settings = FormatSettings();
    if (!format.isEmpty())
        settings.ShortDateFormat = format;
    TDateTime day = 0;
    if (value.trimmed().isEmpty() || !TryStrToDate(value.trimmed(), day, settings))
        throw EQbeError(QStringLiteral("El valor '%1' no es una fecha válida para el campo %2 (formato %3)")
                            .arg(value, label, settings.ShortDateFormat));
    // Drops any time of day, so that adding 1 to the result gives the start of the next day.
    return DateOf(day);
}

QString LiteralFecha(double day)
{
    int y = 0, m = 0, d = 0;
    DecodeDate(day, y, m, d);
    // Zero padding gives each part a fixed width, so the literals also sort correctly as text: 5
    // March 2024 is '2024-03-05'.
    return QStringLiteral("'%1-%2-%3'")
        .arg(y, 4, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(d, 2, 10, QLatin1Char('0'));
}

namespace {

QString literal(TClase clase, TFieldType type, const QString& value, const QString& label)
{
    switch (clase) {
    case TClase::Texto: return LiteralTexto(value, label);
    case TClase::Entero: return LiteralEntero(value, type, label);
    // Serves Decimal; Condicion handles Fecha and Otra before it gets here.
    default: return LiteralDecimal(value, label);
    }
}

void requiereValor(const QString& value, const QString& label)
{
    // Only an empty string counts as missing. Blanks pass, as they are a legitimate text value;
    // the number and date readers trim them and refuse what is left.
    if (value.isEmpty())
        throw EQbeError(QStringLiteral("Falta el valor de la condición para el campo %1").arg(label));
}

} // namespace

QString Condicion(const QString& column, TFieldType type, const TQbeCondicion& c, const QString& label,
                  const QString& dateFormat)
{
    const TClase clase = ClaseDe(type);
    if (clase == TClase::Otra)
        throw EQbeError(QStringLiteral("El campo %1 no admite condiciones").arg(label));
    // Tested before the value check because this operator needs no value. Text fields also match
    // the empty string, and the parentheses keep the OR together when the condition is combined
    // with others.
    if (c.Operador == TQbeOperador::Vacio)
        return clase == TClase::Texto ? QStringLiteral("(%1 IS NULL OR %1 = '')").arg(column)
                                      : QStringLiteral("%1 IS NULL").arg(column);
    requiereValor(c.Valor, label);
    if (c.Operador == TQbeOperador::ComienzaCon || c.Operador == TQbeOperador::Contiene) {
        if (clase != TClase::Texto)
            throw EQbeError(QStringLiteral("La condición '%1' solo se aplica a campos de texto (%2)")
                                .arg(QbeOperadorTexto(c.Operador), label));
        return column + QStringLiteral(" LIKE ") + PatronLike(c.Valor, c.Operador == TQbeOperador::Contiene, label);
    }
    if (c.Operador == TQbeOperador::Entre)
        requiereValor(c.Valor2, label);

    if (clase == TClase::Fecha) {
        // Whole days: a date-time column holding a time of day still matches its date, and
        // the comparison works on native date types and on ISO text alike.
        const double d = LeerFecha(c.Valor, dateFormat, label);
        // For 2024-03-05, from is '2024-03-05' and next is '2024-03-06'. Equal means from <=
        // column < next, and different is the exact opposite for non-null values.
        const QString from = LiteralFecha(d), next = LiteralFecha(d + 1);
        switch (c.Operador) {
        case TQbeOperador::Igual: return QStringLiteral("(%1 >= %2 AND %1 < %3)").arg(column, from, next);
        case TQbeOperador::Diferente: return QStringLiteral("(%1 < %2 OR %1 >= %3)").arg(column, from, next);
        // Greater starts at the next day, so a later hour of the same day does not count as
        // greater.
        case TQbeOperador::Mayor: return QStringLiteral("%1 >= %2").arg(column, next);
        case TQbeOperador::Menor: return QStringLiteral("%1 < %2").arg(column, from);
        case TQbeOperador::Entre: {
            const double d2 = LeerFecha(c.Valor2, dateFormat, label);
            // The upper day is included whole: from the 5th to the 7th ends before the 8th. The
            // bounds are not reordered, so a reversed pair matches nothing.
            return QStringLiteral("(%1 >= %2 AND %1 < %3)").arg(column, from, LiteralFecha(d2 + 1));
        }
        default: break;
        }
    }
    const QString a = literal(clase, type, c.Valor, label);
    switch (c.Operador) {
    case TQbeOperador::Igual: return column + QStringLiteral(" = ") + a;
    case TQbeOperador::Diferente: return column + QStringLiteral(" <> ") + a;
    case TQbeOperador::Mayor: return column + QStringLiteral(" > ") + a;
    case TQbeOperador::Menor: return column + QStringLiteral(" < ") + a;
    case TQbeOperador::Entre:
        return column + QStringLiteral(" BETWEEN ") + a + QStringLiteral(" AND ") + literal(clase, type, c.Valor2, label);
    default: break;
    }
    throw EQbeError(QStringLiteral("Condición desconocida para el campo %1").arg(label));
}

// Steps over literals, comments and whole words, and counts parentheses, so that just a top-level
// keyword is found. For SELECT * FROM (SELECT a FROM t WHERE a = 1) x the result is false, because
// that WHERE is at depth 1.
bool TieneWhere(const QString& sql)
{
    int depth = 0;
    const int n = int(sql.size());
    for (int i = 0; i < n;) {
        const QChar ch = sql[i];
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n && sql[j] != ch)
                ++j;
            // A doubled quote needs no case of its own: 'it''s' reads as two adjacent literals. An
            // unterminated one puts i past n and ends the scan.
            i = j + 1;
        } else if (ch == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
        } else if (ch == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const int end = int(sql.indexOf(QStringLiteral("*/"), i + 2));
            i = end < 0 ? n : end + 2;
        } else if (ch == QLatin1Char('(')) {
            ++depth, ++i;
        } else if (ch == QLatin1Char(')')) {
            --depth, ++i;
        } else if (ch.isLetter() || ch == QLatin1Char('_')) {
            int j = i;
            // Takes the whole word, so a name such as WHERE_ID is not mistaken for the keyword.
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_')))
                ++j;
            if (depth == 0 && sql.mid(i, j - i).compare(QLatin1String("WHERE"), Qt::CaseInsensitive) == 0)
                return true;
            i = j;
        } else {
            ++i;
        }
    }
    return false;
}

} // namespace qbesql
