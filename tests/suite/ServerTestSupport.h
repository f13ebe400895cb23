/*
 * Gives each server test its own SQLite file with demo data and a way to reach it. ServerPathTest
 * first registers the server class, then makes the database and its configuration current, then
 * starts a host if the test runs over loopback; connect() and login() come after that. A login
 * takes two calls: MenuLogin yields a text that ProgramLogin must receive. count() and exec() go
 * around the server and open the same file directly, so a test can check or change data
 * independently of the connection under test.
 */
#pragma once
// The server tests: a fresh SQLite file with the demo data, made the configuration that new
// server objects take, and the two paths to it: in-process and a daemon host on loopback.
#include "common/TestSupport.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "remote/TRemoteServerHost.h"
#include "suite/server/ServerSecurity.h"
#include "suite/server/TDemoDataGenerator.h"
#include "suite/server/TServerConfig.h"
#include "suite/server/TServerDatabase.h"
#include "suite/server/TVNmZalpoServer.h"

#include <QDir>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>

// Lets gtest print QString values in failure messages. gtest finds it by argument-dependent
// lookup, so it stands in the global namespace with QString, not in servertest.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << s.toStdString();
}

namespace servertest {

inline const QString kPassword = QStringLiteral("clave de prueba 7");
inline const QString kProgram = QStringLiteral("VNmZalpo");

// Valid only while a test runs. Names of parameterized tests contain slashes, which would nest
// folders: "Paths/ServerProviderTest" becomes "Paths_ServerProviderTest". The path's name is part
// of the key, so the two runs of a test do not share a folder.
inline QString testKey()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString key = QString::fromLatin1(info->test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(info->name());
    return key.replace(QLatin1Char('/'), QLatin1Char('_'));
}

// A new database file with demo data; it becomes TServerConfig::Current().
inline TServerConfig freshServer(int companies = 2, int lines = 120, TServerConfig config = {})
{
    // Driver and database are always replaced; other settings the caller passed in are kept.
    config.Driver = QStringLiteral("SQLite");
    config.Database = QDir(testsupport::freshDir(testKey())).filePath(QStringLiteral("server.db"));
    TServerDatabase db(config);
    TDemoDataGenerator::Generate(db, {companies, lines, 1, kPassword});
    TServerConfig::SetCurrent(config);
    return config;
}

// Rows of a table, read on a connection of the test's own.
inline int count(const TServerConfig& config, const QString& sql)
{
    TServerDatabase db(config);
    QSqlQuery q = db.Exec(sql);
    // A query without a row gives -1, which cannot be mistaken for a count of 0.
    return q.next() ? q.value(0).toInt() : -1;
}

inline void exec(const TServerConfig& config, const QString& sql)
{
    TServerDatabase db(config);
    db.Exec(sql);
}

// The 8-element login request of the module.
inline Variant loginRequest(const QString& datum, const QString& user, int company = 1, const QString& program = kProgram)
{
    return Variant::ArrayOf({Variant(datum), Variant(user), Variant(QString()), Variant(QStringLiteral("A")),
                             Variant(company), Variant(program), Variant(QStringLiteral("127.0.0.1")),
                             Variant(QStringLiteral("TCP"))});
}

// Returns the text that ProgramLogin expects as the first element of its request. A failure is
// recorded with EXPECT, since ASSERT cannot be used in a function that returns a value.
inline QString menuLogin(TAppServer& server, const QString& user = QStringLiteral("DEMO"), const QString& password = kPassword)
{
    Variant u(user), p(password), datum, error;
    const int r = server.Invoke(QStringLiteral("MenuLogin"), u, p, datum, error);
    EXPECT_EQ(r, 0) << error.ToString().toStdString();
    return datum.ToString();
}

inline Variant login(TAppServer& server, int company = 1)
{
    // The answer starts as an array without elements (bounds 0 to -1) and the error as an empty
    // string.
    Variant request = loginRequest(menuLogin(server), QStringLiteral("DEMO"), company), answer = Variant::CreateArray(0, -1),
            error{QString()};
    const int r = server.Invoke(QStringLiteral("ProgramLogin"), request, answer, error);
    EXPECT_EQ(r, 0) << error.ToString().toStdString();
    return answer;
}

// Runs each test on both paths: "InProcess" and "Loopback" (a daemon host in this process).
class ServerPathTest : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        TVNmZalpoServer::EnsureRegistered();
        m_config = freshServer();
        if (remote()) {
            m_host = std::make_unique<TRemoteServerHost>();
            // Port 0 lets the system pick a free one; connect() asks the host for the number.
            m_host->Start(QHostAddress(QHostAddress::LocalHost), 0);
        }
    }
    void TearDown() override
    {
        // Connections go first, while the host they talk to still runs.
        m_connections.clear();
        m_host.reset();
    }

    bool remote() const { return GetParam() == QLatin1String("Loopback"); }

    SDCOMConnection& connect(const QString& identity = QString::fromLatin1(TVNmZalpoServer::ProgId))
    {
        auto c = std::make_unique<SDCOMConnection>(nullptr);
        c->SetServerName(identity);
        if (remote())
            c->SetComputerName(QStringLiteral("127.0.0.1:%1").arg(m_host->Port()));
        c->Open();
        m_connections.push_back(std::move(c));
        // The reference stays valid when more connections are added, because the vector moves the
        // pointers and not the objects.
        return *m_connections.back();
    }

    TServerConfig m_config;
    std::unique_ptr<TRemoteServerHost> m_host;
    std::vector<std::unique_ptr<SDCOMConnection>> m_connections;
};

inline std::string pathName(const ::testing::TestParamInfo<QString>& info)
{
    return info.param.toStdString();
}

#define SERVER_PATHS(suite)                                                                              \
    INSTANTIATE_TEST_SUITE_P(Paths, suite, ::testing::Values(QStringLiteral("InProcess"), QStringLiteral("Loopback")), \
                             servertest::pathName)

} // namespace servertest
