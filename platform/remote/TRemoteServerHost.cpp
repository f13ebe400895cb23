/*
 * Listens for TCP clients and gives each connection its own server object, run on a worker. The
 * host's thread does all socket work: accept sets a connection up, takeFrames cuts one request
 * from its buffer and posts it to the worker, where run decodes it, calls answer and encodes the
 * reply. The frames go back to the host's thread, where answered writes the last one and looks for
 * the next request. The busy flag allows one request per connection at a time, so a session sees
 * its calls in order. Every registered connection ends in drop, which leaves freeing the server
 * object to the worker.
 */
#include "remote/TRemoteServerHost.h"

#include "remote/CborCodec.h"
#include "remote/HostWorkerPool_p.h"
#include "remote/RemoteErrors.h"
#include "remote/TAppServer.h"
#include "remote/TServerRegistry.h"

#include <QCborArray>
#include <QCborMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <optional>

#include <atomic>
#include <map>

using remote_detail::HostWorker;
using remote_detail::HostWorkerPool;

namespace {

// One accepted connection. The socket, buffer and timers belong to the host's thread; the
// server object to the connection's worker. It outlives its socket while a request of its
// still runs on the worker.
struct Connection {
    QTcpSocket* socket = nullptr;   // owned by the host's context; null once closed
    QString peer;
    // Bytes received and not yet taken: part of a frame, or several whole frames if the client
    // sent ahead.
    QByteArray buffer;
    HostWorker* worker = nullptr;
    bool busy = false;              // a request of this connection runs on the worker
    bool greeted = false;           // its server object exists
    QTimer* hello = nullptr;
    QTimer* idle = nullptr;
    std::unique_ptr<TAppServer> server;   // worker's thread only
};

QCborMap errorAnswer(const QCborMap& error)
{
    QCborMap m;
    m.insert(QStringLiteral("error"), error);
    return m;
}

QCborMap errorAnswer(const QString& cls, const QString& message)
{
    QCborMap e;
    e.insert(QStringLiteral("class"), cls);
    e.insert(QStringLiteral("message"), message);
    return errorAnswer(e);
}

QByteArray refusalFrame(const QString& message)
{
    // The limit of 1 << 20 (1,048,576 bytes) is fixed rather than taken from maxFrameSize, so a
    // small configured limit does not stop the refusal itself from being encoded.
    return cbor::EncodeFrame(errorAnswer(QStringLiteral("ERemoteConnectionError"), message), 1 << 20);
}

} // namespace

// The maps need no lock because only the host's thread touches them. The limits and the connection
// count are atomic because other threads set or read them while connections are being served.
struct TRemoteServerHost::Private {
    TServerRegistry* registry = nullptr;
    QThread thread;
    QObject* context = nullptr;       // lives on thread; the listener and sockets hang from it
    QTcpServer* listener = nullptr;   // touched on thread only
    std::map<QTcpSocket*, std::shared_ptr<Connection>> connections;   // thread only
    std::map<QString, int> perPeer;                                    // thread only
    std::unique_ptr<HostWorkerPool> workers;
    std::atomic<qint64> maxFrameSize{DefaultMaxFrameSize};
    std::atomic<qint64> maxRequestSize{DefaultMaxRequestSize};
    std::atomic<qint64> maxPendingOutput{DefaultMaxPendingOutput};
    std::atomic<int> connectionCount{0};
    std::atomic<int> maxConnections{DefaultMaxConnections};
    std::atomic<int> maxPerPeer{DefaultMaxConnections};
    std::atomic<int> helloTimeout{DefaultHelloTimeoutMs};
    std::atomic<int> idleTimeout{DefaultIdleTimeoutMs};
    QHostAddress address;
    quint16 port = 0;
    bool listening = false;

    // Runs f on the host's thread and waits for it.
    template <class F> void onThread(F f)
    {
        // The caller blocks until f has run, which is why callers can pass lambdas that capture
        // their locals by reference. Calling this from the host's own thread would deadlock, so
        // Start, Stop and DropConnections must come from another one.
        QMetaObject::invokeMethod(context, f, Qt::BlockingQueuedConnection);
    }

