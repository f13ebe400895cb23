#pragma once
// A server as users write it, "host[:port]": an IPv6 address goes in brackets when a port
// follows ("[::1]:5432"); a bare IPv6 address (more than one ':') is all host.
#include <QString>

#include <optional>

struct THostPort {
    QString Host;        // may be empty; the caller decides what that means
    quint16 Port = 0;    // 0 when the text names none
};

// nullopt for an unclosed bracket, text after "]" that is not ":port", or a port that is not a
// number from 1 to 65535 (also an empty one after ':').
std::optional<THostPort> ParseHostPort(const QString& text);
