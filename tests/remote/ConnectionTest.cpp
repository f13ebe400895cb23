/*
 * Runs remote calls against an application server and checks results, errors, connection state and
 * session state. The parameterised tests repeat one script over the in-process and the TCP path,
 * so both must give the same answers. The remaining tests start their own host, use a shared one
 * or open a bare socket, to reach what only the wire shows: dropped connections, size and
 * connection limits, timeouts and bad frames. The server's Counter method is the common probe: its
 * value starts at 1 in a new session, so the number returned tells whether a connection kept its
 * session or got a new one.
 */
#include "RemotePaths.h"

#include "remote/CborCodec.h"
#include "remote/RemoteErrors.h"
#include "remote/TAppServer.h"
#include "remote/TRemoteAppServer.h"

#include <QCborArray>
#include <QCborMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>
#include <gtest/gtest.h>
#include <limits>

using namespace remotetest;

namespace {

class ConnectionTest : public testing::TestWithParam<Path> {
protected:
    // GoogleTest builds a new fixture for each test and parameter, so a test starts with its own
    // connection and its Counter starts at 1. The parameter is already set when members are
    // initialised, which is why GetParam() can be used here.
    std::unique_ptr<SDCOMConnection> conn = MakeConnection(GetParam());
};

INSTANTIATE_TEST_SUITE_P(Paths, ConnectionTest, testing::Values(Path::InProcess, Path::Tcp), PathName);

// Compares type, then array bounds, then contents, calling itself for the elements. The label
// grows with the depth, so a mismatch in the first element of an inner array reads "Nested[1][0]".
// An ASSERT leaves only the current call: sibling elements and the calling test still go on.
void ExpectSame(const Variant& expected, const Variant& actual, const std::string& where)
{
    // The type is compared before the value, so a result that would compare equal but came back as
    // another type still fails.
    ASSERT_EQ(expected.VarType(), actual.VarType()) << where << ": " << Variant::TypeName(actual.VarType()).toStdString();
    if (expected.IsArray()) {
        ASSERT_EQ(expected.LowBound(), actual.LowBound()) << where;
        ASSERT_EQ(expected.HighBound(), actual.HighBound()) << where;
        // An empty array has bounds 0 and -1, so the loop body never runs and the bounds checked
        // above are the whole comparison.
        for (int i = expected.LowBound(); i <= expected.HighBound(); ++i)
            ExpectSame(expected[i], actual[i], where + "[" + std::to_string(i) + "]");
        return;
    }
    if (expected.BaseType() == varUInt64)
        EXPECT_EQ(expected.ToExtended(), actual.ToExtended()) << where;
    else
        EXPECT_TRUE(expected == actual) << where << ": " << actual.ToString().toStdString();
}

TEST_P(ConnectionTest, LateBoundCallsWriteByReferenceArgumentsBack)
{
    Variant a("uno"), b(2);
    // Nothing has opened the connection explicitly in this test; the check after the call expects
    // it to be open. The two arguments come back exchanged, each with its own type: a goes from
    // "uno" to 2 and b from 2 to "uno", while 7 is the method's own result.
    EXPECT_EQ(conn->AppServer().Invoke(QStringLiteral("swap"), a, b), 7);   // names without regard to case
    EXPECT_TRUE(conn->Connected());
    ExpectSame(Variant(2), a, "a");
    ExpectSame(Variant("uno"), b, "b");

    // The login shape: the empty answer array is replaced by the server's.
    Variant request = VarArrayOf({Variant("dato"), Variant("jperez"), Variant(""), Variant("C"), Variant(12)});
    // The bounds 0 and -1 give no elements, yet the answer comes back with three, so an argument
    // written back may change its size. Likewise error goes in as an Empty variant and comes back
    // as text.
    Variant answer = Variant::CreateArray(0, -1, varVariant), error;
    EXPECT_EQ(conn->AppServer().Invoke(QStringLiteral("Login"), request, answer, error), 0);
    ExpectSame(VarArrayOf({Variant("PG"), Variant("JPEREZ"), Variant(13)}), answer, "answer");
    ExpectSame(Variant(""), error, "error");

    // Element 1 is the user name, as the expected message shows by repeating it. The result
    // separates the outcomes: 0 for the accepted login, 1 for the refused one.
    request[1] = Variant("nadie");
    EXPECT_EQ(conn->AppServer().Invoke(QStringLiteral("Login"), request, answer, error), 1);
    EXPECT_EQ(error.ToString(), QStringLiteral("Usuario desconocido: nadie"));
}

TEST_P(ConnectionTest, EveryVariantTypeRoundTrips)
{
    // Four elements, at indexes -2 to 1, hold -2000, -1000, 0 and 1000. A codec that rebuilt
    // arrays from index 0 would lose the lower bound and fail in ExpectSame.
    Variant typedArray = Variant::CreateArray(-2, 1, varInteger);
    for (int i = -2; i <= 1; ++i)
        typedArray[i] = Variant(i * 1000);
    // Integer types are mostly tried at an end of their range, where a narrower or wrongly signed
    // encoding would show. The blob states its length of 10 because it begins with a zero byte, at
    // which a plain C string would end. Empty, Null, empty text, empty blob and empty array are
    // separate cases since each must come back as itself and not as one of the others.
    const std::vector<std::pair<std::string, Variant>> cases = {
        {"Empty", Variant()},
        {"Null", Variant::Null()},
        {"Smallint", Variant(qint16(-32768))},
        {"Integer", Variant(std::numeric_limits<int>::min())},
        {"Single", Variant(1.5f)},
        {"Double", Variant(-1.0 / 3.0)},
        {"Currency", Variant(Currency{-922337203685477580})},
        {"Date", Variant::FromDate(45291.999988426)},
        {"OleStr", Variant("ole").AsType(varOleStr)},
        {"Boolean", Variant(true)},
        {"ShortInt", Variant(qint8(-128))},
        {"Byte", Variant(quint8(255))},
        {"Word", Variant(quint16(65535))},
        {"LongWord", Variant(4294967295u)},
        {"Int64", Variant(std::numeric_limits<long long>::min())},
        {"UInt64", Variant(std::numeric_limits<unsigned long long>::max())},
        {"String", Variant("ansi").AsType(varString)},
        {"UString", Variant(QStringLiteral("Señor Ñandú \u20AC \U0001F600"))},
        {"EmptyText", Variant("")},
        {"Blob", Variant::FromBytes(QByteArray("\0\xff\x01 binary", 10))},
        {"EmptyBlob", Variant::FromBytes(QByteArray())},
        {"EmptyArray", Variant::CreateArray(0, -1, varVariant)},
        {"TypedArrayOffZero", typedArray},
        {"ZeroByteArrayOffZero", Variant::CreateArray(3, 5, varByte)},
        {"Nested", VarArrayOf({Variant::Null(), VarArrayOf({Variant(qint16(1)), Variant("x")}),
                               Variant::FromBytes("ab"), Variant()})},
    };
    std::vector<Variant> args;
    for (const auto& c : cases)
        args.push_back(c.second);
    // All the values travel in a single call, whose result is the number of arguments the server
    // received. Call writes the echoed values back into args, so the originals have to be kept in
    // cases for the comparison.
    EXPECT_EQ(conn->AppServer().Call(QStringLiteral("Echo"), args), int(cases.size()));
    // This must stop the test on a mismatch, because the loop below indexes args by the size of
    // cases.
    ASSERT_EQ(args.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        ExpectSame(cases[i].second, args[i], cases[i].first);
}

TEST_P(ConnectionTest, UnknownMethodAndWrongArgumentCountRaise)
{
    Variant x;
    try {
        // If the call returns normally, FAIL leaves the test. An exception of another class is not
        // caught here and makes GoogleTest report a failure, so the class is checked as well as
        // the message.
        conn->AppServer().Invoke(QStringLiteral("NoExiste"), x);
        FAIL() << "no error";
    } catch (const EAppServerError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("El servidor de aplicaciones no tiene el método \"NoExiste\""));
    }
    try {
        conn->AppServer().Invoke(QStringLiteral("Swap"), x);
        FAIL() << "no error";
    } catch (const EAppServerError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("El método \"Swap\" del servidor de aplicaciones espera 2 argumentos y recibió 1"));
    }
    // The connection survives a refused call.
    EXPECT_EQ(conn->AppServer().Invoke(QStringLiteral("Counter")), 1);
}

