#pragma once
// Facts about this computer and its user, in the forms the platform gives them.
#include <QString>
#include <QStringList>

#include <cstdint>

// The operating system's name of the user running the process; empty when it cannot be told.
QString OSUserName();
// The computer's name: its host name up to the first dot.
QString ComputerName();
// The host name as the resolver knows it; empty when it is longer than 63 characters (it would
// not fit the platform's 64-byte buffer) or cannot be read.
QString HostName();
// The IPv4 addresses the resolver gives for HostName(), in its order, dotted decimal; empty
// when the name cannot be read or resolves to no IPv4 address. Blocks for the look-up.
QStringList HostIPv4Addresses();

// The platform's calls on a caller's buffer, for code that keeps their buffer contract.
// *size is the capacity in UTF-16 units. On success the name and a terminator are copied and
// *size becomes the length without the terminator (GetComputerNameW) or with it
// (GetUserNameW); when the buffer is too small they return false and *size becomes the
// capacity needed, terminator included.
bool GetComputerNameW(char16_t* buffer, std::uint32_t* size);
bool GetUserNameW(char16_t* buffer, std::uint32_t* size);
