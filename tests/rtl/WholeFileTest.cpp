/*
 * Checks that files are replaced whole or not at all, first through WriteWholeFile itself and then
 * through TStringList and TIniFile. Each test puts known bytes in a temporary folder, tries a
 * write, and compares the contents afterwards. Failures are provoked with a file size limit that
 * lasts for an inner block, so reading back happens after it is lifted. Two tests also list the
 * folder to make sure no helper file stays behind.
 */
#include "QStringPrinter_p.h"
#include "common/FileSizeLimit.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"
#include "rtl/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace {

// The marker keeps a file that has vanished from looking like one that was emptied.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Returns nothing because ASSERT_TRUE leaves the function with a bare return. The file is closed
// when f goes out of scope, so the bytes are on disk for the caller.
void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST(WholeFile, ReplacesTheFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("salida.txt"));
    put(path, "old");
    EXPECT_TRUE(WriteWholeFile(path, QByteArray(5000, 'x')));
    EXPECT_EQ(contents(path), QByteArray(5000, 'x'));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("salida.txt")});
}

// A short write (here a file-size limit, as a full disk) leaves the old file and nothing beside it.
TEST(WholeFile, AShortWriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("salida.txt"));
    put(path, "old contents");
    QString why;
    // Starts as true, so the later check passes only if the call really reported failure.
    bool written = true;
    {
        // 1000 bytes cannot fit under a limit of 64, so the write breaks off part of the way.
        const testsupport::FileSizeLimit limit(64);
        written = WriteWholeFile(path, QByteArray(1000, 'x'), &why);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(contents(path), QByteArray("old contents"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("salida.txt")});

    // A folder of that name cannot be replaced by a file.
    QDir(dir.path()).mkdir(QStringLiteral("carpeta"));
    // Refusing must leave the folder as it is, which the next line checks.
    EXPECT_FALSE(WriteWholeFile(dir.filePath(QStringLiteral("carpeta")), "x", &why));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("carpeta"))).isDir());
}

// The string list's and the settings file's writers go through it.
TEST(WholeFile, StringListsAndSettingsFilesKeepTheOldFileOnAShortWrite)
{
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("lineas.txt"));
    const QString ini = dir.filePath(QStringLiteral("textos.ini"));
    put(list, "uno\r\n");
    put(ini, "[GRILLA]\r\nColorFoco=clBlue\r\n");
    TStringList lines;
    // A hundred lines come to far more than the 40 bytes allowed below.
    for (int i = 0; i < 100; ++i)
        lines.Add(QStringLiteral("linea larga numero %1").arg(i));
    TIniFile settings(ini);
    {
        // The settings file has 28 bytes and the list 5, so both old files fit under the limit and
        // only the new contents exceed it.
        const testsupport::FileSizeLimit limit(40);
        try {
            lines.SaveToFile(list);
            ADD_FAILURE() << "saved";
        } catch (const Exception& e) {
            // The error must name the list's own path and not that of some helper file.
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot create file \"%1\".").arg(list))) << e.Message().toStdString();
        }
        // The value alone is 60 characters, so the rewritten settings file cannot fit in 40 bytes.
        EXPECT_THROW(settings.WriteString(QStringLiteral("GRILLA"), QStringLiteral("ColorFilaA"), QString(60, QLatin1Char('x'))),
                     EIniFileException);
    }
    EXPECT_EQ(contents(list), QByteArray("uno\r\n"));
    EXPECT_EQ(contents(ini), QByteArray("[GRILLA]\r\nColorFoco=clBlue\r\n"));
}
