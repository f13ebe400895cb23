/*
 * Maps drive-letter paths onto folders of the local file system and takes file names apart by
 * Windows rules. Mapping first reduces the path to a list of components as plain text, then walks
 * down from the drive's folder and fits each one to what is on disk, so the result depends on the
 * disk at the moment of the call. The directory and existence functions map their argument first;
 * those that extract or change parts of a name work on the text alone.
 */
#include "rtl/WindowsPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

bool isSeparator(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

// The entry of dir spelled like name without regard to case; name itself when none is.
QString matchEntry(const QString& dir, const QString& name)
{
    if (QFileInfo::exists(dir + QLatin1Char('/') + name))
        return name;
    // Sorting by name makes the choice repeatable when several entries differ only in case.
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                    QDir::Name);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return name;
}

} // namespace

QString VelmorDataFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    const QString base = !xdg.isEmpty() ? xdg : QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/velmor");
}

QString DriveFolder(QChar letter)
{
    const QChar upper = letter.toUpper();
    const QString env = qEnvironmentVariable(qPrintable(QStringLiteral("VELMOR_DRIVE_") + upper));
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    return VelmorDataFolder() + QLatin1Char('/') + letter.toLower();
}

bool IsWindowsDrivePath(const QString& path)
{
    // The size test must come first, as it guards both index accesses. isLetter accepts letters of
    // any script, so the limit of 128 is what keeps a name like "é:" from counting as a drive.
    return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].unicode() < 128 && path[0].isLetter();
}

QString MapWindowsPath(const QString& path)
{
    if (!IsWindowsDrivePath(path))
        return path;
    QString current = DriveFolder(path[0]);
    QStringList resolved;
    // Starting after the colon treats "c:a" like "c:\a". For "C:\Tmp\x\..\a.txt" the list grows to
    // Tmp, x, loses x at "..", and ends as Tmp, a.txt.
    qsizetype i = 2;
    const qsizetype n = path.size();
    while (i < n) {
        while (i < n && isSeparator(path[i]))
            ++i;
        const qsizetype start = i;
        while (i < n && !isSeparator(path[i]))
            ++i;
        const QString part = path.mid(start, i - start);
        // A trailing separator leaves an empty last part, which is dropped here.
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!resolved.isEmpty())
                resolved.removeLast();
            continue;
        }
        resolved.append(part);
    }
    // Resolve after ".." is applied so a climb never looks at folders outside the drive.
    for (QString& part : resolved) {
        // The matched spelling goes into current, so the next component is looked up in the folder
        // that really exists. Below a missing folder nothing matches and the spelling given is
        // kept.
        part = matchEntry(current, part);
        current += QLatin1Char('/') + part;
    }
    return current;
}

bool ForceDirectories(const QString& path)
{
    return QDir().mkpath(MapWindowsPath(path));
}

bool FileExists(const QString& path)
{
    const QFileInfo fi(MapWindowsPath(path));
    return fi.exists() && !fi.isDir();
}

bool DirectoryExists(const QString& path)
{
    return QFileInfo(MapWindowsPath(path)).isDir();
}

namespace {

// Index just past the folder part.
qsizetype nameStart(const QString& fileName)
{
    for (qsizetype i = fileName.size(); i > 0; --i) {
        const QChar c = fileName[i - 1];
        // A colon counts only as the second character: "c:a.txt" splits at 2, while a colon
        // further on belongs to the name.
        if (isSeparator(c) || (c == QLatin1Char(':') && i == 2))
            return i;
    }
    return 0;
}

// Index of the extension's dot, or the size when there is none.
qsizetype extensionStart(const QString& fileName)
{
    const qsizetype start = nameStart(fileName);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A dot before the name belongs to a folder: in "C:\v1.2\readme" the dot is at 5 and the name
    // starts at 8, so there is no extension. Without any dot, -1 fails the same test.
    return dot >= start ? dot : fileName.size();
}

} // namespace

QString ExtractFilePath(const QString& fileName)
{
    return fileName.left(nameStart(fileName));
}

QString ExtractFileDir(const QString& fileName)
{
    // At most one separator is dropped, so "/tmp//a" gives "/tmp/".
    qsizetype end = nameStart(fileName);
    // Keep the separator of a root ("C:\", "/").
    if (end > 0 && isSeparator(fileName[end - 1]) && end != 1 && !(end == 3 && fileName[1] == QLatin1Char(':')))
        --end;
    return fileName.left(end);
}

QString ExtractFileName(const QString& fileName)
{
    return fileName.mid(nameStart(fileName));
}

QString ExtractFileExt(const QString& fileName)
{
    return fileName.mid(extensionStart(fileName));
}

QString ChangeFileExt(const QString& fileName, const QString& extension)
{
    return fileName.left(extensionStart(fileName)) + extension;
}

QString IncludeTrailingPathDelimiter(const QString& path)
{
    if (!path.isEmpty() && isSeparator(path.back()))
        return path;
    // A drive name written with '/' still gets '\', and an empty path becomes "/".
    return path + (IsWindowsDrivePath(path) || path.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/'));
}
