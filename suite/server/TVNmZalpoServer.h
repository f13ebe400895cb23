#pragma once
// The suite's application server for the accounting-imputation report, registered under
// "VNmZalpo.VNmZalpoDmr" and "VNmZalpoBD.VNmZalpo" (TServerRegistry) so that SDCOMConnection
// reaches it in-process or through the `vnmzalpo-server` daemon. One object per connection; it
// holds that connection's session and its own database connection (TServerConfig::Current()
// at creation, opened on first use).
//
// Methods (late-bound, every argument by reference; texts are Spanish as the suite shows them):
//   MenuLogin(user, password, out datum, out error)        the host menu's login: 0 and a session
//                                                          datum, or 1 and the reason
//   Set_Appserver(protocol, server)                        0
//   ProgramLogin(request[8], out answer[16], out error)    0, 1 refused (error), 2 handoff needed
//   AsignaEmpresa([company])                               0; a company the user may not use raises
//   ActualizarSalidas(program)                             0; records the exit
//   EjecutarSQL([stmt, company, number, user, program], out [rows], out error)
//                                                          only the log and process-register
//                                                          deletions; 0 done, 1 refused/failed
//   DiviPol([country, dept, municipality, locality], out names, out error)
//                                                          0, or 1 with the error
//   ExecRemoteFunction(name, in, out, out error)           0 done, 1 failed; functions
//                                                          "FechaServidor", "VersionServidor",
//                                                          "NombreEmpresa" (in: company code)
//   ExistenNotas(form, out exists)  ListarNotas(form, out [[id, user, date, text]...])
//   AgregarNota(form, text, out id)                        notes of a window, by its form name
// Every method but MenuLogin, Set_Appserver and ProgramLogin, and every provider, raises
// EServerRefusal until ProgramLogin has let the connection in.
#include "remote/TAppServer.h"
#include "suite/server/TServerConfig.h"

#include <QString>
#include <map>
#include <memory>
#include <set>

class TServerDatabase;

class TVNmZalpoServer : public TAppServer {
public:
    static constexpr const char* ProgId = "VNmZalpo.VNmZalpoDmr";
    static constexpr const char* ClassId = "{5B0D3C1E-7A44-4F2B-9C1D-0E5A6B7C8D91}";
    static constexpr const char* ProgIdNet = "VNmZalpoBD.VNmZalpo";
    static constexpr const char* ClassIdNet = "{8E2F4A60-1B3C-4D5E-8F70-9A1B2C3D4E5F}";
    static constexpr const char* Version = "1.0.0";

    explicit TVNmZalpoServer(const TServerConfig& config = TServerConfig::Current());
    ~TVNmZalpoServer() override;

    TProviderResult Provide(const TProviderRequest& request) override;

    // The session of this connection.
    bool LoggedIn() const { return m_loggedIn; }
    const QString& User() const { return m_user; }
    int Company() const { return m_company; }
    int SessionNumber() const { return m_session; }

    // Requests this server object received, per provider (by the provider's own spelling, an
    // unknown name as sent), refused ones included; for tests and tracing.
    int ProviderRequests(const QString& provider) const;
    const std::map<QString, int>& ProviderRequestCounts() const { return m_providerRequests; }

    // Makes sure the server library is loaded and its identities registered (they register
    // when the library loads; calling this keeps a linker from dropping it).
    static void EnsureRegistered();

    TServerDatabase& Database();

private:
    void registerMethods();
    void requireLogin(const char* what) const;
    int menuLogin(std::vector<Variant>& a);
    int programLogin(std::vector<Variant>& a);
    int asignaEmpresa(std::vector<Variant>& a);
    int actualizarSalidas(std::vector<Variant>& a);
    int ejecutarSQL(std::vector<Variant>& a);
    int diviPol(std::vector<Variant>& a);
    int execRemoteFunction(std::vector<Variant>& a);
    int existenNotas(std::vector<Variant>& a);
    int listarNotas(std::vector<Variant>& a);
    int agregarNota(std::vector<Variant>& a);
    bool userHasCompany(int company);

    TServerConfig m_config;
    std::unique_ptr<TServerDatabase> m_db;
    QString m_protocol, m_serverName;
    bool m_loggedIn = false;
    QString m_user, m_program, m_ip;
    int m_company = 0;
    int m_session = 0;
    std::map<QString, int> m_providerRequests;
    std::set<int> m_companies;   // the user's companies at login: what provider requests may name
};
