/*
 * Checks that Windows-style share modes hold both between handles of this program and against
 * files opened by other means. Exclusive opens are tried against a plain QFile and a separate
 * process, then pairs of modes are tried on one file. Every handle is closed before the next case,
 * since a leftover one would change the result.
 */
#include "rtl/FileHandles.h"

#include "common/TestSupport.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The QFile is destroyed on return, which closes it. If it stayed open, the first exclusive open
// in the tests would fail.
QString makeFile(const QString& name)
{
    const QString path = testsupport::freshDir(name) + QStringLiteral("/informe.txt");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("x");
    return path;
}

} // namespace

TEST(FileHandles, ExclusiveOpenFailsWhileTheFileIsOpenAnywhere)
{
    const QString path = makeFile(QStringLiteral("FileHandlesExclusive"));
    // Opening does not create a missing file; it fails.
    EXPECT_EQ(FileOpen(path + QStringLiteral(".none"), fmOpenReadWrite | fmShareExclusive), INVALID_HANDLE_VALUE);

    THandle h = FileOpen(path, fmOpenReadWrite | fmShareExclusive);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FileClose(h);

    {
        // The inner block ends this object's life, so the file is closed again before the check
        // that follows the block.
        QFile plain(path);   // any open, even of this process, counts
        ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
        EXPECT_TRUE(FileIsOpenElsewhere(path));
        EXPECT_EQ(FileOpen(path, fmOpenReadWrite | fmShareExclusive), INVALID_HANDLE_VALUE);
    }
    EXPECT_FALSE(FileIsOpenElsewhere(path));

    // Another program holding the file.
    QProcess holder;
    // The path after the script becomes $0, and the shell opens it for reading as descriptor 3.
    // The final exec turns the shell itself into sleep, so the descriptor stays open in the very
    // process that kill() ends.
    holder.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec 3<\"$0\"; echo ready; exec sleep 60"), path});
    // "ready" is printed after the file is opened, so waiting for it avoids testing too early.
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    EXPECT_EQ(FileOpen(path, fmOpenReadWrite | fmShareExclusive), INVALID_HANDLE_VALUE);
    holder.kill();
    // The descriptor is surely closed only once the process has ended, so the next open must wait
    // for that.
    holder.waitForFinished();
    h = FileOpen(path, fmOpenReadWrite | fmShareExclusive);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    FileClose(h);
}

TEST(FileHandles, ShareModesBetweenHandles)
{
    const QString path = makeFile(QStringLiteral("FileHandlesShare"));
    struct Row { unsigned first; unsigned second; bool secondOpens; };
    // The check works both ways: the second open must be allowed by the first one's share mode,
    // and its own share mode must tolerate the access the first already has. In the fourth row the
    // second handle denies writing while the first can write, so it fails although the first
    // denies nothing.
    const Row rows[] = {
        {fmOpenRead | fmShareExclusive, fmOpenRead | fmShareDenyNone, false},
        {fmOpenRead | fmShareDenyWrite, fmOpenRead | fmShareDenyNone, true},
        {fmOpenRead | fmShareDenyWrite, fmOpenReadWrite | fmShareDenyNone, false},
        {fmOpenReadWrite | fmShareDenyNone, fmOpenRead | fmShareDenyWrite, false},
        {fmOpenRead | fmShareDenyNone, fmOpenRead | fmShareDenyWrite, true},
        {fmOpenWrite | fmShareDenyRead, fmOpenRead | fmShareDenyNone, false},
        {fmOpenWrite | fmShareDenyRead, fmOpenWrite | fmShareDenyNone, true},
        {fmOpenRead | fmShareDenyNone, fmOpenRead | fmShareDenyNone, true},
    };
    for (const Row& r : rows) {
        const THandle a = FileOpen(path, r.first);
        ASSERT_NE(a, INVALID_HANDLE_VALUE) << std::hex << r.first;
        const THandle b = FileOpen(path, r.second);
        // The first handle is still open here; closing it earlier would let every second open
        // succeed.
        EXPECT_EQ(b != INVALID_HANDLE_VALUE, r.secondOpens) << std::hex << r.first << " then " << r.second;
        FileClose(b);
        FileClose(a);
    }
}
