#pragma once
// The daemon side of the TCP path: listens on an address (loopback unless told otherwise),
// makes one server object per accepted connection from the server registry (the identity the
// client introduces itself with), and answers its frames. It runs on a thread of its own, so a
// client in the same process may block on its calls; the server objects are created, called
// and freed on that thread. A `vnmzalpo-server` program only starts one and waits.
#include <QHostAddress>
#include <QString>
#include <memory>

class TServerRegistry;

class TRemoteServerHost {
public:
    static constexpr quint16 DefaultPort = 7411;
    static constexpr qint64 DefaultMaxFrameSize = 256ll * 1024 * 1024;
    static constexpr int DefaultMaxConnections = 128;

    explicit TRemoteServerHost(TServerRegistry* registry = nullptr);   // nullptr: the process-wide one
    ~TRemoteServerHost();   // stops
    TRemoteServerHost(const TRemoteServerHost&) = delete;
    TRemoteServerHost& operator=(const TRemoteServerHost&) = delete;

    // Starts listening; port 0 takes a free port (Port() tells which). Raises
    // ERemoteConnectionError when the address cannot be bound or the host is already listening.
    void Start(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost), quint16 port = DefaultPort);
    // Closes every connection (their server objects are freed) and stops listening.
    void Stop();
    bool IsListening() const;
    QHostAddress Address() const;
    quint16 Port() const;

    // The largest frame it accepts or sends. A larger incoming frame is answered with an error
    // and its connection closed (the stream cannot be trusted past it); a larger answer is
    // replaced by an error answer. Takes effect for frames read after the call.
    void SetMaxFrameSize(qint64 bytes);
    qint64 MaxFrameSize() const;

    // Connections beyond this many are answered with an error and closed (default 128).
    void SetMaxConnections(int count);
    int MaxConnections() const;
    int ConnectionCount() const;
    // Closes every accepted connection but keeps listening (administration, and tests of a
    // client that loses its server).
    void DropConnections();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