TEST_P(ConnectionTest, ServerExceptionArrivesAsItsOwnClass)
{
    Variant msg("'abc' is not a valid integer value");
    try {
        // The server method raises an error with the text it is given. The handler names
        // EConvertError, so the exception must keep its class on both paths and not turn into a
        // general server error.
        conn->AppServer().Invoke(QStringLiteral("Fail"), msg);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), msg.ToString());
    }
}

TEST_P(ConnectionTest, OneSessionPerConnection)
{
    EXPECT_EQ(conn->AppServer().Invoke(QStringLiteral("Counter")), 1);
    EXPECT_EQ(conn->AppServer().Invoke(QStringLiteral("Counter")), 2);
    // The second connection is open at the same time as the first and still counts from 1, so the
    // count belongs to the session and not to the server.
    auto other = MakeConnection(GetParam());
    EXPECT_EQ(other->AppServer().Invoke(QStringLiteral("Counter")), 1);
    // Closing ends the session: after reopening the count is 1, where a surviving session would
    // have given 3.
    conn->SetConnected(false);
    EXPECT_FALSE(conn->Connected());
    conn->SetConnected(true);
    EXPECT_EQ(conn->AppServer().Invoke(QStringLiteral("Counter")), 1);
    // A new identity closes the connection; the class identifier finds the same server.
    conn->SetServerName(QString());
    EXPECT_FALSE(conn->Connected());
    // Taking size - 2 characters from position 1 drops the first and the last one: "{AB}" has 4
    // characters, and mid(1, 2) leaves "AB".
    conn->SetServerGUID(ClassId.toLower().mid(1, ClassId.size() - 2));   // no braces, lower case
    conn->SetConnected(true);
    // Only the served identity is folded to upper case here, so this comparison relies on ClassId
    // being written in capitals.
    EXPECT_EQ(conn->ServedIdentity().toUpper(), ClassId.mid(1, ClassId.size() - 2));
}

