#pragma once
// A text file variable: assigned a name, opened for output (replaced or extended), written
// line by line, closed. Lines end with CR LF and are stored in UTF-8. Every failure raises
// EInOutError with the platform's code: 103 "File not open" for a write or close of a file
// that is not open, 2 "File not found" / 3 "Path not found" / 5 "Access denied" on opening.
#include <QString>
#include <memory>

class QFile;

class TTextFile {
public:
    TTextFile();
    ~TTextFile();
    TTextFile(const TTextFile&) = delete;
    TTextFile& operator=(const TTextFile&) = delete;

    // The file's name (Windows or POSIX); closes the file when it is open.
    void Assign(const QString& fileName);
    const QString& FileName() const { return m_fileName; }

    void Rewrite();   // creates or empties the file
    void Append();    // extends it, creating it when missing
    void Close();
    bool IsOpen() const;

    // Writes text and a line break, straight to disk.
    void Writeln(const QString& text);

private:
    void open(bool append);

    QString m_fileName;
    std::unique_ptr<QFile> m_file;
};
