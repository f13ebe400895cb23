#pragma once
// The application server's settings: where its database is, how long an issued session lasts,
// what the login answers carry, where the daemon listens. Read from a settings file:
//
//   [Database]  Driver=SQLite|PG  Database=<file or database name>  Host=  Port=  User=  Password=
//               Schema=<PG schema, created when missing>
//   [Session]   LifetimeMinutes=480  RequireHandoff=false
//   [Login]     DateFormat=dd/MM/yyyy  Workers=1  Trace=false
//   [Listen]    Address=127.0.0.1  Port=7411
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

    bool IsPostgres() const;

    // Raises EInOutError when the file cannot be read, EConvertError for a bad value.
    static TServerConfig FromFile(const QString& path);

    // The configuration new server objects take. Until set: the file named by
    // VELMOR_SERVER_CONFIG when that is set, else SQLite at VELMOR_SERVER_DB or, without it,
    // vnmzalpo.db in the user's data folder.
    static TServerConfig Current();
    static void SetCurrent(const TServerConfig& config);
};
