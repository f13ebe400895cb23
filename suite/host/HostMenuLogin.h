#pragma once
// The host menu's side of a session: its login with the application server and the one-shot
// handoff it leaves for the module's next session start.
#include <QString>

// MenuLogin on a connection of the menu's own (empty computerName: the in-process server;
// "host:port": the daemon). Returns the session datum the server issued; EHostError with the
// server's reason when it refuses. The password is used for this call only.
QString HostMenuLogin(const QString& computerName, const QString& user, const QString& password);

enum class THandoffTarget { Automatic, Library, Registry };

// Leaves text where the module's session start reads it: through SetParams of the parameter
// library "VQuParams.dll" when that is found (Automatic, Library), else in the value "CusVerV"
// of key "VuDurIderEdo" of the current user's registry (Automatic, Registry). Library raises
// EHostError when the library is missing. The library stays loaded for the rest of the
// process, since it holds the text. Returns where the text went.
QString LeaveSessionHandoff(const QString& text, THandoffTarget target = THandoffTarget::Automatic);

// A handoff text that names the menu's session without carrying any secret of it.
QString NewHandoffText(const QString& user);
