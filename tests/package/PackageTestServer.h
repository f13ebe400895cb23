#pragma once
// A small real application server for the package tests: the posting-line provider runs the
// client's command text on a SQLite file, the notes methods keep notes per window and user,
// and two plain functions serve the remote-function call.
#include "remote/TAppServer.h"

#include <QString>

namespace packagetest {

inline const QString ProgId = QStringLiteral("VTestPackage.Server");

// The SQLite file the servers made from now on read (NM_SAPMC); CreateDatabase fills it.
void SetDatabase(const QString& file);
void CreateDatabase(const QString& file);
// Notes kept by every server object of the process; cleared by each fixture.
void ClearNotes();
// Makes the next notes call fail with this text (empty: calls succeed).
void SetNotesFailure(const QString& text);

} // namespace packagetest
