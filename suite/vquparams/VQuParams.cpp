// The session-parameter library: one text for the whole process, set by the host menu before a
// load and read (then emptied) by the module's session start. Both sides load this same file,
// so they share the text.
#include "rtl/WideStrings.h"

#include <QMutex>
#include <QMutexLocker>
#include <QString>

namespace {

QMutex& guarda()
{
    static QMutex m;
    return m;
}

QString& texto()
{
    static QString t;
    return t;
}

} // namespace

// A new counted string with the text; the caller owns it (SysFreeString).
extern "C" __attribute__((visibility("default"))) BSTR GetParams()
{
    QMutexLocker lock(&guarda());
    return QStringToBStr(texto());
}

// Keeps a copy of pStParams (null: the empty text); the caller keeps its string.
extern "C" __attribute__((visibility("default"))) void SetParams(BSTR pStParams)
{
    QMutexLocker lock(&guarda());
    texto() = BStrToQString(pStParams);
}
