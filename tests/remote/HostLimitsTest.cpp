// What one client can do to the daemon, and that it cannot stop the others: a request that
// runs long, sockets that never say hello, more connections than its share, requests it never
// reads the answers of, a frame larger than any request.
#include "TestAppServer.h"

#include "remote/CborCodec.h"
#include "remote/SDCOMConnection.h"
#include "remote/TRemoteServerHost.h"

#include <QCborArray>
#include <QCborMap>
#include <QTcpSocket>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace remotetest;

namespace {

std::unique_ptr<SDCOMConnection> client(const TRemoteServerHost& host)
{
    auto c = std::make_unique<SDCOMConnection>(nullptr);
    c->SetComputerName(QStringLiteral("127.0.0.1:%1").arg(host.Port()));
    c->SetServerName(ProgId);
    c->SetTimeout(10000);
    return c;
}

std::unique_ptr<QTcpSocket> rawSocket(const TRemoteServerHost& host)
{
    auto s = std::make_unique<QTcpSocket>();
    s->connectToHost(QHostAddress(QHostAddress::LocalHost), host.Port());
    EXPECT_TRUE(s->waitForConnected(5000));
    return s;
}

QByteArray frame(const QCborMap& m)
{
    return cbor::EncodeFrame(m, TRemoteServerHost::DefaultMaxFrameSize);
}

QByteArray hello()
{
    QCborMap m;
    m.insert(QStringLiteral("op"), QStringLiteral("hello"));
    m.insert(QStringLiteral("ids"), QCborArray{ProgId});
    return frame(m);
}

QByteArray echo(const QString& text)
{
    QCborMap m;
    m.insert(QStringLiteral("op"), QStringLiteral("call"));
    m.insert(QStringLiteral("method"), QStringLiteral("Echo"));
    m.insert(QStringLiteral("args"), QCborArray{cbor::FromVariant(Variant(text))});
    return frame(m);
}

// Everything the host sends until it closes the socket.
QByteArray readUntilClosed(QTcpSocket& s)
{
    QByteArray reply;
    while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(5000))
        reply += s.readAll();
    return reply + s.readAll();
}

QString errorMessage(const QByteArray& reply)
{
    if (reply.size() <= cbor::FrameHeaderSize)
        return {};
    const qint64 length = cbor::FrameLength(reply);
    return cbor::DecodePayload(reply.mid(cbor::FrameHeaderSize, length))
        .toMap()
        .value(QStringLiteral("error"))
        .toMap()
        .value(QStringLiteral("message"))
        .toString();
}

} // namespace

TEST(HostLimitsTest, ARequestThatRunsLongDelaysOnlyItsOwnClient)
{
    TRemoteServerHost host;
    host.Start(QHostAddress(QHostAddress::LocalHost), 0);
    CloseGate();
    std::thread slow([&] {
        auto c = client(host);
        c->SetTimeout(60000);
        EXPECT_EQ(c->AppServer().Invoke(QStringLiteral("Wait")), 0);
    });
    while (WaitersAtGate() == 0)
        QThread::msleep(5);
    // The first client's request is still inside; others are served meanwhile.
    for (int i = 0; i < 3; ++i) {
        auto other = client(host);
        EXPECT_EQ(other->AppServer().Invoke(QStringLiteral("Counter")), 1);
        EXPECT_EQ(other->AppServer().Invoke(QStringLiteral("Counter")), 2);
    }
    EXPECT_EQ(WaitersAtGate(), 1);
    OpenGate();
    slow.join();
}

TEST(HostLimitsTest, SocketsThatNeverSayHelloAreClosedAndFreeTheirPlaces)
{
    TRemoteServerHost host;
    host.SetMaxConnections(4);
    host.SetHelloTimeout(200);
    host.Start(QHostAddress(QHostAddress::LocalHost), 0);
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 4; ++i)
        idle.push_back(rawSocket(host));
    for (auto& s : idle) {
        readUntilClosed(*s);
        EXPECT_EQ(s->state(), QAbstractSocket::UnconnectedState);
    }
    auto c = client(host);
    EXPECT_EQ(c->AppServer().Invoke(QStringLiteral("Counter")), 1);
}

TEST(HostLimitsTest, AnIdleConnectionIsClosed)
{
    TRemoteServerHost host;
    host.SetIdleTimeout(200);
    host.Start(QHostAddress(QHostAddress::LocalHost), 0);
    auto s = rawSocket(host);
    s->write(hello());
    ASSERT_TRUE(s->waitForReadyRead(5000));
    readUntilClosed(*s);
    EXPECT_EQ(s->state(), QAbstractSocket::UnconnectedState);
    EXPECT_EQ(host.ConnectionCount(), 0);
}

TEST(HostLimitsTest, OnePeerGetsNoMoreThanItsShareOfConnections)
{
    TRemoteServerHost host;
    host.SetMaxConnectionsPerPeer(2);
    host.Start(QHostAddress(QHostAddress::LocalHost), 0);
    auto first = client(host);
    EXPECT_EQ(first->AppServer().Invoke(QStringLiteral("Counter")), 1);
    auto idle = rawSocket(host);
    auto third = rawSocket(host);
    EXPECT_EQ(errorMessage(readUntilClosed(*third)),
              QStringLiteral("El servidor de aplicaciones no admite más de 2 conexiones desde 127.0.0.1"));
    EXPECT_EQ(first->AppServer().Invoke(QStringLiteral("Counter")), 2);
    idle.reset();
    while (host.ConnectionCount() > 1)
        QThread::msleep(5);
    auto again = client(host);
    EXPECT_EQ(again->AppServer().Invoke(QStringLiteral("Counter")), 1);
}

TEST(HostLimitsTest, AClientThatNeverReadsItsAnswersIsNoLongerRead)
{
    TRemoteServerHost host;
    // Small bounds, so that what the kernels buffer on the way cannot hide them.
    host.SetMaxRequestSize(2 * 1024 * 1024 + 64);
    host.SetMaxPendingOutput(64 * 1024);
    host.Start(QHostAddress(QHostAddress::LocalHost), 0);
    auto flood = rawSocket(host);
    flood->setReadBufferSize(1);   // this client reads nothing of what it is sent
    flood->write(hello());
    const QByteArray big = echo(QString(1024 * 1024, u'x'));   // 1 MB a request, answered in kind
    for (int i = 0; i < 128; ++i)
        flood->write(big);
    // Push until the host stops taking: it reads no request while answers wait for the client.
    while (flood->waitForBytesWritten(500)) {
    }
    EXPECT_GT(flood->bytesToWrite(), 0);
    auto other = client(host);
    EXPECT_EQ(other->AppServer().Invoke(QStringLiteral("Counter")), 1);
    flood->abort();
    EXPECT_EQ(other->AppServer().Invoke(QStringLiteral("Counter")), 2);
}

TEST(HostLimitsTest, AFrameLargerThanAnyRequestIsRefusedBeforeItIsRead)
{
    TRemoteServerHost host;
    host.Start(QHostAddress(QHostAddress::LocalHost), 0);
    auto s = rawSocket(host);
    char header[4];
    qToBigEndian(quint32(200 * 1024 * 1024), header);   // under the frame limit, over the request limit
    s->write(header, 4);
    s->write(QByteArray(64 * 1024, 'a'));
    EXPECT_EQ(errorMessage(readUntilClosed(*s)),
              QStringLiteral("El mensaje de 209715200 bytes excede el límite de 16777216 bytes de la conexión"));
    auto c = client(host);
    EXPECT_EQ(c->AppServer().Invoke(QStringLiteral("Counter")), 1);
}