TEST_P(ConnectionTest, AlternativeIdentityIsServedWhenTheFirstIsUnknown)
{
    conn->SetServerName(QStringLiteral("VNoHay.VNoHayDmr"));
    conn->SetServerNameNet(ProgId);
    conn->SetPublicKeyToken(QStringLiteral("0123456789abcdef"));
    int after = 0;
    // Adds 1 only when the sender is this connection, so the expected total of 1 means exactly one
    // notification came from it.
    conn->AfterConnect = [&](TComponent* sender) { after += sender == conn.get(); };
    conn->SetConnected(true);
    EXPECT_EQ(after, 1);
    // The identity reported is the one that was found, not the first one asked for.
    EXPECT_EQ(conn->ServedIdentity(), ProgId);
}

TEST_P(ConnectionTest, UnknownIdentityRaisesTheConnectionsErrorAndStaysClosed)
{
    conn->SetServerName(QStringLiteral("VNoHay.VNoHayDmr"));
    try {
        conn->SetConnected(true);
        FAIL() << "no error";
    } catch (const ERemoteConnectionError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No hay un servidor de aplicaciones registrado como \"VNoHay.VNoHayDmr\""));
    }
    EXPECT_FALSE(conn->Connected());
    conn->SetServerName(QString());
    EXPECT_THROW(conn->SetConnected(true), ERemoteConnectionError);   // no identity at all
}

