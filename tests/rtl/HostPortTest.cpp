/*
 * Runs a table of texts through ParseHostPort, which returns an empty optional for malformed text
 * and otherwise a host and a port. Port 0 in a result means that none was given, so a written port
 * of 0 is refused rather than confused with it.
 */
#include "rtl/HostPort.h"

#include "QStringPrinter_p.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    const char* text;
    bool valid;
    const char* host;
    quint16 port;
};

TEST(HostPort, ReadsHostAndPortAsUsersWriteThem)
{
    const Row rows[] = {
        {"localhost", true, "localhost", 0},
        {"127.0.0.1:7411", true, "127.0.0.1", 7411},
        {"[::1]:5432", true, "::1", 5432},
        {"[::1]", true, "::1", 0},
        {"fe80::1", true, "fe80::1", 0},     // a bare IPv6 address is all host
        {"", true, "", 0},
        {":7411", true, "", 7411},           // the caller refuses an empty host if it must
        {"host:", false, "", 0},
        {"host:0", false, "", 0},
        {"host:65536", false, "", 0},
        {"host:12a", false, "", 0},
        {"[::1", false, "", 0},
        {"[::1]x", false, "", 0},
        {"[::1]:", false, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const auto parsed = ParseHostPort(QString::fromLatin1(row.text));
        // ASSERT, because the checks below dereference the optional, which must hold a value for a
        // valid row.
        ASSERT_EQ(parsed.has_value(), row.valid);
        if (!row.valid)
            continue;
        EXPECT_EQ(parsed->Host, QString::fromLatin1(row.host));
        EXPECT_EQ(parsed->Port, row.port);
    }
}

} // namespace
