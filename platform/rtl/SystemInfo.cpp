/*
 * Asks the operating system for the user and host names at each call and keeps nothing between
 * calls. HostName feeds the address look-up, while ComputerName reads the host name for itself.
 * The buffer calls wrap ComputerName and OSUserName and share copyOut; an empty name makes them
 * return false with *size untouched.
 */
#include "rtl/SystemInfo.h"

#include <QHostAddress>
#include <QHostInfo>

#include <pwd.h>
#include <unistd.h>

#include <cstring>
#include <vector>

QString OSUserName()
{
    std::vector<char> buf(16384);
    passwd pw;
    passwd* result = nullptr;
    // getpwuid_r returns 0 with a null result when the id has no entry, so both are tested.
    // pw_name points into buf and is converted while buf still exists.
    if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &result) == 0 && result && result->pw_name)
        return QString::fromLocal8Bit(result->pw_name);
    // Containers often run under a user id with no account entry.
    const QString env = qEnvironmentVariable("USER");
    return !env.isEmpty() ? env : qEnvironmentVariable("LOGNAME");
}

QString HostName()
{
    char buf[256] = {};
    if (gethostname(buf, sizeof buf - 1) != 0)
        return QString();
    const QString name = QString::fromLocal8Bit(buf);
    return name.size() > 63 ? QString() : name;
}

QString ComputerName()
{
    char buf[256] = {};
    if (gethostname(buf, sizeof buf - 1) != 0)
        return QString();
    const QString name = QString::fromLocal8Bit(buf);
    // HostName's 63-character limit is not applied here, so a long full name still yields its
    // first label.
    return name.section(QLatin1Char('.'), 0, 0);
}

QStringList HostIPv4Addresses()
{
    QStringList out;
    const QString name = HostName();
    if (name.isEmpty())
        return out;
    const QHostInfo info = QHostInfo::fromName(name);
    if (info.error() != QHostInfo::NoError)
        return out;
    for (const QHostAddress& a : info.addresses()) {
        bool ok = false;
        const quint32 v4 = a.toIPv4Address(&ok);
        // toIPv4Address also succeeds for an IPv4-mapped IPv6 address; the protocol test leaves
        // those out.
        if (ok && a.protocol() == QAbstractSocket::IPv4Protocol) {
            const QString text = QHostAddress(v4).toString();
            if (!out.contains(text))
                out.append(text);
        }
    }
    return out;
}

namespace {

bool copyOut(const QString& name, char16_t* buffer, std::uint32_t* size, bool countTerminator)
{
    if (!size)
        return false;
    const std::uint32_t needed = std::uint32_t(name.size()) + 1;
    // For "PC01" needed is 5: a capacity of 4 fails and reports 5, while success reports 4 or 5,
    // by countTerminator.
    if (!buffer || *size < needed) {
        *size = needed;
        return false;
    }
    std::memcpy(buffer, name.utf16(), name.size() * sizeof(char16_t));
    buffer[name.size()] = 0;
    *size = countTerminator ? needed : needed - 1;
    return true;
}

} // namespace

bool GetComputerNameW(char16_t* buffer, std::uint32_t* size)
{
    const QString name = ComputerName();
    if (name.isEmpty())
        return false;
    return copyOut(name, buffer, size, false);
}

bool GetUserNameW(char16_t* buffer, std::uint32_t* size)
{
    const QString name = OSUserName();
    if (name.isEmpty())
        return false;
    return copyOut(name, buffer, size, true);
}
