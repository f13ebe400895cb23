#pragma once
// The floor of the loopback benchmarks: the same frames (4-byte big-endian length, then CBOR)
// exchanged over a bare loopback TCP connection, QTcpSocket on both ends with blocking calls,
// the answer side on a thread of its own. The answering side parses each request with Qt's
// CBOR reader and hands it to `answer`, which returns the frames to send back; the asking side
// reads frames until one's "more" is not true, parsing each with Qt's CBOR reader.
#include <QByteArray>
#include <QCborMap>
#include <QTcpSocket>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

class BareLoopback {
public:
    using Answer = std::function<std::vector<QByteArray>(const QCborMap& request)>;

    explicit BareLoopback(Answer answer);
    ~BareLoopback();
    BareLoopback(const BareLoopback&) = delete;
    BareLoopback& operator=(const BareLoopback&) = delete;

    // Sends one request frame and returns the answer's frames, parsed.
    std::vector<QCborMap> Exchange(const QByteArray& requestFrame);

    static QByteArray Frame(const QCborMap& value);

private:
    std::thread m_thread;
    std::unique_ptr<QTcpSocket> m_socket;
};
