/*
 * Keeps server factories in a map keyed by normalised identity and makes server objects from them
 * on request. One registration may stand under two keys; both entries share one factory and carry
 * both names, so either key is enough to remove the pair. The mutex guards the map only, and
 * factories run outside it. TServerRegistration ties a registration to the life of an object.
 */
#include "remote/TServerRegistry.h"

#include "remote/RemoteErrors.h"
#include "remote/TAppServer.h"

TServerRegistry& TServerRegistry::Instance()
{
    static TServerRegistry registry;
    return registry;
}

QString TServerRegistry::NormalIdentity(const QString& identity)
{
    // " {ab-1} " and "AB-1" both give "AB-1"; a lone "{" is too short to be a pair and stays.
    QString s = identity.trimmed().toUpper();
    if (s.size() >= 2 && s.startsWith(u'{') && s.endsWith(u'}'))
        s = s.mid(1, s.size() - 2).trimmed();
    return s;
}

void TServerRegistry::Register(const QString& progId, const QString& classId, Factory factory)
{
    if (!factory)
        throw EAppServerError(QStringLiteral("Registro de servidor sin fábrica para \"%1\"").arg(progId));
    const QString p = NormalIdentity(progId);
    const QString c = NormalIdentity(classId);
    if (p.isEmpty() && c.isEmpty())
        throw EAppServerError(QStringLiteral("Registro de servidor sin identidad"));
    std::lock_guard lock(m_mutex);
    // Both keys are checked before either is stored, so a clash on the second leaves the map as it
    // was.
    for (const QString& key : {p, c}) {
        if (!key.isEmpty() && m_entries.count(key))
            throw EAppServerError(QStringLiteral("El servidor de aplicaciones \"%1\" ya está registrado")
                                      .arg(key == p ? progId : classId));
    }
    Entry e{std::make_shared<Factory>(std::move(factory)), p, c};
    if (!p.isEmpty())
        m_entries[p] = e;
    if (!c.isEmpty() && c != p)
        m_entries[c] = e;
}

void TServerRegistry::Unregister(const QString& identity)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_entries.find(NormalIdentity(identity));
    if (it == m_entries.end())
        return;
    // A copy, because the first erase destroys the entry while its classId is still needed.
    const Entry e = it->second;
    if (!e.progId.isEmpty())
        m_entries.erase(e.progId);
    if (!e.classId.isEmpty())
        m_entries.erase(e.classId);
}

bool TServerRegistry::IsRegistered(const QString& identity) const
{
    const QString key = NormalIdentity(identity);
    std::lock_guard lock(m_mutex);
    return !key.isEmpty() && m_entries.count(key) != 0;
}

QString TServerRegistry::FirstRegistered(const std::vector<QString>& identities) const
{
    for (const QString& id : identities)
        if (!id.trimmed().isEmpty() && IsRegistered(id))
            return id;
    return QString();
}

std::unique_ptr<TAppServer> TServerRegistry::Create(const QString& identity) const
{
    // Sharing ownership keeps the factory alive once the lock is released, even if Unregister
    // removes the entry meanwhile. Calling it unlocked also lets a factory use the registry
    // without deadlocking on the non-recursive mutex.
    std::shared_ptr<Factory> factory;
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_entries.find(NormalIdentity(identity));
        if (it != m_entries.end())
            factory = it->second.factory;
    }
    if (!factory)
        throw ERemoteConnectionError(
            QStringLiteral("No hay un servidor de aplicaciones registrado como \"%1\"").arg(identity));
    std::unique_ptr<TAppServer> server = (*factory)();
    if (!server)
        throw ERemoteConnectionError(
            QStringLiteral("El servidor de aplicaciones \"%1\" no pudo crearse").arg(identity));
    return server;
}

TServerRegistration::TServerRegistration(const QString& progId, const QString& classId,
                                         TServerRegistry::Factory factory)
    : m_identity(progId.trimmed().isEmpty() ? classId : progId)
{
    // If this throws on a duplicate, the destructor does not run, so the earlier registration
    // stays.
    TServerRegistry::Instance().Register(progId, classId, std::move(factory));
}

TServerRegistration::~TServerRegistration()
{
    TServerRegistry::Instance().Unregister(m_identity);
}
