#pragma once
// A small real application server for the package tests: the posting-line provider runs the
// client's command text on a SQLite file, and the notes methods and the remote-function call
// are shaped as suite/server's.
#include "remote/TAppServer.h"

#include <QString>

namespace packagetest {

inline const QString ProgId = QStringLiteral("VTestPackage.Server");

// The SQLite file the servers made from now on read (NM_SAPMC); CreateDatabase fills it.
void SetDatabase(const QString& file);
void CreateDatabase(const QString& file);
// Notes kept by every server object of the process; cleared by each fixture.
void ClearNotes();
// The user the server's session belongs to (notes are written under it).
void SetSessionUser(const QString& user);
// Makes the notes calls fail with this text (empty: calls succeed).
void SetNotesFailure(const QString& text);

} // namespace packagetest
