#pragma once
// Text files as the suite's Windows programs leave them: UTF-8 or UTF-16 with a byte-order
// mark, UTF-8 without one, or bytes of the Windows-1252 code page.
#include <QByteArray>
#include <QString>
#include <QStringList>

enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1252 };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

DecodedText DecodeWindowsText(const QByteArray& bytes);
QByteArray EncodeWindowsText(const QString& text, TextEncoding encoding);

// The lines of a text broken by CR LF, LF or a lone CR; a break at the very end opens no
// empty last line.
QStringList SplitLines(const QString& text);
