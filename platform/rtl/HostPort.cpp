/*
 * Splits a server text into host and port, telling bracketed, single-colon and all-host forms
 * apart.
 */
#include "rtl/HostPort.h"

std::optional<THostPort> ParseHostPort(const QString& text)
{
    THostPort out;
    QString port;
    bool hasPort = false;
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0 || (close + 1 < text.size() && text.at(close + 1) != u':'))
            return std::nullopt;
        out.Host = text.mid(1, close - 1);
        hasPort = close + 1 < text.size();
        // For "[::1]:5432" close is 4, so the host is mid(1, 3) and the port starts at 6. With
        // nothing after the bracket port is empty, and hasPort keeps it from being parsed.
        port = text.mid(close + 2);
    } else if (text.count(u':') == 1) {
        const qsizetype colon = text.indexOf(u':');
        out.Host = text.left(colon);
        hasPort = true;
        port = text.mid(colon + 1);
    } else {
        out.Host = text;
    }
    if (hasPort) {
        bool ok = false;
        const uint number = port.toUInt(&ok);
        if (!ok || number == 0 || number > 65535)
            return std::nullopt;
        out.Port = quint16(number);
    }
    return out;
}
