#pragma once
// The connection to the suite's application server. Its identity is a program identifier
// (ServerName) or class identifier (ServerGUID), or the alternative server's pair
// (ServerNameNet, ServerGUIDNet) with its public key token; the first of ServerName,
// ServerGUID, ServerNameNet, ServerGUIDNet that the server side has registered is served.
//
// An empty ComputerName means this computer: the server registered in-process
// (TServerRegistry) is created and called directly, without serialisation. A ComputerName
// `host` or `host:port` (default port TRemoteServerHost::DefaultPort; `[v6addr]:port` for IPv6)
// reaches the same server run by a daemon over TCP. Either way the connection holds one server
// object, and with it one session, from Connected = true to Connected = false.
#include "vcl/TComponent.h"

#include <QString>
#include <memory>
#include <vector>

class TAppServer;
class TRemoteAppServer;

class SDCOMConnection : public TComponent {
    VELMOR_CLASS(SDCOMConnection, TComponent)
    explicit SDCOMConnection(TComponent* owner);
    ~SDCOMConnection() override;

    // Changing the computer or an identity while connected closes the connection first.
    const QString& ComputerName() const { return m_computerName; }
    void SetComputerName(const QString& name);
    const QString& ServerGUID() const { return m_serverGUID; }
    void SetServerGUID(const QString& guid);
    const QString& ServerName() const { return m_serverName; }
    void SetServerName(const QString& name);
    const QString& ServerGUIDNet() const { return m_serverGUIDNet; }
    void SetServerGUIDNet(const QString& guid);
    const QString& ServerNameNet() const { return m_serverNameNet; }
    void SetServerNameNet(const QString& name);
    const QString& PublicKeyToken() const { return m_publicKeyToken; }
    void SetPublicKeyToken(const QString& token);

    // Milliseconds a remote connect or call may take before it fails (default 30 s). Both
    // limits apply to an open connection from its next call on.
    int Timeout() const { return m_timeout; }
    void SetTimeout(int ms);
    // The largest frame the TCP path sends or accepts.
    qint64 MaxFrameSize() const { return m_maxFrameSize; }
    void SetMaxFrameSize(qint64 bytes);

    // True while a server object is held; a remote connection that dropped reads false, and
    // setting true again reconnects. Opening raises ERemoteConnectionError when no identity is
    // set, the identity is not registered, or the host cannot be reached. Set from a resource,
    // the connection opens once loading ends.
    bool Connected() const;
    void SetConnected(bool connected);
    void Open() { SetConnected(true); }
    void Close() { SetConnected(false); }
    bool IsRemote() const { return !m_computerName.trimmed().isEmpty(); }
    // The identity being served (empty while closed).
    const QString& ServedIdentity() const { return m_servedIdentity; }

    // The server object, for late-bound calls by name:
    //     conn->AppServer().Invoke("AsignaEmpresa", companyArray);
    // Connects first when needed (and so may raise as Connected = true does).
    TAppServer& AppServer();

    TNotifyEvent BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;

protected:
    void Loaded() override;

private:
    void changeIdentity(QString& field, const QString& value);
    void doConnect();
    void doDisconnect();
    std::vector<QString> identities() const;

    QString m_computerName, m_serverGUID, m_serverName, m_serverGUIDNet, m_serverNameNet, m_publicKeyToken;
    int m_timeout = 30000;
    qint64 m_maxFrameSize;
    bool m_streamedConnected = false;
    QString m_servedIdentity;
    std::unique_ptr<TAppServer> m_server;
    TRemoteAppServer* m_remote = nullptr;   // m_server, when the path is TCP
};