TEST(ConnectionAddressTest, BadOrUnreachableComputerNamesRaise)
{
    // Pairs of a computer name and the start of the expected message. The first five are refused
    // as addresses: a port that is not a number, ports outside 1 to 65535, an empty host and an
    // unclosed IPv6 bracket. The last is well formed and fails only on connecting.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("127.0.0.1:abc"), QStringLiteral("Puerto no válido")},
        {QStringLiteral("127.0.0.1:0"), QStringLiteral("Puerto no válido")},
        {QStringLiteral("127.0.0.1:70000"), QStringLiteral("Puerto no válido")},
        {QStringLiteral(":7411"), QStringLiteral("Nombre de equipo no válido")},
        {QStringLiteral("[::1"), QStringLiteral("Nombre de equipo no válido")},
        // Port 1 on loopback: nobody listens.
        {QStringLiteral("127.0.0.1:1"), QStringLiteral("No se pudo conectar con el servidor de aplicaciones en 127.0.0.1:1")},
    };
    for (const auto& [name, expected] : cases) {
        // A new connection for each name keeps the cases independent. It starts on the in-process
        // path; the computer name set next is what makes it use an address.
        auto conn = MakeConnection(Path::InProcess);
        conn->SetComputerName(name);
        try {
            conn->SetConnected(true);
            // Does not leave the test, unlike FAIL, so the remaining names are still tried.
            ADD_FAILURE() << name.toStdString() << ": no error";
        } catch (const ERemoteConnectionError& e) {
            EXPECT_TRUE(e.Message().startsWith(expected)) << name.toStdString() << ": " << e.Message().toStdString();
        }
        EXPECT_FALSE(conn->Connected());
    }
}

TEST(RemotePathTest, DroppedConnectionFailsTheCallThatNeedsItThenReconnects)
{
    TRemoteServerHost host;
    // Port 0 lets the system choose a free port, so Port() gives the number to connect to only
    // after Start.
    host.Start(QHostAddress(QHostAddress::LocalHost), 0);
    auto conn = MakeConnection(Path::Tcp);
    conn->SetComputerName(QStringLiteral("localhost:%1").arg(host.Port()));
    EXPECT_EQ(conn->AppServer().Invoke(QStringLiteral("Counter")), 1);
    EXPECT_EQ(host.ConnectionCount(), 1);

    host.DropConnections();
    try {
        // The client meets the loss in this call. The call has to fail and not reconnect by
        // itself, since a silent retry would run in a new session and lose the caller's state on
        // the server.
        conn->AppServer().Invoke(QStringLiteral("Counter"));
        FAIL() << "no error";
    } catch (const ERemoteConnectionError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Se perdió la conexión con el servidor de aplicaciones en localhost:")))
            << e.Message().toStdString();
    }
    EXPECT_FALSE(conn->Connected());

    conn->SetConnected(true);   // a fresh connection, a fresh session
    EXPECT_TRUE(conn->Connected());
    EXPECT_EQ(conn->AppServer().Invoke(QStringLiteral("Counter")), 1);

    // The port is taken while the host listens: a second host cannot have it.
    TRemoteServerHost second;
    try {
        second.Start(QHostAddress(QHostAddress::LocalHost), host.Port());
        FAIL() << "no error";
    } catch (const ERemoteConnectionError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("El servidor de aplicaciones no puede escuchar en 127.0.0.1:%1").arg(host.Port())))
            << e.Message().toStdString();
    }
    EXPECT_FALSE(second.IsListening());

    host.Stop();
    EXPECT_THROW(conn->AppServer().Invoke(QStringLiteral("Counter")), ERemoteConnectionError);
    EXPECT_THROW(conn->SetConnected(true), ERemoteConnectionError);   // nobody listens now
}

