/*
 * Carries application-server calls over one blocking TCP socket, as CBOR frames that each start
 * with a header giving their length. Open connects and sends a hello; afterwards Call and Provide
 * build a request map, pass it through exchange and decode the answer. A transport fault or
 * malformed answer during this goes through fail, which drops the socket, because what follows in
 * the stream could no longer be matched to a request. An error the server reports to a call is
 * raised with the socket left open, since its frame was read whole.
 */
#include "remote/TRemoteAppServer.h"

#include "remote/CborCodec.h"
#include "remote/RemoteErrors.h"

#include <QCborArray>
#include <QCborMap>
#include <QDeadlineTimer>
#include <QTcpSocket>

struct TRemoteAppServer::Private {
    std::unique_ptr<QTcpSocket> socket;
    QString where;       // host:port, for messages
    QString identity;
    int timeoutMs = 30000;
    qint64 maxFrameSize = 0;

    [[noreturn]] void fail(const QString& message)
    {
        // The socket goes before the throw, so IsOpen is already false when the caller handles the
        // exception, and a late answer cannot be taken for the next call's.
        socket.reset();
        throw ERemoteConnectionError(message);
    }
    [[noreturn]] void lost()
    {
        // Copied first, because fail destroys the socket that holds the text.
        const QString reason = socket ? socket->errorString() : QString();
        fail(QStringLiteral("Se perdió la conexión con el servidor de aplicaciones en %1: %2").arg(where, reason));
    }
    void readExactly(char* into, qint64 count, const QDeadlineTimer& deadline);
    QCborMap exchange(const QCborMap& request);
    // The next frame of an answer already asked for (a batch of a long one).
    QCborMap receive(const QDeadlineTimer& deadline);
};

void TRemoteAppServer::Private::readExactly(char* into, qint64 count, const QDeadlineTimer& deadline)
{
    // A read may give fewer bytes than asked, so into and count move on by what arrived: of 10
    // bytes wanted, a first read of 4 leaves 6 for the next pass.
    while (count > 0) {
        // Buffered bytes are used before the state is looked at, so an answer that arrived just
        // before the server closed is still read.
        if (socket->bytesAvailable() == 0) {
            if (socket->state() != QAbstractSocket::ConnectedState)
                lost();
            // An expired deadline has 0 ms remaining; the minimum of 1 ms still gives the socket
            // one short chance to deliver. A wait that ends before the deadline merely goes round
            // again.
            if (!socket->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
                if (socket->error() == QAbstractSocket::SocketTimeoutError && !deadline.hasExpired())
                    continue;
                if (deadline.hasExpired() && socket->state() == QAbstractSocket::ConnectedState)
                    fail(QStringLiteral("El servidor de aplicaciones en %1 no respondió en %2 ms")
                             .arg(where)
                             .arg(timeoutMs));
                lost();
            }
        }
        const qint64 n = socket->read(into, count);
        if (n < 0)
            lost();
        into += n;
        count -= n;
    }
}

QCborMap TRemoteAppServer::Private::exchange(const QCborMap& request)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        throw ERemoteConnectionError(
            QStringLiteral("No hay conexión con el servidor de aplicaciones%1").arg(where.isEmpty() ? QString() : QStringLiteral(" en ") + where));
    const QByteArray frame = cbor::EncodeFrame(request, maxFrameSize);   // raises before sending
    if (socket->write(frame) != frame.size())
        lost();
    // One deadline covers sending the request and reading the first answer frame.
    const QDeadlineTimer deadline(timeoutMs);
    while (socket->bytesToWrite() > 0) {
        if (!socket->waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime())))) {
            if (deadline.hasExpired() && socket->state() == QAbstractSocket::ConnectedState)
                fail(QStringLiteral("El servidor de aplicaciones en %1 no respondió en %2 ms").arg(where).arg(timeoutMs));
            lost();
        }
    }
    return receive(deadline);
}

QCborMap TRemoteAppServer::Private::receive(const QDeadlineTimer& deadline)
{
    char header[cbor::FrameHeaderSize];
    readExactly(header, cbor::FrameHeaderSize, deadline);
    const qint64 length = cbor::FrameLength(QByteArray::fromRawData(header, cbor::FrameHeaderSize));
    // Checked before the payload is allocated, so an announced length cannot reserve more than
    // maxFrameSize.
    if (length > maxFrameSize)
        fail(QStringLiteral("La respuesta de %1 bytes del servidor de aplicaciones excede el límite de %2 bytes")
                 .arg(length)
                 .arg(maxFrameSize));
    QByteArray payload(length, Qt::Uninitialized);
    readExactly(payload.data(), length, deadline);
    QCborValue answer;
    try {
        answer = cbor::DecodePayload(payload);
    } catch (const Exception& e) {
        fail(e.Message());
    }
    if (!answer.isMap())
        fail(QStringLiteral("Mensaje mal formado del servidor de aplicaciones: respuesta"));
    const QCborMap m = answer.toMap();
    if (m.contains(QStringLiteral("error")))
        cbor::Raise(m.value(QStringLiteral("error")).toMap());
    return m;
}

