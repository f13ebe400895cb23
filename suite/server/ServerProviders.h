#pragma once
// The providers the server offers: each name with the statement it runs when the client
// dataset sends no command text of its own. Statements name the dataset's parameters; the
// server adds SRV_COD_EMPR, the request's company or else the session's.
#include <QString>
#include <vector>

struct TProviderDef {
    QString Name;
    QString Statement;   // empty: the provider runs only a client's text
};

namespace serverproviders {

const std::vector<TProviderDef>& Providers();
const TProviderDef* Find(const QString& name);   // without regard to case

} // namespace serverproviders
