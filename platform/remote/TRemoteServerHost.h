#pragma once
// The daemon side of the TCP path: listens on an address (loopback unless told otherwise),
// makes one server object per accepted connection from the server registry (the identity the
// client introduces itself with), and answers its frames. Its own thread only accepts and
// frames; each connection's requests run on a worker of that connection's own (a bounded
// pool), where its server object is created, called and freed, so a slow request delays only
// its client. No client can hold more than its share: a connection holds at most one request
// running, one request's bytes waiting and a bounded answer backlog; one that sends no hello
// in time, or stays idle too long, is closed; so is one whose handling fails in any way, and
// only that one. A `vnmzalpo-server` program only starts one and waits.
#include <QHostAddress>
#include <QString>
#include <memory>

class TServerRegistry;

class TRemoteServerHost {
public:
    static constexpr quint16 DefaultPort = 7411;
    static constexpr qint64 DefaultMaxFrameSize = 256ll * 1024 * 1024;
    static constexpr int DefaultMaxConnections = 128;
    static constexpr qint64 DefaultMaxRequestSize = 16ll * 1024 * 1024;
    static constexpr qint64 DefaultMaxPendingOutput = 1024ll * 1024;
    static constexpr int DefaultHelloTimeoutMs = 30 * 1000;
    static constexpr int DefaultIdleTimeoutMs = 8 * 60 * 60 * 1000;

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
    // Connections from one peer address beyond this many are refused alike (default: the
    // connection limit, so clients behind one address are not starved by the default).
    void SetMaxConnectionsPerPeer(int count);
    int MaxConnectionsPerPeer() const;
    // The largest request frame a client may send (answers may be larger, up to MaxFrameSize).
    void SetMaxRequestSize(qint64 bytes);
    qint64 MaxRequestSize() const;
    // A connection with more than this many answer bytes not yet taken by its client gets no
    // further request read until it takes them.
    void SetMaxPendingOutput(qint64 bytes);
    qint64 MaxPendingOutput() const;
    // Milliseconds a new connection may wait before its hello, and any connection may stay
    // without a request (not counting the time its requests run); 0: no limit.
    void SetHelloTimeout(int ms);
    void SetIdleTimeout(int ms);
    // The workers that run requests (one per connection while it lasts; default: the
    // connection limit). A connection that finds none free is refused.
    void SetMaxWorkers(int count);
    // Closes every accepted connection but keeps listening (administration, and tests of a
    // client that loses its server).
    void DropConnections();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