    void accept();
    void refuse(QTcpSocket* socket, const QString& why);
    void readFrom(const std::shared_ptr<Connection>& c);
    void takeFrames(const std::shared_ptr<Connection>& c);
    void run(const std::shared_ptr<Connection>& c, QByteArray payload);   // on the worker
    void answered(const std::shared_ptr<Connection>& c, const QByteArray& frame, bool greeted);
    // On the worker; a provider's rows go to `rows`, for run to send in batches.
    QCborMap answer(Connection& c, const QCborValue& request, std::optional<TProviderResult>& rows);
    void restartIdle(Connection& c);
    void drop(QTcpSocket* socket);
    void dropAll();
};

void TRemoteServerHost::Private::refuse(QTcpSocket* socket, const QString& why)
{
    socket->write(refusalFrame(why));
    // A refused socket is in no map, so drop does not handle it; it deletes itself once
    // disconnected. Disconnecting comes after the write because disconnectFromHost first sends
    // what is pending.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
}

void TRemoteServerHost::Private::accept()
{
    // One newConnection signal may stand for several waiting clients, so the queue is emptied each
    // time.
    while (QTcpSocket* socket = listener->nextPendingConnection()) {
        try {
            const QString peer = socket->peerAddress().toString();
            if (int(connections.size()) >= maxConnections) {
                refuse(socket, QStringLiteral("El servidor de aplicaciones no admite más de %1 conexiones").arg(int(maxConnections)));
                continue;
            }
            if (perPeer[peer] >= maxPerPeer) {
                refuse(socket, QStringLiteral("El servidor de aplicaciones no admite más de %1 conexiones desde %2")
                                   .arg(int(maxPerPeer))
                                   .arg(peer));
                continue;
            }
            // Taken only after both limits have passed, so a client refused by them does not
            // occupy a worker.
            HostWorker* worker = workers->Acquire();
            if (!worker) {
                refuse(socket, QStringLiteral("El servidor de aplicaciones no tiene trabajadores libres"));
                continue;
            }
            auto c = std::make_shared<Connection>();
            c->socket = socket;
            c->peer = peer;
            c->worker = worker;
            // Qt reads no more from the kernel than this: a client that outruns the host meets
            // TCP's own back-pressure instead of growing the host's memory.
            socket->setReadBufferSize(qMin<qint64>(maxRequestSize, maxFrameSize) + cbor::FrameHeaderSize);
            // From here on drop can undo the setup; the catch below uses the presence of this
            // entry to choose between drop and plain deletion.
            connections[socket] = c;
            ++perPeer[peer];
            connectionCount = int(connections.size());
            // The handlers hold the connection weakly: the map and the posted work keep it alive,
            // and a handler that runs after it is gone does nothing.
            std::weak_ptr<Connection> weak = c;
            QObject::connect(socket, &QTcpSocket::readyRead, context, [this, weak] {
                if (auto c = weak.lock())
                    readFrom(c);
            });
            // takeFrames stops reading while too much output is pending. This signal resumes it as
            // the client drains its answers; without it, a request already received could wait
            // until more data came in.
            QObject::connect(socket, &QTcpSocket::bytesWritten, context, [this, weak] {
                if (auto c = weak.lock())
                    takeFrames(c);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, context, [this, socket] { drop(socket); });
            if (helloTimeout > 0) {
                // Both timers are children of the socket and are deleted with it.
                c->hello = new QTimer(socket);
                c->hello->setSingleShot(true);
                QObject::connect(c->hello, &QTimer::timeout, context, [this, weak] {
                    // A hello that failed does not set greeted, so the client may try again, but
                    // only until this timer fires.
                    if (auto c = weak.lock(); c && !c->greeted && c->socket)
                        drop(c->socket);
                });
                c->hello->start(helloTimeout);
            }
            if (idleTimeout > 0) {
                c->idle = new QTimer(socket);
                c->idle->setSingleShot(true);
                QObject::connect(c->idle, &QTimer::timeout, context, [this, weak] {
                    auto c = weak.lock();
                    if (!c || !c->socket)
                        return;
                    if (c->busy)
                        restartIdle(*c);   // running a request is not being idle
                    else
                        drop(c->socket);
                });
                c->idle->start(idleTimeout);
            }
        } catch (...) {
            // Whatever went wrong belongs to this connection alone.
            if (connections.count(socket))
                drop(socket);
            else
                socket->deleteLater();
        }
    }
}

void TRemoteServerHost::Private::restartIdle(Connection& c)
{
    if (c.idle)
        c.idle->start(idleTimeout);
}

void TRemoteServerHost::Private::readFrom(const std::shared_ptr<Connection>& c)
{
    try {
        takeFrames(c);
    } catch (...) {
        // Out of memory or anything else: this connection closes, the others go on.
        if (c->socket)
            drop(c->socket);
    }
}

// Takes the next complete frame when the connection has no request running and its client
// has taken its answers; an announced length over the limit closes the connection.
void TRemoteServerHost::Private::takeFrames(const std::shared_ptr<Connection>& c)
{
    // Runs on the host's thread after new data, after output has drained and after an answer. It
    // takes at most one frame, since busy then blocks the next until answered clears it.
    QTcpSocket* socket = c->socket;
    if (!socket || c->busy || socket->bytesToWrite() > maxPendingOutput)
        return;
    const qint64 limit = qMin<qint64>(maxRequestSize, maxFrameSize);
    // No more than the socket holds: read(n) would set aside n bytes first.
    const qint64 room = qMin<qint64>(cbor::FrameHeaderSize + limit - c->buffer.size(), socket->bytesAvailable());
    if (room > 0)
        c->buffer.append(socket->read(room));
    if (c->buffer.size() < cbor::FrameHeaderSize)
        return;
    const qint64 length = cbor::FrameLength(c->buffer);
    // Judged from the header alone, so an oversized request is refused before its payload is
    // collected.
    if (length > limit) {
        socket->write(cbor::EncodeFrame(errorAnswer(QStringLiteral("ERemoteConnectionError"),
                                                    QStringLiteral("El mensaje de %1 bytes excede el límite de %2 bytes de la conexión")
                                                        .arg(length)
                                                        .arg(limit)),
                                        maxFrameSize));
        c->buffer.clear();
        c->buffer.squeeze();
        socket->disconnectFromHost();   // flushes the answer, then closes
        return;
    }
    if (c->buffer.size() < cbor::FrameHeaderSize + length)
        return;
    QByteArray payload = c->buffer.mid(cbor::FrameHeaderSize, length);
    // Bytes after this frame stay in the buffer; they belong to the next request, which is looked
    // for once this one is answered.
    c->buffer.remove(0, cbor::FrameHeaderSize + length);
    // Set before posting, so no later signal can start a second request of this connection while
    // the worker has this one.
    c->busy = true;
    restartIdle(*c);
    // The posted work shares ownership of the connection, so the server object outlives a socket
    // that drops in the meantime.
    c->worker->Post([this, c, payload = std::move(payload)]() mutable { run(c, std::move(payload)); });
}

void TRemoteServerHost::Private::run(const std::shared_ptr<Connection>& c, QByteArray payload)
{
    // A provider's rows go out in batches, each written while the next is encoded, and each
    // batch's rows are let go once encoded: the answer is never held whole twice.
    constexpr size_t kBatchRows = 1000;
    // Sockets may be used only on their own thread, so the worker queues the write there. Queued
    // calls from one thread to one object run in the order posted, so the batches precede the
    // final frame. The socket is tested inside the call because drop may have cleared it by then.
    auto sendPart = [this, c](QByteArray frame) {
        QMetaObject::invokeMethod(context, [c, frame] {
            if (c->socket)
                c->socket->write(frame);
        }, Qt::QueuedConnection);
    };
    QByteArray frame;
    try {
        QCborMap reply;
        std::optional<TProviderResult> rows;
        try {
            reply = answer(*c, cbor::DecodePayload(payload), rows);
        } catch (const std::exception& e) {
            reply = errorAnswer(cbor::FromException(e));
            rows.reset();
        } catch (...) {
            // Whatever a server object throws must not end the worker.
            reply = errorAnswer(QStringLiteral("Exception"), QStringLiteral("Error desconocido en el servidor de aplicaciones"));
            rows.reset();
        }
        // The encoded request is let go before the answer is built, so the two are not held
        // together.
        payload = QByteArray();
        try {
            if (rows && rows->Rows.size() > kBatchRows) {
                // An empty result with just the columns supplies the layout of the first frame;
                // its rows are then replaced by the first batch.
                TProviderResult head;
                head.Columns = rows->Columns;
                QCborMap first = cbor::FromResult(head);
                first.insert(QStringLiteral("rows"), cbor::FromRows(*rows, 0, kBatchRows));
                QCborMap part;
                part.insert(QStringLiteral("rows"), first);
                part.insert(QStringLiteral("more"), true);
                // For 2500 rows: rows 0 to 999 are sent with more true, then 1000 to 1999 with
                // more true (2000 < 2500), then 2000 to 2499 with more false (3000 is not below
                // 2500). The last frame leaves the loop in frame, because answered must write it
                // and clear busy.
                for (size_t done = 0;;) {
                    const QByteArray bytes = cbor::EncodeFrame(part, maxFrameSize);
                    // Swapping with an empty vector releases the row's memory, which clear() need
                    // not do. These rows are already in bytes, and min stops at the end of a short
                    // last batch.
                    for (size_t k = done; k < std::min(rows->Rows.size(), done + kBatchRows); ++k)
                        std::vector<Variant>().swap(rows->Rows[k]);
                    done += kBatchRows;
                    if (done >= rows->Rows.size()) {
                        frame = bytes;
                        break;
                    }
                    sendPart(bytes);
                    part = QCborMap();
                    part.insert(QStringLiteral("batch"), cbor::FromRows(*rows, done, kBatchRows));
                    part.insert(QStringLiteral("more"), done + kBatchRows < rows->Rows.size());
                }
            } else {
                if (rows)
                    reply.insert(QStringLiteral("rows"), cbor::FromResult(*rows));
                frame = cbor::EncodeFrame(reply, maxFrameSize);
            }
        } catch (const std::exception& e) {
            // Also after some batches: the client stops at the error, whatever came before.
            frame = cbor::EncodeFrame(errorAnswer(cbor::FromException(e)), maxFrameSize);
        }
    } catch (...) {
        frame = refusalFrame(QStringLiteral("Error desconocido en el servidor de aplicaciones"));
    }
    // Read here because the server pointer belongs to the worker; the host's thread gets only the
    // resulting flag.
    const bool greeted = bool(c->server);
    QMetaObject::invokeMethod(context, [this, c, frame, greeted] { answered(c, frame, greeted); }, Qt::QueuedConnection);
}

void TRemoteServerHost::Private::answered(const std::shared_ptr<Connection>& c, const QByteArray& frame, bool greeted)
{
    // Cleared even when the socket is gone, and before takeFrames, which would otherwise return at
    // once.
    c->busy = false;
    c->greeted = c->greeted || greeted;
    if (!c->socket)
        return;   // closed while its request ran
    try {
        c->socket->write(frame);
        restartIdle(*c);
        // The next request may already lie in the buffer, in which case no further readyRead would
        // announce it.
        takeFrames(c);
    } catch (...) {
        if (c->socket)
            drop(c->socket);
    }
}

QCborMap TRemoteServerHost::Private::answer(Connection& c, const QCborValue& request,
                                            std::optional<TProviderResult>& rows)
{
    // Runs on the connection's worker. Refusals are thrown, and run turns them into an error
    // answer, so the connection itself stays open and can send another request.
    if (!request.isMap())
        throw ERemoteConnectionError(QStringLiteral("Mensaje mal formado del servidor de aplicaciones: solicitud"));
    const QCborMap r = request.toMap();
    const QString op = r.value(QStringLiteral("op")).toString();
    QCborMap out;
    if (op == QLatin1String("hello")) {
        // One server object per connection: a second hello would replace the session, so it is
        // refused.
        if (c.server)
            throw ERemoteConnectionError(QStringLiteral("La conexión ya tiene un servidor de aplicaciones"));
        std::vector<QString> ids;
        for (const QCborValue& v : r.value(QStringLiteral("ids")).toArray())
            ids.push_back(v.toString());
        const QString id = registry->FirstRegistered(ids);
        if (id.isEmpty()) {
            QStringList names;
            for (const QString& s : ids)
                if (!s.trimmed().isEmpty())
                    names << s;
            throw ERemoteConnectionError(QStringLiteral("No hay un servidor de aplicaciones registrado como \"%1\"")
                                             .arg(names.join(QStringLiteral("\", \""))));
        }
        c.server = registry->Create(id);
        // Set before the hello is answered, so the server object knows the address by its first
        // call.
        c.server->SetPeerAddress(c.peer);
        out.insert(QStringLiteral("identity"), id);
        return out;
    }
    if (!c.server)
        throw ERemoteConnectionError(QStringLiteral("La conexión no se ha presentado al servidor de aplicaciones"));
    if (op == QLatin1String("call")) {
        const QCborValue method = r.value(QStringLiteral("method"));
        if (!method.isString() || !r.value(QStringLiteral("args")).isArray())
            throw ERemoteConnectionError(QStringLiteral("Mensaje mal formado del servidor de aplicaciones: llamada"));
        std::vector<Variant> args;
        for (const QCborValue& v : r.value(QStringLiteral("args")).toArray())
            args.push_back(cbor::ToVariant(v));
        const int result = c.server->Call(method.toString(), args);
        QCborArray back;
        // Every argument goes back, since the method may have replaced any of them; the client
        // checks that the count matches.
        for (const Variant& v : args)
            back.append(cbor::FromVariant(v));
        out.insert(QStringLiteral("result"), result);
        out.insert(QStringLiteral("args"), back);
        return out;
    }
    if (op == QLatin1String("provide")) {
        const TProviderRequest req = cbor::ToRequest(r.value(QStringLiteral("request")).toMap());
        // Left undecoded for run, which picks one frame or batches by the number of rows; the
        // returned map stays empty.
        rows = c.server->Provide(req);
        return out;
    }
    throw ERemoteConnectionError(QStringLiteral("Operación desconocida del servidor de aplicaciones: \"%1\"").arg(op));
}

void TRemoteServerHost::Private::drop(QTcpSocket* socket)
{
    // May be reached more than once for a socket, from a timer, an error or its disconnected
    // signal; only the first call finds the entry.
    const auto it = connections.find(socket);
    if (it == connections.end())
        return;
    // Moved out before the erase, so the connection survives the removal of its map entry.
    std::shared_ptr<Connection> c = std::move(it->second);
    connections.erase(it);
    connectionCount = int(connections.size());
    // The entry goes with the peer's last connection, so the map does not keep a count for each
    // address that once connected.
    if (--perPeer[c->peer] <= 0)
        perPeer.erase(c->peer);
    // Tells answered and the queued batches that there is nowhere left to write.
    c->socket = nullptr;
    c->buffer = QByteArray();
    // Detached first, because abort emits disconnected at once and would enter drop again.
    socket->disconnect(context);
    socket->abort();
    // Deletion is deferred because drop may be running inside one of this socket's own signals.
    socket->deleteLater();
    // The server object is freed on its worker, after a request of its that may still run;
    // then the worker serves another connection.
    c->worker->Post([c] { c->server.reset(); });
    workers->Release(c->worker);
}

void TRemoteServerHost::Private::dropAll()
{
    // The sockets are copied first: drop erases from the map, which would invalidate an iterator
    // walking it.
    std::vector<QTcpSocket*> sockets;
    for (auto& [s, c] : connections)
        sockets.push_back(s);
    for (QTcpSocket* s : sockets)
        drop(s);
}

TRemoteServerHost::TRemoteServerHost(TServerRegistry* registry) : d(std::make_unique<Private>())
{
    d->registry = registry ? registry : &TServerRegistry::Instance();
    d->workers = std::make_unique<HostWorkerPool>(DefaultMaxConnections);
    d->context = new QObject;
    // The context has no parent, which Qt requires for moving it to another thread. It is deleted
    // when that thread finishes, together with whatever still hangs from it.
    d->context->moveToThread(&d->thread);
    QObject::connect(&d->thread, &QThread::finished, d->context, &QObject::deleteLater);
    d->thread.setObjectName(QStringLiteral("TRemoteServerHost"));
    d->thread.start();
}

TRemoteServerHost::~TRemoteServerHost()
{
    Stop();
    // Workers first, while the host's thread still takes the answers they post.
    d->workers.reset();
    d->thread.quit();
    d->thread.wait();
}

void TRemoteServerHost::Start(const QHostAddress& address, quint16 port)
{
    if (d->listening)
        throw ERemoteConnectionError(QStringLiteral("El servidor de aplicaciones ya escucha en %1:%2")
                                         .arg(d->address.toString())
                                         .arg(d->port));
    QString error;
    // The listener is created on the host's thread because its parent lives there, and so its
    // signals are handled there too.
    d->onThread([&] {
        auto* listener = new QTcpServer(d->context);
        if (!listener->listen(address, port)) {
            error = listener->errorString();
            // Nothing has been stored at this point, so after a failed listen Start can be called
            // again.
            delete listener;
            return;
        }
        d->listener = listener;
        d->address = listener->serverAddress();
        // Read back from the listener rather than copied: with port 0 the system picks a free one,
        // and Port() then tells which.
        d->port = listener->serverPort();
        QObject::connect(listener, &QTcpServer::newConnection, d->context, [this] { d->accept(); });
    });
    if (!error.isEmpty())
        throw ERemoteConnectionError(QStringLiteral("El servidor de aplicaciones no puede escuchar en %1:%2: %3")
                                         .arg(address.toString())
                                         .arg(port)
                                         .arg(error));
    d->listening = true;
}

void TRemoteServerHost::Stop()
{
    if (!d->listening)
        return;
    d->onThread([&] {
        // Connections are dropped before the listener is deleted, because accepted sockets are its
        // children and would be destroyed with it while still in the map.
        d->dropAll();
        d->listener->close();
        delete d->listener;
        d->listener = nullptr;
    });
    d->listening = false;
}

bool TRemoteServerHost::IsListening() const { return d->listening; }
QHostAddress TRemoteServerHost::Address() const { return d->address; }
quint16 TRemoteServerHost::Port() const { return d->port; }
// The new limit is used for the next frame read or encoded, on connections already open too.
void TRemoteServerHost::SetMaxFrameSize(qint64 bytes) { d->maxFrameSize = bytes; }
qint64 TRemoteServerHost::MaxFrameSize() const { return d->maxFrameSize; }
// At least 1, so the host cannot be set to refuse everybody. Lowering it closes no open
// connection, and the worker pool keeps its own size, which SetMaxWorkers changes.
void TRemoteServerHost::SetMaxConnections(int count) { d->maxConnections = qMax(1, count); }
int TRemoteServerHost::MaxConnections() const { return d->maxConnections; }
int TRemoteServerHost::ConnectionCount() const { return d->connectionCount; }
void TRemoteServerHost::SetMaxConnectionsPerPeer(int count) { d->maxPerPeer = qMax(1, count); }
int TRemoteServerHost::MaxConnectionsPerPeer() const { return d->maxPerPeer; }
void TRemoteServerHost::SetMaxRequestSize(qint64 bytes) { d->maxRequestSize = qMax<qint64>(1, bytes); }
qint64 TRemoteServerHost::MaxRequestSize() const { return d->maxRequestSize; }
// With 0, a connection's next request waits until its earlier output has left the socket's buffer.
void TRemoteServerHost::SetMaxPendingOutput(qint64 bytes) { d->maxPendingOutput = qMax<qint64>(0, bytes); }
qint64 TRemoteServerHost::MaxPendingOutput() const { return d->maxPendingOutput; }
// With 0 no hello timer is made; accept reads the value, so it applies to connections accepted
// from then on.
void TRemoteServerHost::SetHelloTimeout(int ms) { d->helloTimeout = qMax(0, ms); }
void TRemoteServerHost::SetIdleTimeout(int ms) { d->idleTimeout = qMax(0, ms); }
void TRemoteServerHost::SetMaxWorkers(int count) { d->workers->SetMaxWorkers(count); }

void TRemoteServerHost::DropConnections()
{
    // The listener stays open, so clients can connect again straight away; Stop also ends the
    // listening.
    d->onThread([&] { d->dropAll(); });
}
