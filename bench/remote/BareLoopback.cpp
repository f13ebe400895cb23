/*
 * Holds both ends of a loopback TCP conversation in one process. The constructor starts a thread
 * that listens, accepts one connection and answers its requests in turn, while m_socket is the
 * asking end used by Exchange. Closing m_socket is what ends the thread's loop, so the destructor
 * does that before joining.
 */
#include "BareLoopback.h"

#include <QCborValue>
#include <QHostAddress>
#include <QTcpServer>
#include <QtEndian>

#include <future>
#include <stdexcept>

namespace {

// A whole frame's payload, or an empty array when the connection ended.
QByteArray readFrame(QTcpSocket& socket)
{
    // One wait may bring only part of the bytes, so it repeats until size are buffered; nothing is
    // consumed yet.
    auto fill = [&socket](qint64 size) {
        while (socket.bytesAvailable() < size)
            if (!socket.waitForReadyRead(-1))
                return false;
        return true;
    };
    if (!fill(4))
        return {};
    const QByteArray header = socket.read(4);
    const qint64 length = qFromBigEndian<quint32>(header.constData());
    if (!fill(length))
        return {};
    // A zero length would also give an empty array, which callers take as the end.
    return socket.read(length);
}

void writeAll(QTcpSocket& socket, const QByteArray& bytes)
{
    socket.write(bytes);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(-1))
            throw std::runtime_error("the bare loopback connection ended while writing");
}

} // namespace

QByteArray BareLoopback::Frame(const QCborMap& value)
{
    const QByteArray payload = value.toCborValue().toCbor();
    QByteArray frame(4, '\0');
    // A 300-byte payload gets the header 00 00 01 2C.
    qToBigEndian<quint32>(quint32(payload.size()), frame.data());
    return frame + payload;
}

BareLoopback::BareLoopback(Answer answer)
{
    std::promise<quint16> port;
    std::future<quint16> listening = port.get_future();
    // The thread owns answer, but whatever answer refers to must outlive this object.
    m_thread = std::thread([answer = std::move(answer), &port] {
        QTcpServer server;
        if (!server.listen(QHostAddress(QHostAddress::LocalHost), 0)) {
            // Port 0 tells the waiting constructor that listening failed; a listening server
            // reports a nonzero port.
            port.set_value(0);
            return;
        }
        port.set_value(server.serverPort());
        if (!server.waitForNewConnection(-1))
            return;
        // The server is the socket's parent; declared after it, the socket is destroyed first and
        // not deleted twice.
        std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        for (;;) {
            const QByteArray payload = readFrame(*socket);
            if (payload.isEmpty())
                return;
            for (const QByteArray& frame : answer(QCborValue::fromCbor(payload).toMap()))
                writeAll(*socket, frame);
        }
    });
    const quint16 p = listening.get();
    if (p == 0) {
        m_thread.join();
        throw std::runtime_error("the bare loopback server cannot listen");
    }
    m_socket = std::make_unique<QTcpSocket>();
    m_socket->connectToHost(QHostAddress(QHostAddress::LocalHost), p);
    if (!m_socket->waitForConnected(10000))
        throw std::runtime_error("the bare loopback connection failed");
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

BareLoopback::~BareLoopback()
{
    m_socket->disconnectFromHost();
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->waitForDisconnected(10000);
    m_socket.reset();
    m_thread.join();
}

std::vector<QCborMap> BareLoopback::Exchange(const QByteArray& requestFrame)
{
    writeAll(*m_socket, requestFrame);
    std::vector<QCborMap> answers;
    for (;;) {
        const QByteArray payload = readFrame(*m_socket);
        if (payload.isEmpty())
            throw std::runtime_error("the bare loopback connection ended while reading");
        answers.push_back(QCborValue::fromCbor(payload).toMap());
        // A frame without "more" reads as false, so a single-frame answer ends here.
        if (!answers.back().value(QStringLiteral("more")).toBool())
            return answers;
    }
}
