#pragma once
// The two paths every scenario runs on: the server registered in-process, and the same server
// run by a daemon on loopback TCP.
#include "TestAppServer.h"
#include "remote/SDCOMConnection.h"
#include "remote/TRemoteServerHost.h"

#include <gtest/gtest.h>
#include <memory>

namespace remotetest {

enum class Path { InProcess, Tcp };

inline std::string PathName(const testing::TestParamInfo<Path>& info)
{
    return info.param == Path::InProcess ? "InProcess" : "Tcp";
}

// One daemon for the whole test program, on a free loopback port.
inline TRemoteServerHost& SharedHost()
{
    static std::unique_ptr<TRemoteServerHost> host = [] {
        auto h = std::make_unique<TRemoteServerHost>();
        h->Start(QHostAddress(QHostAddress::LocalHost), 0);
        return h;
    }();
    return *host;
}

inline QString ComputerNameFor(Path path)
{
    return path == Path::InProcess ? QString() : QStringLiteral("127.0.0.1:%1").arg(SharedHost().Port());
}

// A connection (owned by the caller) with the test server's identity on the path.
inline std::unique_ptr<SDCOMConnection> MakeConnection(Path path)
{
    auto c = std::make_unique<SDCOMConnection>(nullptr);
    c->SetName(QStringLiteral("DCOMCnction"));
    c->SetComputerName(ComputerNameFor(path));
    c->SetServerName(ProgId);
    c->SetTimeout(10000);
    return c;
}

} // namespace remotetest
