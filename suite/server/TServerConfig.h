#pragma once
// The application server's settings: where its database is, how long an issued session lasts,
// what the login answers carry, where the daemon listens. Read from a settings file:
//
//   [Database]  Driver=SQLite|PG  Database=<file or database name>  Host=  Port=  User=  Password=
//               Schema=<PG schema, created when missing>
//   [Session]   LifetimeMinutes=480  RequireHandoff=false
//   [Login]     DateFormat=dd/MM/yyyy  Workers=1  Trace=false
//   [Listen]    Address=127.0.0.1  Port=7411  MaxConnections=128  MaxPerPeer=128
//               HelloSeconds=30  IdleMinutes=480  MaxRequestMB=16  Workers=128
//   [Limits]    QuerySeconds=120  LockSeconds=10  MaxRows=2000000  MaxAnswerMB=1024
//               ClientRole=velmor_cliente
//   [Login]     FailuresBeforeDelay=5  MaxDelaySeconds=30
//
// There is no built-in password: a PostgreSQL password comes from the file or from the
// environment variable VELMOR_SERVER_DB_PASSWORD.
#include <QString>

struct TServerConfig {
    QString Driver = QStringLiteral("SQLite");
    QString Database;     // SQLite: the file (created on first use); PG: the database name
    QString Host;         // PG: a host name or a socket folder
    int Port = 0;         // PG: 0 takes the driver's default
    QString User;
    QString Password;
    QString Schema;       // PG: the schema the server's tables live in (empty: the default)
    int SessionMinutes = 480;
    bool RequireHandoff = false;   // ProgramLogin answers 2: the session needs the host's handoff
    QString DateFormat = QStringLiteral("dd/MM/yyyy");
    int Workers = 1;
    bool Trace = false;
    QString ListenAddress = QStringLiteral("127.0.0.1");
    int ListenPort = 7411;
    // The daemon's connections (TRemoteServerHost): how many, how many from one address, how
    // long one may wait before its hello and stay idle, the largest request it may send, and
    // the workers that run their requests.
    int MaxConnections = 128;
    int MaxPerPeer = 128;
    int HelloSeconds = 30;
    int IdleMinutes = 480;
    int MaxRequestMB = 16;
    int HostWorkers = 128;
    // Every query's time and its answer's size. The defaults let a company's million posting
    // lines through.
    int QuerySeconds = 120;
    int MaxRows = 2000000;
    int MaxAnswerMB = 1024;
    // How long a statement waits for a lock another program holds on the database (SQLite's
    // file, a PostgreSQL table) before it fails with a clear error; 0: without limit.
    int LockSeconds = 10;
    // PostgreSQL: the role client texts run under (created and granted at start).
    QString ClientRole = QStringLiteral("velmor_cliente");
    // Repeated failed logins of one user or from one address are answered ever more slowly.
    int FailuresBeforeDelay = 5;
    int MaxDelaySeconds = 30;

    bool IsPostgres() const;

    // Raises EInOutError when the file cannot be read, EConvertError for a bad value.
    static TServerConfig FromFile(const QString& path);

    // The configuration new server objects take. Until set: the file named by
    // VELMOR_SERVER_CONFIG when that is set, else SQLite at VELMOR_SERVER_DB or, without it,
    // vnmzalpo.db in the user's data folder.
    static TServerConfig Current();
    static void SetCurrent(const TServerConfig& config);
};
