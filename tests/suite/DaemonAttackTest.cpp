// The attacks that came over the daemon's socket, replayed on the `vnmzalpo-server` program:
// a never-ending query, sockets that never say hello, and SIGTERM while the query runs.
#include "ServerTestSupport.h"

#include "data/TField.h"
#include "remote/SClientDataSet.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QThread>
#include <atomic>
#include <thread>

using namespace servertest;

namespace {

#ifndef VELMOR_SERVER_EXE
#define VELMOR_SERVER_EXE ""
#endif

// The daemon on a settings file of the test's own; its port once it listens.
class Daemon {
public:
    // Writes the settings beside the database and starts the program with port 0, which lets the
    // system pick a free port. The constructor returns once the port has been read from the
    // program's output, so a test can connect right away.
    Daemon(const TServerConfig& config, const QString& extra)
    {
        const QString ini = QFileInfo(config.Database).absolutePath() + QStringLiteral("/daemon.ini");
        QFile f(ini);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("[Database]\nDriver=SQLite\nDatabase=%1\n%2").arg(config.Database, extra).toUtf8());
        f.close();
        m_process.start(QString::fromUtf8(VELMOR_SERVER_EXE), {QStringLiteral("--config"), ini, QStringLiteral("--port"), QStringLiteral("0")});
        EXPECT_TRUE(m_process.waitForStarted(10000));
        QString banner;
        // The line may arrive in pieces, so output is gathered until a line break. Ten seconds
        // without output end the loop, and the match below then fails and shows what was received.
        while (!banner.contains(QLatin1Char('\n')) && m_process.waitForReadyRead(10000))
            banner += QString::fromUtf8(m_process.readAllStandardOutput());
        const auto m = QRegularExpression(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)")).match(banner);
        EXPECT_TRUE(m.hasMatch()) << banner.toStdString() << m_process.readAllStandardError().toStdString();
        m_port = m.captured(1);
    }
    // Ends a process that a test left running and waits for it. After a test that stopped the
    // daemon itself there is nothing to do.
    ~Daemon()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    // Opens a new connection at each call and hands it to the caller, so several clients can be
    // connected at once.
    std::unique_ptr<SDCOMConnection> connect() const
    {
        auto c = std::make_unique<SDCOMConnection>(nullptr);
        c->SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgIdNet));
        c->SetComputerName(QStringLiteral("127.0.0.1:") + m_port);
        c->SetTimeout(60000);
        c->Open();
        return c;
    }
    quint16 Port() const { return quint16(m_port.toUInt()); }
    QProcess& Process() { return m_process; }

private:
    QProcess m_process;
    QString m_port;
};

// Opens a small parameterised query for company 1 over the given connection; the tests use its
// single row as proof that a client is being served.
int companyRows(SDCOMConnection& conn)
{
    SClientDataSet company(nullptr);
    company.SetRemoteServer(&conn);
    company.SetProviderName(QStringLiteral("DtsGnEmpre"));
    company.Params().CreateParam(ftSmallint, QStringLiteral("PSM_COD_EMPR"), ptInput).SetAsSmallInt(1);
    company.Open();
    return company.RecordCount();
}

} // namespace

TEST(DaemonAttackTest, ANeverEndingQueryHoldsOnlyItsClientAndSigtermEndsTheDaemon)
{
    const TServerConfig config = freshServer(2, 200);
    // An hour is far beyond the length of the test, so the time limit on queries cannot be what
    // ends this one.
    Daemon daemon(config, QStringLiteral("[Limits]\nQuerySeconds=3600\n"));
    std::atomic<bool> done{false};
    QString why;
    // The connection and the data set are created and used inside this thread, because Open blocks
    // until the query ends.
    std::thread attacker([&] {
        auto conn = daemon.connect();
        login(conn->AppServer());
        SClientDataSet endless(nullptr);
        endless.SetRemoteServer(conn.get());
        endless.SetProviderName(QStringLiteral("DtsPTemporal"));
        // Joins the table with itself five times without a condition, so the work grows with the
        // fifth power of its row count.
        endless.SetCommandText(QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC A, NM_SAPMC B, NM_SAPMC C, NM_SAPMC D, NM_SAPMC E"));
        try {
            endless.Open();
        } catch (const Exception& e) {
            why = e.Message();
        }
        done = true;
    });
    // Gives the thread time to log in and start the query before the other clients come.
    QThread::msleep(300);
    for (int i = 0; i < 3; ++i) {
        auto other = daemon.connect();
        login(other->AppServer());
        EXPECT_EQ(companyRows(*other), 1);
    }
    // The long query must still be running here; otherwise the three clients above would have
    // proved nothing about being served beside it.
    EXPECT_FALSE(done);
    // terminate sends SIGTERM, and the daemon must then leave by itself with code 0 while a query
    // is in progress.
    daemon.Process().terminate();
    ASSERT_TRUE(daemon.Process().waitForFinished(10000));
    EXPECT_EQ(daemon.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(daemon.Process().exitCode(), 0);
    // The thread writes why without a lock, so it may be read only after the join.
    attacker.join();
    EXPECT_TRUE(done);
    EXPECT_FALSE(why.isEmpty());
}

TEST(DaemonAttackTest, IdleSocketsDoNotFillTheConnectionLimit)
{
    const TServerConfig config = freshServer(1, 30);
    // Eight connections are allowed and a silent one has one second to say hello, so the eight
    // sockets below take up every place for a moment.
    Daemon daemon(config, QStringLiteral("[Listen]\nMaxConnections=8\nHelloSeconds=1\n"));
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 8; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress(QHostAddress::LocalHost), daemon.Port());
        ASSERT_TRUE(idle.back()->waitForConnected(5000));
    }
    for (auto& s : idle) {
        // Reads whatever arrives until the daemon closes the socket. If five seconds pass in
        // silence the loop ends too, and the state check then fails.
        while (s->state() == QAbstractSocket::ConnectedState && s->waitForReadyRead(5000))
            s->readAll();
        EXPECT_EQ(s->state(), QAbstractSocket::UnconnectedState);
    }
    // The places are free again, so a ninth client can connect, log in and get its row.
    auto conn = daemon.connect();
    login(conn->AppServer());
    EXPECT_EQ(companyRows(*conn), 1);
}