TEST(RemotePathTest, OversizedFramesAreRefusedCleanly)
{
    TRemoteServerHost host;
    // Host and client begin with the same limit; the client's is lowered further down so that each
    // side's check can be reached separately.
    host.SetMaxFrameSize(4096);
    host.Start(QHostAddress(QHostAddress::LocalHost), 0);
    auto conn = MakeConnection(Path::Tcp);
    conn->SetComputerName(QStringLiteral("127.0.0.1:%1").arg(host.Port()));
    conn->SetMaxFrameSize(4096);

    // Too large to send: refused before anything goes out; the connection stays usable.
    Variant big(QString(5000, u'a'));
    try {
        conn->AppServer().Invoke(QStringLiteral("Echo"), big);
        FAIL() << "no error";
    } catch (const ERemoteConnectionError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("excede el límite de 4096 bytes"))) << e.Message().toStdString();
    }
    EXPECT_TRUE(conn->Connected());
    // A result of 1 shows that the refused Echo did not disturb the session, and the 2 expected
    // after the oversized answer shows that it is still the same one.
    EXPECT_EQ(conn->AppServer().Invoke(QStringLiteral("Counter")), 1);

    // An answer too large for the daemon becomes an error answer; the session goes on.
    Variant length(5000), out;
    EXPECT_THROW(conn->AppServer().Invoke(QStringLiteral("Blob"), length, out), ERemoteConnectionError);
    EXPECT_EQ(conn->AppServer().Invoke(QStringLiteral("Counter")), 2);

    // An answer over the client's own limit: the stream cannot be trusted past it, so the
    // connection closes; the next Connected = true starts over.
    conn->SetMaxFrameSize(1024);
    // 2000 bytes lie between the two limits: the host may send them under its 4096, and the client
    // refuses them over its 1024.
    Variant small(2000);
    try {
        conn->AppServer().Invoke(QStringLiteral("Blob"), small, out);
        FAIL() << "no error";
    } catch (const ERemoteConnectionError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("excede el límite de 1024 bytes"))) << e.Message().toStdString();
    }
    EXPECT_FALSE(conn->Connected());
    conn->SetConnected(true);
    EXPECT_EQ(conn->AppServer().Invoke(QStringLiteral("Counter")), 1);

    // A peer announcing a frame over the limit gets an error answer and is disconnected.
    QTcpSocket raw;
    raw.connectToHost(QHostAddress(QHostAddress::LocalHost), host.Port());
    ASSERT_TRUE(raw.waitForConnected(5000));
    char header[4];
    // The length prefix is four bytes, most significant first; 0x7FFFFFFF is the 2147483647 quoted
    // in the expected message. No payload follows, so the host has to decide from the header
    // alone.
    qToBigEndian(quint32(0x7FFFFFFF), header);
    raw.write(header, 4);
    ASSERT_TRUE(raw.waitForBytesWritten(5000));
    QByteArray reply;
    // Reads until the host closes the socket or stays silent for five seconds. The read after the
    // loop collects bytes that arrived together with the close.
    while (raw.state() == QAbstractSocket::ConnectedState && raw.waitForReadyRead(5000))
        reply += raw.readAll();
    reply += raw.readAll();
    ASSERT_GT(reply.size(), 4);
    const QCborMap answer = cbor::DecodePayload(reply.mid(4)).toMap();
    EXPECT_TRUE(answer.value(QStringLiteral("error")).toMap().value(QStringLiteral("message")).toString().contains(
        QStringLiteral("2147483647 bytes excede el límite de 4096")));
    EXPECT_EQ(raw.state(), QAbstractSocket::UnconnectedState);
}

TEST(RemotePathTest, ConnectionsBeyondTheLimitAreRefused)
{
    TRemoteServerHost host;
    host.SetMaxConnections(1);
    host.Start(QHostAddress(QHostAddress::LocalHost), 0);
    auto first = MakeConnection(Path::Tcp);
    first->SetComputerName(QStringLiteral("127.0.0.1:%1").arg(host.Port()));
    // Takes the only place before the second connection asks for one; connecting in the other
    // order would refuse the wrong client.
    first->SetConnected(true);
    auto second = MakeConnection(Path::Tcp);
    second->SetComputerName(first->ComputerName());
    try {
        second->SetConnected(true);
        FAIL() << "no error";
    } catch (const ERemoteConnectionError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("El servidor de aplicaciones no admite más de 1 conexiones"));
    }
    EXPECT_FALSE(second->Connected());
    EXPECT_EQ(first->AppServer().Invoke(QStringLiteral("Counter")), 1);
}

