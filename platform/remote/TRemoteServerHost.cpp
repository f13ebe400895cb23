#include "remote/TRemoteServerHost.h"

#include "remote/CborCodec.h"
#include "remote/RemoteErrors.h"
#include "remote/TAppServer.h"
#include "remote/TServerRegistry.h"

#include <QCborArray>
#include <QCborMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <map>

namespace {

struct Connection {
    QTcpSocket* socket = nullptr;   // owned by the listener (its parent)
    QByteArray buffer;
    std::unique_ptr<TAppServer> server;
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

} // namespace

struct TRemoteServerHost::Private {
    TServerRegistry* registry = nullptr;
    QThread thread;
    QObject* context = nullptr;       // lives on thread; the listener and sockets hang from it
    QTcpServer* listener = nullptr;   // touched on thread only
    std::map<QTcpSocket*, std::unique_ptr<Connection>> connections;   // thread only
    std::atomic<qint64> maxFrameSize{DefaultMaxFrameSize};
    std::atomic<int> connectionCount{0};
    std::atomic<int> maxConnections{DefaultMaxConnections};
    QHostAddress address;
    quint16 port = 0;
    bool listening = false;

    // Runs f on the host's thread and waits for it.
    template <class F> void onThread(F f)
    {
        QMetaObject::invokeMethod(context, f, Qt::BlockingQueuedConnection);
    }

    void accept();
    void readFrom(Connection& c);
    QCborMap answer(Connection& c, const QCborValue& request);
    void send(Connection& c, const QCborMap& answer);
    void drop(QTcpSocket* socket);
    void dropAll();
};

void TRemoteServerHost::Private::accept()
{
    while (QTcpSocket* socket = listener->nextPendingConnection()) {
        if (int(connections.size()) >= maxConnections) {
            const QCborMap refusal = errorAnswer(QStringLiteral("ERemoteConnectionError"),
                                                 QStringLiteral("El servidor de aplicaciones no admite más de %1 conexiones")
                                                     .arg(int(maxConnections)));
            socket->write(cbor::EncodeFrame(refusal, maxFrameSize));
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromHost();
            continue;
        }
        auto c = std::make_unique<Connection>();
        c->socket = socket;
        Connection* raw = c.get();
        connections[socket] = std::move(c);
        connectionCount = int(connections.size());
        QObject::connect(socket, &QTcpSocket::readyRead, context, [this, raw] { readFrom(*raw); });
        QObject::connect(socket, &QTcpSocket::disconnected, context, [this, socket] { drop(socket); });
    }
}

void TRemoteServerHost::Private::readFrom(Connection& c)
{
    QTcpSocket* socket = c.socket;
    c.buffer.append(socket->readAll());
    while (c.buffer.size() >= cbor::FrameHeaderSize) {
        const qint64 length = cbor::FrameLength(c.buffer);
        if (length > maxFrameSize) {
            send(c, errorAnswer(QStringLiteral("ERemoteConnectionError"),
                                QStringLiteral("El mensaje de %1 bytes excede el límite de %2 bytes de la conexión")
                                    .arg(length)
                                    .arg(qint64(maxFrameSize))));
            c.buffer.clear();
            socket->disconnectFromHost();   // flushes the answer, then closes
            return;
        }
        if (c.buffer.size() < cbor::FrameHeaderSize + length)
            return;
        const QByteArray payload = c.buffer.mid(cbor::FrameHeaderSize, length);
        c.buffer.remove(0, cbor::FrameHeaderSize + length);
        QCborMap reply;
        try {
            reply = answer(c, cbor::DecodePayload(payload));
        } catch (const std::exception& e) {
            reply = errorAnswer(cbor::FromException(e));
        } catch (...) {
            // Whatever a server object throws must not end the daemon's thread.
            reply = errorAnswer(QStringLiteral("Exception"), QStringLiteral("Error desconocido en el servidor de aplicaciones"));
        }
        send(c, reply);
        if (!connections.count(socket))
            return;   // the server object dropped its own connection
    }
}

QCborMap TRemoteServerHost::Private::answer(Connection& c, const QCborValue& request)
{
    if (!request.isMap())
        throw ERemoteConnectionError(QStringLiteral("Mensaje mal formado del servidor de aplicaciones: solicitud"));
    const QCborMap r = request.toMap();
    const QString op = r.value(QStringLiteral("op")).toString();
    QCborMap out;
    if (op == QLatin1String("hello")) {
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
        for (const Variant& v : args)
            back.append(cbor::FromVariant(v));
        out.insert(QStringLiteral("result"), result);
        out.insert(QStringLiteral("args"), back);
        return out;
    }
    if (op == QLatin1String("provide")) {
        const TProviderRequest req = cbor::ToRequest(r.value(QStringLiteral("request")).toMap());
        out.insert(QStringLiteral("rows"), cbor::FromResult(c.server->Provide(req)));
        return out;
    }
    throw ERemoteConnectionError(QStringLiteral("Operación desconocida del servidor de aplicaciones: \"%1\"").arg(op));
}

void TRemoteServerHost::Private::send(Connection& c, const QCborMap& reply)
{
    QByteArray frame;
    try {
        frame = cbor::EncodeFrame(reply, maxFrameSize);
    } catch (const Exception& e) {
        frame = cbor::EncodeFrame(errorAnswer(cbor::FromException(e)), maxFrameSize);
    }
    c.socket->write(frame);
}

void TRemoteServerHost::Private::drop(QTcpSocket* socket)
{
    const auto it = connections.find(socket);
    if (it == connections.end())
        return;
    std::unique_ptr<Connection> c = std::move(it->second);
    connections.erase(it);
    connectionCount = int(connections.size());
    c->server.reset();
    socket->disconnect(context);
    socket->deleteLater();
}

void TRemoteServerHost::Private::dropAll()
{
    std::vector<QTcpSocket*> sockets;
    for (auto& [s, c] : connections)
        sockets.push_back(s);
    for (QTcpSocket* s : sockets) {
        s->abort();
        drop(s);
    }
}

TRemoteServerHost::TRemoteServerHost(TServerRegistry* registry) : d(std::make_unique<Private>())
{
    d->registry = registry ? registry : &TServerRegistry::Instance();
    d->context = new QObject;
    d->context->moveToThread(&d->thread);
    QObject::connect(&d->thread, &QThread::finished, d->context, &QObject::deleteLater);
    d->thread.setObjectName(QStringLiteral("TRemoteServerHost"));
    d->thread.start();
}

TRemoteServerHost::~TRemoteServerHost()
{
    Stop();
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
    d->onThread([&] {
        auto* listener = new QTcpServer(d->context);
        if (!listener->listen(address, port)) {
            error = listener->errorString();
            delete listener;
            return;
        }
        d->listener = listener;
        d->address = listener->serverAddress();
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
void TRemoteServerHost::SetMaxFrameSize(qint64 bytes) { d->maxFrameSize = bytes; }
qint64 TRemoteServerHost::MaxFrameSize() const { return d->maxFrameSize; }
void TRemoteServerHost::SetMaxConnections(int count) { d->maxConnections = qMax(1, count); }
int TRemoteServerHost::MaxConnections() const { return d->maxConnections; }
int TRemoteServerHost::ConnectionCount() const { return d->connectionCount; }

void TRemoteServerHost::DropConnections()
{
    d->onThread([&] { d->dropAll(); });
}
