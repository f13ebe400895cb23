/*
 * Writes CR LF text through QFile and reports failures as EInOutError codes. Assign only stores
 * the name; Rewrite and Append go through open, which maps the name and sets m_file once the file
 * is really open. Writeln and Close raise without it.
 */
#include "rtl/TTextFile.h"

#include "rtl/Exception.h"
#include "rtl/WindowsPath.h"

#include <QFile>
#include <QFileInfo>

namespace {

[[noreturn]] void ioError(int code)
{
    switch (code) {
    case 2: throw EInOutError(QStringLiteral("File not found"), 2);
    case 3: throw EInOutError(QStringLiteral("Path not found"), 3);
    case 5: throw EInOutError(QStringLiteral("Access denied"), 5);
    case 101: throw EInOutError(QStringLiteral("Disk write error"), 101);
    case 103: throw EInOutError(QStringLiteral("File not open"), 103);
    default: throw EInOutError(QStringLiteral("I/O error %1").arg(code), code);
    }
}

} // namespace

TTextFile::TTextFile() = default;

TTextFile::~TTextFile() = default;

void TTextFile::Assign(const QString& fileName)
{
    m_file.reset();
    m_fileName = fileName;
}

bool TTextFile::IsOpen() const
{
    return m_file && m_file->isOpen();
}

void TTextFile::Rewrite()
{
    open(false);
}

void TTextFile::Append()
{
    open(true);
}

void TTextFile::open(bool append)
{
    // The old file is closed first, so a failed open leaves no file open.
    m_file.reset();
    if (m_fileName.isEmpty())
        ioError(2);
    const QString path = MapWindowsPath(m_fileName);
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        ioError(3);
    auto file = std::make_unique<QFile>(path);
    const QIODevice::OpenMode mode = append ? QIODevice::WriteOnly | QIODevice::Append
                                            : QIODevice::WriteOnly | QIODevice::Truncate;
    // The parent directory exists by now, so a path that exists but will not open gives code 5.
    if (!file->open(mode))
        ioError(QFileInfo(path).isDir() ? 5 : (QFileInfo::exists(path) ? 5 : 3));
    m_file = std::move(file);
}

void TTextFile::Close()
{
    if (!IsOpen())
        ioError(103);
    m_file->close();
    m_file.reset();
}

void TTextFile::Writeln(const QString& text)
{
    if (!IsOpen())
        ioError(103);
    // The mode has no Text flag, so CR LF is written out here. Flushing each line brings a write
    // error up here rather than at Close.
    const QByteArray bytes = text.toUtf8() + "\r\n";
    if (m_file->write(bytes) != bytes.size() || !m_file->flush())
        ioError(101);
}
