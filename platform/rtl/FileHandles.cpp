#include "rtl/FileHandles.h"

#include "rtl/WindowsPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Share state lives in open-file-description locks on bytes far past any real data: a shared
// lock on a marker byte says "a handle holds this"; taking a write lock on it, which fails
// while anyone holds the marker, tests whether anyone does.
constexpr off_t kMarkers = off_t(0x7FFFFFFFFFFF0000LL);
constexpr off_t kReaders = kMarkers + 0;
constexpr off_t kWriters = kMarkers + 1;
constexpr off_t kDenyRead = kMarkers + 2;
constexpr off_t kDenyWrite = kMarkers + 3;

bool lockByte(int fd, off_t at, short type)
{
    struct flock fl{};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = at;
    fl.l_len = 1;
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// True when no other handle holds the marker. Asking needs no access to the file.
bool nobodyHolds(int fd, off_t marker)
{
    struct flock fl{};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = marker;
    fl.l_len = 1;
    return fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type == F_UNLCK;
}

bool hold(int fd, off_t marker) { return lockByte(fd, marker, F_RDLCK); }

// A shared lock needs a readable descriptor: a write-only handle keeps its markers on a
// read-only twin, closed with it.
QMutex& twinsMutex()
{
    static QMutex m;
    return m;
}

QHash<int, int>& twins()
{
    static QHash<int, int> h;
    return h;
}

} // namespace

bool FileIsOpenElsewhere(const QString& fileName)
{
    const QString target = QFileInfo(MapWindowsPath(fileName)).canonicalFilePath();
    if (target.isEmpty())
        return false;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!pid.front().isDigit())
            continue;
        const QDir fds(QStringLiteral("/proc/") + pid + QStringLiteral("/fd"));
        for (const QString& fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            if (QFileInfo(fds.filePath(fd)).symLinkTarget() == target)
                return true;
        }
    }
    return false;
}

THandle FileOpen(const QString& fileName, unsigned mode)
{
    const QString path = MapWindowsPath(fileName);
    const unsigned access = mode & 0x3;
    const unsigned share = mode & 0xF0;
    if (access > fmOpenReadWrite)
        return INVALID_HANDLE_VALUE;
    const bool reads = access == fmOpenRead || access == fmOpenReadWrite;
    const bool writes = access == fmOpenWrite || access == fmOpenReadWrite;
    const bool denyRead = share == fmShareExclusive || share == fmShareDenyRead;
    const bool denyWrite = share == fmShareExclusive || share == fmShareDenyWrite;

    if (share == fmShareExclusive && FileIsOpenElsewhere(fileName))
        return INVALID_HANDLE_VALUE;
    const int flags = (access == fmOpenRead ? O_RDONLY : access == fmOpenWrite ? O_WRONLY : O_RDWR) | O_CLOEXEC;
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0)
        return INVALID_HANDLE_VALUE;

    const bool allowed = (!denyRead || nobodyHolds(fd, kReaders)) && (!denyWrite || nobodyHolds(fd, kWriters))
        && (!reads || nobodyHolds(fd, kDenyRead)) && (!writes || nobodyHolds(fd, kDenyWrite));
    int lockFd = fd;
    if (allowed && !reads) {
        lockFd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (lockFd < 0) {
            // Unreadable: nothing can read it anyway, so only the write markers would matter;
            // without a readable descriptor they cannot be held.
            return fd;
        }
    }
    const bool held = allowed && (!reads || hold(lockFd, kReaders)) && (!writes || hold(lockFd, kWriters))
        && (!denyRead || hold(lockFd, kDenyRead)) && (!denyWrite || hold(lockFd, kDenyWrite));
    if (!held) {
        if (lockFd != fd)
            ::close(lockFd);
        ::close(fd);
        return INVALID_HANDLE_VALUE;
    }
    if (lockFd != fd) {
        QMutexLocker lock(&twinsMutex());
        twins().insert(fd, lockFd);
    }
    return fd;
}

THandle FileCreate(const QString& fileName)
{
    const int fd = ::open(QFile::encodeName(MapWindowsPath(fileName)).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return INVALID_HANDLE_VALUE;
    hold(fd, kReaders);
    hold(fd, kWriters);
    return fd;
}

void FileClose(THandle handle)
{
    if (handle < 0)
        return;
    {
        QMutexLocker lock(&twinsMutex());
        const int twin = twins().take(handle);
        if (twin > 0)
            ::close(twin);
    }
    ::close(handle);
}
