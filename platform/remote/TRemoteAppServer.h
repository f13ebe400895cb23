#pragma once
// The client's proxy of a server object run by a daemon (TRemoteServerHost): the same
// TAppServer interface, each call one request frame and one answer frame over a blocking TCP
// socket, so it may run on the UI thread. SDCOMConnection owns it.
#include "remote/TAppServer.h"

#include <QString>
#include <memory>
#include <vector>

class TRemoteAppServer : public TAppServer {
public:
    TRemoteAppServer();
    ~TRemoteAppServer() override;

    // Connects and introduces itself with identities (the first one the daemon has registered
    // is served; the token travels along). Raises ERemoteConnectionError when the host cannot be
    // reached within timeoutMs or the daemon knows none of the identities.
    void Open(const QString& host, quint16 port, const std::vector<QString>& identities,
              const QString& publicToken, int timeoutMs, qint64 maxFrameSize);
    void Close();
    // Applies from the next call on.
    void SetLimits(int timeoutMs, qint64 maxFrameSize);
    // False once the connection dropped: the call that found out raised ERemoteConnectionError.
    bool IsOpen() const;
    // The identity the daemon serves for this connection.
    QString Identity() const;

    // A frame over the size limit raises before anything is sent and the connection stays
    // usable; a dropped connection, a timeout or a malformed answer raise
    // ERemoteConnectionError and close it. The server's own exceptions arrive as the same class.
    int Call(const QString& method, std::vector<Variant>& args) override;
    TProviderResult Provide(const TProviderRequest& request) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
