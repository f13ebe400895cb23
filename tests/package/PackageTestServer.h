#pragma once
// A small real application server for the package tests: the posting-line provider runs the
// client's command text on a SQLite file that holds the lines these tests need (a hostile
// text, a time of day, another company). The notes and remote functions are tested against
// suite/server itself (RealServerTest.cpp).
#include "remote/TAppServer.h"

#include <QString>

namespace packagetest {

inline const QString ProgId = QStringLiteral("VTestPackage.Server");

// The SQLite file the servers made from now on read (NM_SAPMC); CreateDatabase fills it.
void SetDatabase(const QString& file);
void CreateDatabase(const QString& file);

} // namespace packagetest
