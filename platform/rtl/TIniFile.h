#pragma once
// Windows settings files: "[section]" lines and "key=value" entries, sections and keys matched
// without regard to case. Every call reads the file afresh and every write goes straight to
// disk, as the platform's profile functions do, so two objects on one file never disagree.
#include "rtl/Exception.h"

#include <QString>

class TStringList;

VELMOR_EXCEPTION(EIniFileException, Exception);

class TIniFile {
public:
    // A Windows name ("c:\Velmor\Version\textos.ini", see rtl/WindowsPath.h) or a POSIX one.
    // The file need not exist; reads of a missing file give the defaults.
    explicit TIniFile(QString fileName);

    const QString& FileName() const { return m_fileName; }

    // Blanks around keys and values are dropped, and one pair of matching quotes (' or ")
    // around a value. The first of repeated sections or keys counts.
    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const;
    // Decimal, "$" or "0x" hexadecimal; anything else gives the default.
    int ReadInteger(const QString& section, const QString& ident, int defaultValue) const;
    bool ReadBool(const QString& section, const QString& ident, bool defaultValue) const;

    // Rewrites the entry in place or adds it at the end of its section (the section at the end
    // of the file); every other line stays as it was. The file is replaced atomically. Raises
    // EIniFileException "Unable to write to %s" when the file cannot be written (its folder
    // missing or read-only), and for a section, key or value that would break the file's
    // lines (a line break, a key with '=' or starting with '[' or ';', a section with ']').
    void WriteString(const QString& section, const QString& ident, const QString& value);
    void WriteInteger(const QString& section, const QString& ident, int value);
    void WriteBool(const QString& section, const QString& ident, bool value);   // "1" / "0"

    // As the platform: a section exists when it holds at least one key.
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& ident) const;
    void ReadSection(const QString& section, TStringList& keys) const;
    // Each section once, in file order and as first spelled, names compared without regard to
    // case whatever the list's own CaseSensitive says.
    void ReadSections(TStringList& sections) const;
    // "key=value" lines.
    void ReadSectionValues(const QString& section, TStringList& lines) const;

    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& ident);

private:
    QString m_fileName;
};
