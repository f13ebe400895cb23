/*
 * Keeps a table of callable methods under their upper-cased names and dispatches calls through it,
 * so "asignaempresa" and "AsignaEmpresa" reach the same entry.
 */
#include "remote/TAppServer.h"

#include "remote/RemoteErrors.h"

TAppServer::TAppServer() = default;
TAppServer::~TAppServer() = default;

void TAppServer::RegisterMethod(const QString& name, int arity, Method method)
{
    m_methods[name.toUpper()] = Entry{name, arity, std::move(method)};
}

bool TAppServer::HasMethod(const QString& method) const
{
    return m_methods.count(method.toUpper()) != 0;
}

int TAppServer::Call(const QString& method, std::vector<Variant>& args)
{
    const auto it = m_methods.find(method.toUpper());
    if (it == m_methods.end())
        throw EAppServerError(QStringLiteral("El servidor de aplicaciones no tiene el método \"%1\"")
                                  .arg(method));
    const Entry& e = it->second;
    // A negative arity skips this check, so such a method must look at args.size() itself before
    // indexing. With arity 1, two arguments raise here and the method does not run.
    if (e.arity >= 0 && int(args.size()) != e.arity)
        throw EAppServerError(QStringLiteral("El método \"%1\" del servidor de aplicaciones espera %2 "
                                             "argumentos y recibió %3")
                                  .arg(e.name)
                                  .arg(e.arity)
                                  .arg(args.size()));
    return e.method(args);
}

TProviderResult TAppServer::Provide(const TProviderRequest& request)
{
    // The base has no providers: a server with rows to give overrides this.
    throw EAppServerError(QStringLiteral("El servidor de aplicaciones no tiene el proveedor \"%1\"")
                              .arg(request.ProviderName));
}
