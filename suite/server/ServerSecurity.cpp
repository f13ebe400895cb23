/*
 * Derives one-way values from passwords and session data and checks passwords against them.
 * HashPassword and VerifyPassword share derive and a four-field text split at '$', a character
 * base64 does not use, so each hash carries its own iteration count and salt. SetUserPassword
 * stores such a text through the database object it is given.
 */
#include "suite/server/ServerSecurity.h"

#include "rtl/Exception.h"
#include "suite/server/TServerDatabase.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSqlQuery>

namespace {

// Applies to new hashes; VerifyPassword reads the count from the stored text, so changing this
// leaves existing hashes valid up to its limit.
constexpr int kIterations = 100000;
// VerifyPassword rejects a stored key of another length, so changing this invalidates every hash
// already stored.
constexpr int kKeyBytes = 32;

QByteArray randomBytes(int n)
{
    QByteArray out(n, Qt::Uninitialized);
    QRandomGenerator* g = QRandomGenerator::system();
    for (int i = 0; i < n; ++i)
        out[i] = char(g->bounded(256));
    return out;
}

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, kKeyBytes);
}

bool constantTimeEqual(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Differences are gathered over the whole length without an early exit, so the time taken does
    // not show where the first mismatch lies.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

namespace serversecurity {

QString HashPassword(const QString& password)
{
    const QByteArray salt = randomBytes(16);
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(derive(password, salt, kIterations).toBase64()));
}

bool VerifyPassword(const QString& password, const QString& stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256"))
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > 10000000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts[3].toLatin1());
    if (salt.isEmpty() || key.size() != kKeyBytes)
        return false;
    return constantTimeEqual(derive(password, salt, iterations), key);
}

QString NewSessionDatum()
{
    return QString::fromLatin1(randomBytes(32).toHex());
}

QString DatumHash(const QString& datum)
{
    return QString::fromLatin1(QCryptographicHash::hash(datum.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void SetUserPassword(TServerDatabase& db, const QString& user, const QString& password)
{
    QSqlQuery q = db.Exec(QStringLiteral("UPDATE GN_USUAR SET PAS_HASH = :PST_HASH WHERE UPPER(COD_USUA) = UPPER(:PST_USUA)"),
                          {{QStringLiteral("PST_HASH"), ftString, HashPassword(password)},
                           {QStringLiteral("PST_USUA"), ftString, user}});
    // An UPDATE that matches no row still succeeds, so the affected row count is what reveals an
    // unknown user.
    if (q.numRowsAffected() < 1)
        throw EDatabaseError(QStringLiteral("El usuario \"%1\" no existe").arg(user));
}

} // namespace serversecurity
