// The text file variable: opened for output (replaced or extended), written line by line,
// with the platform's I/O error codes when it is not open or cannot be opened.
#include "common/TestSupport.h"
#include "rtl/Exception.h"
#include "rtl/TTextFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives a marker text, so it is not mistaken for an empty file.
QByteArray contents(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Returns 0 when nothing is raised. Exceptions of other types pass through and fail the test.
int errorCode(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const EInOutError& e) {
        return e.ErrorCode;
    }
    return 0;
}

TEST(TextFile, RewriteReplacesAppendExtends)
{
    const QString file = QDir(testsupport::freshDir(QStringLiteral("rtl-textfile"))).filePath(QStringLiteral("t.txt"));
    TTextFile t;
    t.Assign(file);
    t.Rewrite();
    t.Writeln(QStringLiteral("uno"));
    t.Writeln(QStringLiteral("año"));
    t.Close();
    EXPECT_EQ(contents(file), QByteArray("uno\r\na\xc3\xb1o\r\n"));
    // The assigned name outlasts Close, so the same variable can be reopened without another
    // Assign.
    t.Append();
    t.Writeln(QStringLiteral("tres"));
    t.Close();
    EXPECT_EQ(contents(file), QByteArray("uno\r\na\xc3\xb1o\r\ntres\r\n"));
    // Opening for output empties the file at once, even if no line follows.
    t.Rewrite();
    EXPECT_TRUE(t.IsOpen());
    t.Close();
    EXPECT_EQ(contents(file), QByteArray());
}

TEST(TextFile, FailuresCarryThePlatformsCodes)
{
    const QString dir = testsupport::freshDir(QStringLiteral("rtl-textfile-errors"));
    TTextFile t;
    // 103 is the code for a file that is not open; writing and closing both report it.
    EXPECT_EQ(errorCode([&] { t.Writeln(QStringLiteral("x")); }), 103);
    EXPECT_EQ(errorCode([&] { t.Close(); }), 103);
    // No name has been assigned yet, and extending reports 2, file not found.
    EXPECT_EQ(errorCode([&] { t.Append(); }), 2);
    t.Assign(QDir(dir).filePath(QStringLiteral("no/existe/t.txt")));
    // Here the folders on the way are missing, which gives 3, path not found.
    EXPECT_EQ(errorCode([&] { t.Rewrite(); }), 3);
    // A folder exists but cannot be opened as a text file, which gives 5, access denied.
    t.Assign(dir);
    EXPECT_EQ(errorCode([&] { t.Append(); }), 5);
    EXPECT_FALSE(t.IsOpen());
}

} // namespace
