#pragma once
// What velmor-host runs with: from its command line, over a settings file (--settings), over
// the defaults. The password is never an option: it comes from a file named on the command line
// or in the settings (readable by its owner only), or from a prompt.
#include "suite/host/HostMenuLogin.h"

#include <QString>
#include <QStringList>

struct THostOptions {
    QString ModulePath;          // CNmZalpo.qhvn; default: the build's lib/ beside bin/
    QString ServerAddress;       // "host:port" of a vnmzalpo-server; empty: the in-process server
    QString Database;            // in-process server: its SQLite file (else its own settings)
    QString ServerConfig;        // in-process server: its settings file
    QString User;
    QString PasswordFile;
    QString Protocol = QStringLiteral("DCOM");
    QString Company = QStringLiteral("1");   // start company, with the user type the seventh argument
    QString UserType = QStringLiteral("A");
    QString UserAux;
    QString Condition;           // the eighth argument
    QString Version = QStringLiteral("1.0.0");
    QString Date;                // empty: the module file's time
    THandoffTarget Handoff = THandoffTarget::Automatic;
    QString Script;              // a script file: run it headless and end
    QString OutDir;              // where a script's relative output files go; empty: the script's folder
    int Width = 1000, Height = 700;   // the work area

    // Reads argv; EHostError for a bad option or settings file. Prints help and exits for --help.
    static THostOptions FromCommandLine(const QStringList& arguments);
};

// The first line of the file, which must exist and not be empty; EHostError otherwise.
QString ReadPasswordFile(const QString& path);
