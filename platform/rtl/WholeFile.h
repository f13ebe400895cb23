#pragma once
// Replacing a file whole or not at all: the bytes go to a file beside it, which takes its place
// only once every byte is on disk; on any failure the old file stays as it was.
//
// Qt's buffered QSaveFile commits a short write (a full disk, a file-size limit) as if it were
// whole, leaving a cut file in place of the old one; this writes unbuffered and checks the count.
#include <QByteArray>
#include <QString>

// A POSIX path (map Windows names first). False with the reason in *error when it fails.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
