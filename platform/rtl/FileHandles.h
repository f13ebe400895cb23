#pragma once
// The platform's file handles with share modes, for code that tests whether another program
// holds a file ("open for reading and writing, sharing nothing").
#include <QString>

using THandle = int;
constexpr THandle INVALID_HANDLE_VALUE = -1;

constexpr unsigned fmOpenRead = 0x0000;
constexpr unsigned fmOpenWrite = 0x0001;
constexpr unsigned fmOpenReadWrite = 0x0002;
constexpr unsigned fmShareCompat = 0x0000;
constexpr unsigned fmShareExclusive = 0x0010;
constexpr unsigned fmShareDenyWrite = 0x0020;
constexpr unsigned fmShareDenyRead = 0x0030;
constexpr unsigned fmShareDenyNone = 0x0040;

// Opens an existing file (Windows or POSIX name); INVALID_HANDLE_VALUE when it is missing,
// the access is refused, or the share mode cannot be had. This system has no share modes of
// its own, so they are kept this way:
// - fmShareExclusive fails while any process this user can see (this one included) has the
//   file open, and while another handle of these functions holds it;
// - fmShareDenyWrite / fmShareDenyRead fail while another handle of these functions holds
//   the file exclusively, or holds it open for the access they deny.
// A handle of these functions also keeps later fmShareExclusive opens out.
THandle FileOpen(const QString& fileName, unsigned mode);
// Creates or truncates the file for reading and writing; INVALID_HANDLE_VALUE on failure.
THandle FileCreate(const QString& fileName);
void FileClose(THandle handle);

// True while some process this user can see has the file open.
bool FileIsOpenElsewhere(const QString& fileName);
