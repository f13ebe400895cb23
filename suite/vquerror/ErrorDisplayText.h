#pragma once
// What the error display writes: the box's caption and text and the log line, from the
// arguments of PGnMostrarError.
#include <QString>

struct ErrorDisplayText {
    // "<title> - <kind's name>"; the kind's name alone when the title is empty.
    static QString Caption(const QString& title, const QString& kind);
    // The message and, on a line of its own, the class name in brackets; for kind "G" (no
    // exception object) a fixed text.
    static QString Text(const QString& kind, const QString& className, const QString& message);
    // "<kind>\t<class>\t<message>\n", line breaks and tabs of the message as blanks.
    static QString LogLine(const QString& kind, const QString& className, const QString& message);
    // "Error de base de datos" for "D" …; an unknown kind is named as such.
    static QString KindName(const QString& kind);
};