TEST(RemotePathTest, ADaemonThatNeverAnswersTimesOut)
{
    // The kernel completes the connection; nobody ever reads it.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress(QHostAddress::LocalHost), 0));
    auto conn = MakeConnection(Path::Tcp);
    conn->SetComputerName(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
    // Connecting succeeds at once, so the 200 ms run out while waiting for the first answer, and
    // the message quotes the same figure.
    conn->SetTimeout(200);
    try {
        conn->SetConnected(true);
        FAIL() << "no error";
    } catch (const ERemoteConnectionError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("El servidor de aplicaciones en 127.0.0.1:%1 no respondió en 200 ms").arg(silent.serverPort()));
    }
    EXPECT_FALSE(conn->Connected());
}

TEST(RemotePathTest, MalformedFramesGetAnErrorAnswer)
{
    TRemoteServerHost& host = SharedHost();
    QTcpSocket raw;
    raw.connectToHost(QHostAddress(QHostAddress::LocalHost), host.Port());
    ASSERT_TRUE(raw.waitForConnected(5000));
    // Sends one frame and returns the error text of its answer. The size test comes first so that
    // FrameLength is read only once the four header bytes are there; an announced length of 60
    // keeps the loop going until 64 bytes are in. Use it for one question at a time, since bytes
    // beyond the answer are dropped with the local buffer.
    const auto ask = [&](const QByteArray& payload) {
        char header[4];
        qToBigEndian(quint32(payload.size()), header);
        raw.write(header, 4);
        raw.write(payload);
        QByteArray reply;
        while ((reply.size() < 4 || reply.size() < 4 + cbor::FrameLength(reply)) && raw.waitForReadyRead(5000))
            reply += raw.readAll();
        return cbor::DecodePayload(reply.mid(4)).toMap().value(QStringLiteral("error")).toMap().value(QStringLiteral("message")).toString();
    };
    // The length is given because the second byte is zero. A CBOR item cannot begin with 0xFF, the
    // break code, so decoding fails at the first byte.
    EXPECT_TRUE(ask(QByteArray("\xff\x00garbage", 9)).startsWith(QStringLiteral("Mensaje mal formado")));
    QCborMap call;
    call.insert(QStringLiteral("op"), QStringLiteral("call"));
    call.insert(QStringLiteral("method"), QStringLiteral("Counter"));
    call.insert(QStringLiteral("args"), QCborArray());
    // This frame is well formed; it is refused because no hello came before the call.
    EXPECT_EQ(ask(QCborValue(call).toCbor()), QStringLiteral("La conexión no se ha presentado al servidor de aplicaciones"));
    // Both bad requests had a correct length, so the host still knew where the next frame began
    // and could keep the socket open, unlike after an oversized announcement.
    EXPECT_EQ(raw.state(), QAbstractSocket::ConnectedState);
}

TEST(VariantCodecTest, MalformedVariantsAreRejected)
{
    // A type code the platform lacks, a CBOR simple value, an integer too wide for Integer.
    EXPECT_THROW(cbor::ToVariant(QCborArray{qint64(0x0FFF), 1}), ERemoteConnectionError);
    EXPECT_THROW(cbor::ToVariant(QCborValue(QCborSimpleType(99))), ERemoteConnectionError);
    // 1 << 40 is 1099511627776, far above the Integer maximum of 2147483647; it must be refused,
    // not cut down to 32 bits.
    EXPECT_THROW(cbor::ToVariant(QCborValue(qint64(1) << 40)), ERemoteConnectionError);
}

} // namespace