TRemoteAppServer::TRemoteAppServer() : d(std::make_unique<Private>()) {}
TRemoteAppServer::~TRemoteAppServer() = default;

void TRemoteAppServer::Open(const QString& host, quint16 port, const std::vector<QString>& identities,
                            const QString& publicToken, int timeoutMs, qint64 maxFrameSize)
{
    Close();
    d->where = QStringLiteral("%1:%2").arg(host).arg(port);
    d->timeoutMs = timeoutMs;
    d->maxFrameSize = maxFrameSize;
    d->socket = std::make_unique<QTcpSocket>();
    d->socket->connectToHost(host, port);
    // Connecting and the hello each get the full limit, so Open can take about twice timeoutMs.
    if (!d->socket->waitForConnected(timeoutMs))
        d->fail(QStringLiteral("No se pudo conectar con el servidor de aplicaciones en %1: %2")
                    .arg(d->where, d->socket->errorString()));
    QCborArray ids;
    // The order is kept, because the daemon serves the first identity it has registered; blank
    // ones are left out.
    for (const QString& id : identities)
        if (!id.trimmed().isEmpty())
            ids.append(id);
    QCborMap hello;
    hello.insert(QStringLiteral("op"), QStringLiteral("hello"));
    hello.insert(QStringLiteral("ids"), ids);
    hello.insert(QStringLiteral("token"), publicToken);
    try {
        d->identity = d->exchange(hello).value(QStringLiteral("identity")).toString();
    } catch (...) {
        // An error answer to the hello leaves the socket open in exchange, so it is closed here:
        // otherwise IsOpen would be true with no server object behind it.
        d->socket.reset();
        throw;
    }
}

void TRemoteAppServer::Close()
{
    if (d->socket) {
        d->socket->abort();
        d->socket.reset();
    }
}

void TRemoteAppServer::SetLimits(int timeoutMs, qint64 maxFrameSize)
{
    d->timeoutMs = timeoutMs;
    d->maxFrameSize = maxFrameSize;
}

bool TRemoteAppServer::IsOpen() const
{
    return d->socket && d->socket->state() == QAbstractSocket::ConnectedState;
}

QString TRemoteAppServer::Identity() const { return d->identity; }

int TRemoteAppServer::Call(const QString& method, std::vector<Variant>& args)
{
    QCborArray a;
    for (const Variant& v : args)
        a.append(cbor::FromVariant(v));
    QCborMap request;
    request.insert(QStringLiteral("op"), QStringLiteral("call"));
    request.insert(QStringLiteral("method"), method);
    request.insert(QStringLiteral("args"), a);
    const QCborMap answer = d->exchange(request);
    const QCborValue result = answer.value(QStringLiteral("result"));
    const QCborValue back = answer.value(QStringLiteral("args"));
    // The daemon sends back every argument, changed or not; with a different count they could not
    // be matched to the caller's.
    if (!result.isInteger() || !back.isArray() || back.toArray().size() != qsizetype(args.size()))
        d->fail(QStringLiteral("Mensaje mal formado del servidor de aplicaciones: respuesta de \"%1\"").arg(method));
    // Decoded aside and moved over at the end, so a bad value leaves the caller's args as they
    // were.
    std::vector<Variant> out;
    out.reserve(args.size());
    try {
        for (const QCborValue& v : back.toArray())
            out.push_back(cbor::ToVariant(v));
    } catch (const Exception& e) {
        d->fail(e.Message());
    }
    args = std::move(out);
    return int(result.toInteger());
}

TProviderResult TRemoteAppServer::Provide(const TProviderRequest& request)
{
    QCborMap m;
    m.insert(QStringLiteral("op"), QStringLiteral("provide"));
    m.insert(QStringLiteral("request"), cbor::FromRequest(request));
    QCborMap answer = d->exchange(m);
    TProviderResult result;
    try {
        // The first frame brings the columns and the first rows, later ones only rows: 2500 rows
        // come as 1000, 1000 and 500, the last with more false.
        result = cbor::ToResult(answer.value(QStringLiteral("rows")).toMap());
    } catch (const Exception& e) {
        d->fail(e.Message());
    }
    // A long answer comes on in batches, each decoded while the server encodes the next;
    // each must arrive within the time limit.
    while (answer.value(QStringLiteral("more")).toBool()) {
        answer = d->receive(QDeadlineTimer(d->timeoutMs));
        const QCborValue batch = answer.value(QStringLiteral("batch"));
        if (!batch.isArray())
            d->fail(QStringLiteral("Mensaje mal formado del servidor de aplicaciones: filas"));
        try {
            cbor::AppendRows(batch.toArray(), result);
        } catch (const Exception& e) {
            d->fail(e.Message());
        }
    }
    return result;
}
