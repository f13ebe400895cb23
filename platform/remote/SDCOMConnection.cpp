/*
 * Holds one application server for its callers, created in this process or reached over TCP, as
 * IsRemote decides. SetConnected is the gate: it defers while a resource loads, and otherwise
 * leads to doConnect or doDisconnect, while AppServer connects on demand. m_server owns the server
 * in both cases; m_remote is a second, non-owning pointer to the same object, set only for TCP, so
 * the two must be cleared together with m_servedIdentity.
 */
#include "remote/SDCOMConnection.h"

#include "remote/RemoteErrors.h"
#include "remote/TAppServer.h"
#include "remote/TRemoteAppServer.h"
#include "remote/TRemoteServerHost.h"
#include "remote/TServerRegistry.h"
#include "rtl/HostPort.h"
#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(SDCOMConnection, c)
{
    c.Property("ComputerName", &SDCOMConnection::ComputerName, &SDCOMConnection::SetComputerName);
    c.Property("ServerGUID", &SDCOMConnection::ServerGUID, &SDCOMConnection::SetServerGUID);
    c.Property("ServerName", &SDCOMConnection::ServerName, &SDCOMConnection::SetServerName);
    c.Property("ServerGUIDNet", &SDCOMConnection::ServerGUIDNet, &SDCOMConnection::SetServerGUIDNet);
    c.Property("ServerNameNet", &SDCOMConnection::ServerNameNet, &SDCOMConnection::SetServerNameNet);
    c.Property("PublicKeyToken", &SDCOMConnection::PublicKeyToken, &SDCOMConnection::SetPublicKeyToken);
    c.Property("Timeout", &SDCOMConnection::Timeout, &SDCOMConnection::SetTimeout);
    c.Property("Connected", &SDCOMConnection::Connected, &SDCOMConnection::SetConnected);
    c.Property("BeforeConnect", nullptr, [](SDCOMConnection& o, TNotifyEvent e) { o.BeforeConnect = std::move(e); });
    c.Property("AfterConnect", nullptr, [](SDCOMConnection& o, TNotifyEvent e) { o.AfterConnect = std::move(e); });
    c.Property("BeforeDisconnect", nullptr, [](SDCOMConnection& o, TNotifyEvent e) { o.BeforeDisconnect = std::move(e); });
    c.Property("AfterDisconnect", nullptr, [](SDCOMConnection& o, TNotifyEvent e) { o.AfterDisconnect = std::move(e); });
}

SDCOMConnection::SDCOMConnection(TComponent* owner)
    : TComponent(owner), m_maxFrameSize(TRemoteServerHost::DefaultMaxFrameSize)
{
}

SDCOMConnection::~SDCOMConnection()
{
    // No events while being freed: their targets may be gone already.
    m_server.reset();
}

void SDCOMConnection::changeIdentity(QString& field, const QString& value)
{
    if (field == value)
        return;
    // An open server was chosen by the old values, so it is closed before the field changes, and
    // the disconnect handlers still see the old value. Testing m_server rather than Connected also
    // clears a remote session that has dropped.
    if (m_server)
        SetConnected(false);
    field = value;
}

void SDCOMConnection::SetComputerName(const QString& v) { changeIdentity(m_computerName, v); }
void SDCOMConnection::SetServerGUID(const QString& v) { changeIdentity(m_serverGUID, v); }
void SDCOMConnection::SetServerName(const QString& v) { changeIdentity(m_serverName, v); }
void SDCOMConnection::SetServerGUIDNet(const QString& v) { changeIdentity(m_serverGUIDNet, v); }
void SDCOMConnection::SetServerNameNet(const QString& v) { changeIdentity(m_serverNameNet, v); }
void SDCOMConnection::SetPublicKeyToken(const QString& v) { changeIdentity(m_publicKeyToken, v); }

void SDCOMConnection::SetTimeout(int ms)
{
    if (ms <= 0)
        throw EComponentError(QStringLiteral("%1: el tiempo de espera debe ser positivo (%2)").arg(Name()).arg(ms));
    // An open remote session takes the new limit at once; a later one receives it through Open.
    m_timeout = ms;
    if (m_remote)
        m_remote->SetLimits(m_timeout, m_maxFrameSize);
}

void SDCOMConnection::SetMaxFrameSize(qint64 bytes)
{
    // The upper bound is the largest length a 4-byte frame header can declare, 4294967295.
    if (bytes <= 0 || bytes > 0xFFFFFFFFll)
        throw EComponentError(QStringLiteral("%1: tamaño de mensaje no válido (%2)").arg(Name()).arg(bytes));
    m_maxFrameSize = bytes;
    if (m_remote)
        m_remote->SetLimits(m_timeout, m_maxFrameSize);
}

