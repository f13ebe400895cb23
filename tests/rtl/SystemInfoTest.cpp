/*
 * Compares the computer, user and address lookups with what the running system reports, so no
 * machine name is hard-coded. Expected values come from Qt, from getaddrinfo, or from ComputerName
 * and OSUserName, whose results the buffer-style calls have to repeat.
 */
#include "rtl/SystemInfo.h"

#include "QStringPrinter_p.h"

#include <QHostAddress>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <netdb.h>
#include <sys/socket.h>
#include <arpa/inet.h>

TEST(SystemInfo, NamesOfThisComputer)
{
    const QString host = HostName();
    ASSERT_FALSE(host.isEmpty());
    EXPECT_LE(host.size(), 63);
    EXPECT_EQ(host, QSysInfo::machineHostName());
    EXPECT_FALSE(ComputerName().contains(QLatin1Char('.')));
    EXPECT_TRUE(host.startsWith(ComputerName()));
    EXPECT_FALSE(OSUserName().isEmpty());
}

TEST(SystemInfo, BufferCallsReportTheLengthTheyNeed)
{
    const QString computer = ComputerName();
    char16_t small[2];
    std::uint32_t size = 2;
    // Two units hold one character and the terminator, so a longer name does not fit.
    EXPECT_FALSE(GetComputerNameW(small, &size));
    EXPECT_EQ(size, std::uint32_t(computer.size() + 1));   // needed, terminator included
    char16_t buffer[256];
    // The size is both input and output: the failed call left the needed length in it, so the
    // capacity has to be set again.
    size = 256;
    ASSERT_TRUE(GetComputerNameW(buffer, &size));
    EXPECT_EQ(size, std::uint32_t(computer.size()));       // copied, terminator not counted
    EXPECT_EQ(QString::fromUtf16(buffer), computer);

    const QString user = OSUserName();
    size = 256;
    ASSERT_TRUE(GetUserNameW(buffer, &size));
    EXPECT_EQ(size, std::uint32_t(user.size() + 1));       // this one counts the terminator
    EXPECT_EQ(QString::fromUtf16(buffer), user);
    size = 1;
    EXPECT_FALSE(GetUserNameW(buffer, &size));
    EXPECT_EQ(size, std::uint32_t(user.size() + 1));
    EXPECT_FALSE(GetUserNameW(buffer, nullptr));
}

// The resolver's own answer for the host name, in its order.
TEST(SystemInfo, IPv4AddressesInTheResolversOrder)
{
    QStringList expected;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // With no socket type given, getaddrinfo may list the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    // If the lookup fails, the expected list stays empty and HostIPv4Addresses has to return an
    // empty list too.
    if (getaddrinfo(HostName().toLocal8Bit().constData(), nullptr, &hints, &res) == 0) {
        for (addrinfo* p = res; p; p = p->ai_next) {
            char text[INET_ADDRSTRLEN];
            inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(p->ai_addr)->sin_addr, text, sizeof text);
            // A repeated address keeps its first place, which preserves the resolver's order.
            if (!expected.contains(QString::fromLatin1(text)))
                expected << QString::fromLatin1(text);
        }
        freeaddrinfo(res);
    }
    const QStringList got = HostIPv4Addresses();
    EXPECT_EQ(got, expected);
    for (const QString& a : got) {
        QHostAddress parsed;
        ASSERT_TRUE(parsed.setAddress(a)) << a.toStdString();
        EXPECT_EQ(parsed.protocol(), QAbstractSocket::IPv4Protocol);
        EXPECT_EQ(a.count(QLatin1Char('.')), 3);
    }
}
