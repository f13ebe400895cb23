#pragma once
// Windows path names of the suite's files ("c:\Velmor\Version\textos.ini") on this system.
#include <QString>

// The per-user data folder: $XDG_DATA_HOME/velmor, or ~/.local/share/velmor.
QString VelmorDataFolder();

// The folder standing for a drive: $VELMOR_DRIVE_<letter> (upper case), else
// VelmorDataFolder()/<letter in lower case>.
QString DriveFolder(QChar letter);

// "c:\a\b", "C:/a/b" and "c:a\b" map under DriveFolder('C'); each component is matched to an
// existing entry without regard to case (an exact match wins), and components that do not
// exist yet keep their spelling. ".." never climbs above the drive folder. A relative or POSIX
// path comes back unchanged.
QString MapWindowsPath(const QString& path);

bool IsWindowsDrivePath(const QString& path);

// Creates the folder and its missing parents (Windows or POSIX name); false when it cannot.
bool ForceDirectories(const QString& path);
bool FileExists(const QString& path);
bool DirectoryExists(const QString& path);

// Parts of a file name, Windows or POSIX: '\', '/' and a drive's ':' end a folder.
// ExtractFilePath("C:\tmp\informe.txt") is "C:\tmp\", ExtractFileDir "C:\tmp",
// ExtractFileName "informe.txt", ExtractFileExt ".txt" (empty without a dot in the name).
QString ExtractFilePath(const QString& fileName);
QString ExtractFileDir(const QString& fileName);
QString ExtractFileName(const QString& fileName);
QString ExtractFileExt(const QString& fileName);
// extension with its dot (".pdf"), or empty to drop it.
QString ChangeFileExt(const QString& fileName, const QString& extension);
// Adds a '\' to a Windows name, a '/' to any other, unless one ends it already.
QString IncludeTrailingPathDelimiter(const QString& path);
