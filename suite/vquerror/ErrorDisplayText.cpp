/*
 * Turns an error's one-letter kind, class name and message into the strings that the message box
 * and the log need. The caption and the fallback for unknown letters both come from one mapping of
 * kinds to Spanish names. Everything is computed from the arguments, with no state kept between
 * calls.
 */
#include "suite/vquerror/ErrorDisplayText.h"

QString ErrorDisplayText::KindName(const QString& kind)
{
    if (kind == QLatin1String("R"))
        return QStringLiteral("Recursos del sistema agotados");
    if (kind == QLatin1String("D"))
        return QStringLiteral("Error de base de datos");
    if (kind == QLatin1String("C"))
        return QStringLiteral("Error de conversión");
    if (kind == QLatin1String("X"))
        return QStringLiteral("Error");
    if (kind == QLatin1String("G"))
        return QStringLiteral("Error general");
    return QStringLiteral("Error de tipo %1").arg(kind);
}

QString ErrorDisplayText::Caption(const QString& title, const QString& kind)
{
    const QString name = KindName(kind);
    // Trimming only decides whether the title counts as empty; a shown title keeps its blanks.
    // "Balance" with kind "D" gives "Balance - Error de base de datos".
    return title.trimmed().isEmpty() ? name : title + QStringLiteral(" - ") + name;
}

QString ErrorDisplayText::Text(const QString& kind, const QString& className, const QString& message)
{
    if (kind == QLatin1String("G"))
        return QStringLiteral("Se produjo un error sin descripción.");
    QString text = message.trimmed().isEmpty() ? QStringLiteral("(sin mensaje)") : message;
    if (!className.isEmpty())
        text += QStringLiteral("\n\n(%1)").arg(className);
    return text;
}

QString ErrorDisplayText::LogLine(const QString& kind, const QString& className, const QString& message)
{
    QString flat = message;
    // Replaced one for one, so a CR LF pair becomes two blanks.
    for (QChar& c : flat)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return kind + QLatin1Char('\t') + className + QLatin1Char('\t') + flat + QLatin1Char('\n');
}
