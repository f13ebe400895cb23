#pragma once
// The process-wide class registry of application servers: a server identity (a program
// identifier such as "VNmZalpo.VNmZalpoDmr", or a class identifier GUID) maps to a factory of
// server objects. A server library registers itself when it loads (TServerRegistration); the
// in-process path of SDCOMConnection and the daemon (TRemoteServerHost) both create their
// server objects here. Identities compare without regard to case, and a class identifier with or
// without its braces is the same identifier.
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class TAppServer;

class TServerRegistry {
public:
    using Factory = std::function<std::unique_ptr<TAppServer>()>;

    static TServerRegistry& Instance();

    // Registers the factory under every non-empty identity given (program identifier, class
    // identifier or both). An identity already registered raises EAppServerError.
    void Register(const QString& progId, const QString& classId, Factory factory);
    // Removes every identity of the registration that holds identity; unknown identities are
    // left alone (a library unloading twice is not an error).
    void Unregister(const QString& identity);

    bool IsRegistered(const QString& identity) const;
    // The first of identities (empty ones skipped) that is registered, or an empty text.
    QString FirstRegistered(const std::vector<QString>& identities) const;
    // A new server object; raises ERemoteConnectionError for an unknown identity.
    std::unique_ptr<TAppServer> Create(const QString& identity) const;

    // Normal form of an identity, the registry's key.
    static QString NormalIdentity(const QString& identity);

private:
    struct Entry {
        std::shared_ptr<Factory> factory;
        QString progId;
        QString classId;
    };
    mutable std::mutex m_mutex;   // the daemon creates servers on its own thread
    std::map<QString, Entry> m_entries;
};

// Registers a server for the lifetime of this object (a static of the server library).
class TServerRegistration {
public:
    TServerRegistration(const QString& progId, const QString& classId, TServerRegistry::Factory factory);
    ~TServerRegistration();
    TServerRegistration(const TServerRegistration&) = delete;
    TServerRegistration& operator=(const TServerRegistration&) = delete;

private:
    QString m_identity;
};
