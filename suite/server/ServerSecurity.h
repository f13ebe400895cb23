#pragma once
// Passwords and session data. A password is kept only as a salted PBKDF2-SHA256 hash; a session
// datum the server issues to the host menu is kept only as its SHA-256, so neither can be read
// back from the database.
#include <QString>

class TServerDatabase;

namespace serversecurity {

// "pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>" with a fresh random salt.
QString HashPassword(const QString& password);
// False for a hash that is not of that form (an empty one included).
bool VerifyPassword(const QString& password, const QString& stored);

// 32 random bytes from the system's generator, as 64 hexadecimal digits.
QString NewSessionDatum();
QString DatumHash(const QString& datum);

// Sets the password of an existing user (EDatabaseError when the user does not exist).
void SetUserPassword(TServerDatabase& db, const QString& user, const QString& password);

} // namespace serversecurity