bool SDCOMConnection::Connected() const
{
    if (!m_server)
        return false;
    // An in-process server counts as connected as long as it exists; a remote one must also report
    // itself open.
    return !m_remote || m_remote->IsOpen();
}

void SDCOMConnection::SetConnected(bool connected)
{
    // Other properties may still be unread at this point, so the wish is only recorded and Loaded
    // carries it out.
    if (IsLoading()) {
        m_streamedConnected = connected;
        return;
    }
    if (connected) {
        if (Connected())
            return;
        if (m_server)   // a remote connection that dropped: start over
            m_server.reset(), m_remote = nullptr, m_servedIdentity.clear();
        doConnect();
    } else if (m_server) {
        doDisconnect();
    }
}

void SDCOMConnection::Loaded()
{
    TComponent::Loaded();
    if (m_streamedConnected) {
        // Cleared first, so a connect that raises does not leave the request pending.
        m_streamedConnected = false;
        SetConnected(true);
    }
}

std::vector<QString> SDCOMConnection::identities() const
{
    std::vector<QString> ids;
    // The order matters: it is the order in which the identities are offered, and the first is the
    // one quoted when none is registered. A ServerName of " A ", a blank ServerGUID and a
    // ServerNameNet of "B" give "A", "B".
    for (const QString& id : {m_serverName, m_serverGUID, m_serverNameNet, m_serverGUIDNet})
        if (!id.trimmed().isEmpty())
            ids.push_back(id.trimmed());
    return ids;
}

void SDCOMConnection::doConnect()
{
    // Read before BeforeConnect runs, so identities changed by that handler apply to the next
    // connect, while the computer name, token and limits are read after it.
    const std::vector<QString> ids = identities();
    if (ids.empty())
        throw ERemoteConnectionError(QStringLiteral("%1: falta la identidad del servidor de aplicaciones (ServerName o ServerGUID)")
                                         .arg(Name()));
    if (BeforeConnect)
        BeforeConnect(this);
    if (!IsRemote()) {
        const QString id = TServerRegistry::Instance().FirstRegistered(ids);
        if (id.isEmpty())
            throw ERemoteConnectionError(QStringLiteral("No hay un servidor de aplicaciones registrado como \"%1\"")
                                             .arg(ids.front()));
        m_server = TServerRegistry::Instance().Create(id);
        m_servedIdentity = id;
    } else {
        const QString name = m_computerName.trimmed();
        const std::optional<THostPort> address = ParseHostPort(name);
        if (!address) {
            // Only picks the message once parsing has failed: "host:x" has a single colon and
            // blames the port, as does "[::1]:x" through "]:", while a bare text with several
            // colons blames the name.
            const bool badPort = name.contains(QLatin1String("]:")) || (!name.startsWith(u'[') && name.count(u':') == 1);
            if (!badPort)
                throw ERemoteConnectionError(QStringLiteral("Nombre de equipo no válido: \"%1\"").arg(m_computerName));
            throw ERemoteConnectionError(QStringLiteral("Puerto no válido en el nombre de equipo \"%1\"").arg(m_computerName));
        }
        const QString host = address->Host;
        // Port 0 means that none was given.
        const quint16 port = address->Port ? address->Port : quint16(TRemoteServerHost::DefaultPort);
        if (host.isEmpty())
            throw ERemoteConnectionError(QStringLiteral("Nombre de equipo no válido: \"%1\"").arg(m_computerName));
        auto remote = std::make_unique<TRemoteAppServer>();
        // Opened while still held locally: if this raises, the object is freed and the component
        // stays disconnected.
        remote->Open(host, port, ids, m_publicKeyToken, m_timeout, m_maxFrameSize);
        m_servedIdentity = remote->Identity();
        // Taken before the move, which leaves remote empty.
        m_remote = remote.get();
        m_server = std::move(remote);
    }
    if (AfterConnect)
        AfterConnect(this);
}

void SDCOMConnection::doDisconnect()
{
    if (BeforeDisconnect)
        BeforeDisconnect(this);
    // BeforeDisconnect has run with the server still usable; AfterDisconnect runs once it is gone.
    m_server.reset();
    m_remote = nullptr;
    m_servedIdentity.clear();
    if (AfterDisconnect)
        AfterDisconnect(this);
}

TAppServer& SDCOMConnection::AppServer()
{
    if (!Connected())
        SetConnected(true);
    // The reference lasts only until the next disconnect, reconnect or identity change, so callers
    // should fetch it for each use.
    return *m_server;
}
