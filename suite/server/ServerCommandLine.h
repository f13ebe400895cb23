#pragma once
// Options shared by the server's programs (the daemon, the demo-data generator, the demo run).
#include "suite/server/TServerConfig.h"

#include <QString>

class QCommandLineParser;

// The value of --name as a whole number, fallback when absent; EConvertError when not a number.
int WholeNumberOption(const QCommandLineParser& cl, const QString& name, int fallback);

// The settings of --config (else the current ones), with --db choosing a SQLite file, and a
// PostgreSQL password left empty taken from VELMOR_SERVER_DB_PASSWORD, never from the line.
TServerConfig ConfigFromCommandLine(const QCommandLineParser& cl);
