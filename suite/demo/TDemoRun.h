#pragma once
// The demo job behind `make run`: a demo database from the server's generator, the host menu's
// login, the module's connection and ProgramLogin, the posting lines through a client dataset,
// and the posting list by account exported to PDF and PNG; once in-process and once over the
// `vnmzalpo-server` daemon on loopback. Each step is told through the log as it happens.
//
// Files in OutDir: vnmzalpo.db (the server's database), vnmzalpo.db.password (the demo user's
// password, readable by the owner only, never printed), demo.ini (the options the database was
// generated with; the same options reuse it), reporte-cuentas.pdf and reporte-cuentas-p1.png
// (in-process), reporte-cuentas-tcp.pdf and reporte-cuentas-tcp-p1.png (daemon).
#include "rtl/Exception.h"
#include "rtl/Types.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct TServerConfig;

// A step of the demo failed; the message names the step and the cause.
VELMOR_EXCEPTION(EDemoError, Exception);

struct TDemoOptions {
    QString OutDir;
    int Companies = 3;
    int Lines = 20000;           // posting lines over all companies
    quint64 Seed = 1;
    bool Fresh = false;          // regenerate even when the database matches the options
    // The daemon started for the TCP path; empty runs that path on a TRemoteServerHost in this
    // process instead. TcpPath = false skips it.
    QString DaemonProgram;
    bool TcpPath = true;
};

// What one path of the run read and wrote.
struct TDemoPathResult {
    QString Path;                // "in-process" or "daemon 127.0.0.1:<port>"
    QString CompanyName;
    QString Permissions;         // the login answer's permission string
    int Lines = 0;
    Extended Debit = 0, Credit = 0;
    int Pages = 0;
    QString PdfFile, PngFile;
};

class TDemoRun {
public:
    using Log = std::function<void(const QString&)>;

    explicit TDemoRun(TDemoOptions options, Log log = {});

    // Runs every step; raises EDemoError at the first failure.
    std::vector<TDemoPathResult> Run();

    // The steps, for callers that want a part of the run.
    // Generates the database unless demo.ini says it was made with the same options; makes it
    // the configuration that in-process servers take.
    TServerConfig PrepareDatabase();
    // Steps 2 to 4 against the server reached at computerName (empty: in-process). fileStem
    // names the outputs ("reporte-cuentas").
    TDemoPathResult RunPath(const QString& computerName, const QString& label, const QString& fileStem);
    // Step 5: the same steps over a daemon started on a free loopback port.
    TDemoPathResult RunOverDaemon(const TServerConfig& config);

    const TDemoOptions& Options() const { return m_options; }

private:
    void say(const QString& text) const;
    QString outPath(const QString& name) const;
    QString readPassword() const;

    TDemoOptions m_options;
    Log m_log;
};
