// The server registers its identities when its library loads.
#include "remote/TServerRegistry.h"
#include "suite/server/TVNmZalpoServer.h"

namespace {

std::unique_ptr<TAppServer> make()
{
    return std::make_unique<TVNmZalpoServer>();
}

const TServerRegistration g_dmr(QString::fromLatin1(TVNmZalpoServer::ProgId), QString::fromLatin1(TVNmZalpoServer::ClassId), make);
const TServerRegistration g_net(QString::fromLatin1(TVNmZalpoServer::ProgIdNet), QString::fromLatin1(TVNmZalpoServer::ClassIdNet),
                                make);

} // namespace

void TVNmZalpoServer::EnsureRegistered()
{
    // The statics above run when the library loads; referencing this function loads it.
}
