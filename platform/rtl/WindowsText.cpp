/*
 * Turns the bytes of a text file into a QString and back, and cuts text into lines. Decoding goes
 * from the surest sign to the weakest: a byte-order mark decides at once, then valid UTF-8, and
 * Windows-1252 takes whatever is left because each byte has a character there. The encoding
 * reported with the text can be handed to the encoder, which puts the mark back where that
 * encoding has one.
 */
#include "rtl/WindowsText_p.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Windows-1252 at 0x80..0x9F; the rest of the page is Latin-1. Unassigned bytes keep their
// code, as the platform's conversion does.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromCp1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        // Byte 0x93 takes entry 0x13 of the table and becomes U+201C; bytes outside 0x80 to 0x9F
        // are their own code.
        out[i] = QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return out;
}

// Characters outside the page become '?', as a Windows program writing ANSI text does.
QByteArray toCp1252(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        char b = '?';
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            b = char(c);
        } else {
            // The position found gives the byte: U+20AC is entry 0, hence 0x80. U+0080 is not in
            // the table and becomes '?'.
            for (int k = 0; k < 32; ++k)
                if (kCp1252High[k] == c) {
                    b = char(0x80 + k);
                    break;
                }
        }
        out[i] = b;
    }
    return out;
}

} // namespace

DecodedText DecodeWindowsText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {QString::fromUtf8(bytes.mid(3)), TextEncoding::Utf8Bom};
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder d(QStringConverter::Utf16LE);
        return {d(bytes.mid(2)), TextEncoding::Utf16LE};
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringConverter::Utf16BE);
        return {d(bytes.mid(2)), TextEncoding::Utf16BE};
    }
    // Stateless makes a sequence cut off at the end an error instead of holding it for a next
    // call, so "caf\xE9" falls through to Windows-1252. Pure ASCII and empty input count as UTF-8.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return {text, TextEncoding::Utf8};
    return {fromCp1252(bytes), TextEncoding::Windows1252};
}

QByteArray EncodeWindowsText(const QString& text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return text.toUtf8();
    case TextEncoding::Utf8Bom: return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LE: {
        // An encoder made without flags writes no mark, so it is added by hand.
        QStringEncoder e(QStringConverter::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(e(text));
    }
    case TextEncoding::Utf16BE: {
        QStringEncoder e(QStringConverter::Utf16BE);
        return QByteArray("\xFE\xFF") + QByteArray(e(text));
    }
    case TextEncoding::Windows1252: return toCp1252(text);
    }
    return text.toUtf8();
}

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const qsizetype start = i;
        while (i < n && text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n'))
            ++i;
        lines.append(text.mid(start, i - start));
        // Testing CR before LF consumes CR LF as one break. "a\r\n\r\nb" gives "a", "" and "b"; LF
        // followed by CR counts as two breaks.
        if (i < n && text[i] == QLatin1Char('\r'))
            ++i;
        if (i < n && text[i] == QLatin1Char('\n'))
            ++i;
    }
    return lines;
}
