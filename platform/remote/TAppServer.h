#pragma once
// The server side of an application-server connection. Every application server implements
// this; one object is made per connection and lives as long as it, so the session (login,
// company, rights) lives in the object. The in-process path calls it directly; the daemon
// (TRemoteServerHost) calls it for each frame of its connection; the client's proxy over TCP
// implements it too, so callers cannot tell the paths apart.
//
// A server library:
//     class TNmZalpoServer : public TAppServer {
//     public:
//         TNmZalpoServer() {
//             RegisterMethod("AsignaEmpresa", 1, [this](std::vector<Variant>& a) {
//                 m_company = a[0][0].ToInt();     // a one-element array, by reference
//                 return 0;
//             });
//         }
//         TProviderResult Provide(const TProviderRequest& r) override;   // rows for SClientDataSet
//     };
//     static const TServerRegistration reg("VNmZalpo.VNmZalpoDmr", "{…GUID…}",
//                                          [] { return std::make_unique<TNmZalpoServer>(); });
// and its daemon: TRemoteServerHost host; host.Start(address, port); then run an event loop.
// On the TCP path the factory, every call and the destructor run on the host's thread.
#include "remote/Provider.h"
#include "rtl/Variant.h"

#include <QString>
#include <concepts>
#include <functional>
#include <map>
#include <vector>

class TAppServer {
public:
    TAppServer();
    virtual ~TAppServer();
    TAppServer(const TAppServer&) = delete;
    TAppServer& operator=(const TAppServer&) = delete;

    // A late-bound call by method name (compared without regard to case). Every argument is by
    // reference: the method may replace any element of args, and the caller reads them back.
    // An unknown method or a wrong number of arguments raises EAppServerError; a failure inside
    // the method that it does not turn into its integer result leaves as the method's exception.
    virtual int Call(const QString& method, std::vector<Variant>& args);

    // Runs a provider for a client dataset's Open. A failure raises an Exception whose message
    // the dataset reports (an unknown provider raises EAppServerError).
    virtual TProviderResult Provide(const TProviderRequest& request);

    // Whether a method of that name is registered (without regard to case).
    bool HasMethod(const QString& method) const;

    // The client's address as the daemon saw it; empty in-process. The host sets it before
    // the first call.
    void SetPeerAddress(const QString& address) { m_peer = address; }
    const QString& PeerAddress() const { return m_peer; }

    // Convenience for callers: each argument is a Variant variable, passed by reference.
    //   Variant answer, error; int r = server.Invoke("ProgramLogin", request, answer, error);
    template <typename... A>
        requires(std::same_as<A, Variant> && ...)
    int Invoke(const QString& method, A&... args)
    {
        std::vector<Variant> v{args...};
        const int r = Call(method, v);
        std::size_t i = 0;
        ((args = v[i++]), ...);
        return r;
    }

protected:
    using Method = std::function<int(std::vector<Variant>& args)>;
    // Registers a method; arity < 0 takes any number of arguments. A later registration of the
    // same name replaces the earlier one (a derived server overriding its base).
    void RegisterMethod(const QString& name, int arity, Method method);

private:
    struct Entry {
        QString name;   // as registered, for messages
        int arity;
        Method method;
    };
    std::map<QString, Entry> m_methods;   // keyed by the upper-cased name
    QString m_peer;
};
