#include "rtl/WholeFile.h"

#include <QSaveFile>

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        // The system's reason, before cancelling replaces it with its own.
        const QString why = file.errorString();
        file.cancelWriting();   // the file beside it goes with the object
        if (error)
            *error = why.isEmpty() || why == QLatin1String("Unknown error") ? QStringLiteral("Not all bytes could be written") : why;
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
