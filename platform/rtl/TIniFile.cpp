/*
 * Reads and edits a settings file of [section] headers and key=value lines, keeping only the file
 * name between calls. A read loads and parses the whole file anew, then searches its lines by
 * section and key, ignoring case. A write goes through modify, which loads the file under a lock,
 * lets the caller's function change the list of lines and writes their raw text back. Comments,
 * blank lines and unrecognised text are thus carried along with the entries.
 */
#include "rtl/TIniFile.h"

#include "rtl/SysUtils.h"
#include "rtl/TStringList.h"
#include "rtl/WholeFile.h"
#include "rtl/WindowsPath.h"
#include "rtl/WindowsText_p.h"

#include <QFile>
#include <QLockFile>
#include <QSet>

namespace {

// raw is what gets written back and the other fields are what look-ups read, so a changed line is
// rebuilt with parseLine to keep them in step.
struct Line {
    enum Kind { Other, Section, Entry };
    QString raw;
    Kind kind = Other;
    QString name;   // section or key, without surrounding blanks
    QString value;  // entries only, unquoted
};

// encoding and lineBreak are remembered from loading so that a write can use the file's own form;
// the values here serve a file that cannot be opened.
struct Document {
    QList<Line> lines;
    TextEncoding encoding = TextEncoding::Utf8;
    QString lineBreak = QStringLiteral("\r\n");
};

Line parseLine(const QString& raw)
{
    Line line;
    line.raw = raw;
    const QString t = Trim(raw);
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        line.kind = Line::Section;
        // An unclosed "[name" still opens a section; text after the bracket is left out of the
        // name but stays in raw.
        line.name = Trim(close < 0 ? t.mid(1) : t.mid(1, close - 1));
        return line;
    }
    if (t.startsWith(QLatin1Char(';')))
        return line;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    // A line with no '=' or with nothing before it stays Other, so an entry has a non-empty name.
    if (eq <= 0)
        return line;
    line.kind = Line::Entry;
    line.name = Trim(t.left(eq));
    QString v = Trim(t.mid(eq + 1));
    // One pair of matching quotes is removed after the trimming, so blanks inside quotes survive.
    // The size test keeps a lone quote from counting as both ends.
    if (v.size() >= 2 && (v[0] == QLatin1Char('"') || v[0] == QLatin1Char('\'')) && v.back() == v[0])
        v = v.mid(1, v.size() - 2);
    line.value = v;
    return line;
}

Document parse(const QString& text, TextEncoding encoding)
{
    Document doc;
    doc.encoding = encoding;
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k] == QLatin1Char('\r') || text[k] == QLatin1Char('\n')) {
            // The first break decides for the whole file: modify ends each line with it, so mixed
            // breaks become uniform at the next write.
            doc.lineBreak = text.mid(k, 2) == QLatin1String("\r\n") ? QStringLiteral("\r\n") : text.mid(k, 1);
            break;
        }
    }
    for (const QString& raw : SplitLines(text))
        doc.lines.append(parseLine(raw));
    return doc;
}

// A file that is missing or cannot be read reads as empty, as for the platform.
Document load(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Document();
    const DecodedText decoded = DecodeWindowsText(f.readAll());
    return parse(decoded.text, decoded.encoding);
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// [header, end) of the first section of that name; header is -1 when there is none.
std::pair<int, int> findSection(const Document& doc, const QString& section)
{
    for (int i = 0; i < doc.lines.size(); ++i) {
        if (doc.lines[i].kind == Line::Section && same(doc.lines[i].name, section)) {
            int end = i + 1;
            while (end < doc.lines.size() && doc.lines[end].kind != Line::Section)
                ++end;
            return {i, end};
        }
    }
    return {-1, int(doc.lines.size())};
}

int findEntry(const Document& doc, std::pair<int, int> range, const QString& ident)
{
    if (range.first < 0)
        return -1;
    for (int i = range.first + 1; i < range.second; ++i)
        if (doc.lines[i].kind == Line::Entry && same(doc.lines[i].name, ident))
            return i;
    return -1;
}

// The entries of a section in file order; none when the section is missing.
QList<Line> sectionEntries(const Document& doc, const QString& section)
{
    QList<Line> entries;
    const auto range = findSection(doc, section);
    if (range.first < 0)
        return entries;
    for (int i = range.first + 1; i < range.second; ++i)
        if (doc.lines[i].kind == Line::Entry)
            entries.append(doc.lines[i]);
    return entries;
}

bool hasLineBreak(const QString& s)
{
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
}

} // namespace

TIniFile::TIniFile(QString fileName) : m_fileName(std::move(fileName)) {}

QString TIniFile::ReadString(const QString& section, const QString& ident, const QString& defaultValue) const
{
    const Document doc = load(MapWindowsPath(m_fileName));
    const int at = findEntry(doc, findSection(doc, section), ident);
    return at < 0 ? defaultValue : doc.lines[at].value;
}

int TIniFile::ReadInteger(const QString& section, const QString& ident, int defaultValue) const
{
    // A missing key reads as empty text, which is no integer, so missing and malformed values both
    // give the default; "$1F" gives 31.
    return StrToIntDef(ReadString(section, ident, QString()), defaultValue);
}

bool TIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue) const
{
    // Any non-zero integer is true; words such as "true" are no integers and give the default.
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

// A section counts only if it holds an entry; a header alone, or with just comments below it,
// gives false.
bool TIniFile::SectionExists(const QString& section) const
{
    TStringList keys;
    ReadSection(section, keys);
    return keys.Count() > 0;
}

bool TIniFile::ValueExists(const QString& section, const QString& ident) const
{
    const Document doc = load(MapWindowsPath(m_fileName));
    return findEntry(doc, findSection(doc, section), ident) >= 0;
}

void TIniFile::ReadSection(const QString& section, TStringList& keys) const
{
    keys.Clear();
    for (const Line& entry : sectionEntries(load(MapWindowsPath(m_fileName)), section))
        keys.Add(entry.name);
}

void TIniFile::ReadSections(TStringList& sections) const
{
    sections.Clear();
    const Document doc = load(MapWindowsPath(m_fileName));
    // Folded names seen so far: asking the list for each header would cost the square of the
    // number of sections, and the list's own CaseSensitive need not be the file's rule.
    QSet<QString> seen;
    for (const Line& l : doc.lines) {
        if (l.kind != Line::Section)
            continue;
        // Folding ignores case as findSection does; the first spelling in the file is the one
        // listed.
        const QString folded = l.name.toCaseFolded();
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        sections.Add(l.name);
    }
}

void TIniFile::ReadSectionValues(const QString& section, TStringList& lines) const
{
    lines.Clear();
    for (const Line& entry : sectionEntries(load(MapWindowsPath(m_fileName)), section))
        lines.Add(entry.name + QLatin1Char('=') + entry.value);
}

namespace {

// Read, change and replace the file under a lock, so writers in other processes do not lose
// each other's entries.
template <typename Change>
void modify(const QString& fileName, Change change)
{
    const QString path = MapWindowsPath(fileName);
    const auto fail = [&] {
        throw EIniFileException(QStringLiteral("Unable to write to %1").arg(fileName));
    };
    QLockFile lock(path + QStringLiteral(".lock"));
    // Waits up to 10 seconds for another writer. The load must come after this: lines read earlier
    // could be stale and would overwrite that writer's entries. The lock is released when the
    // function ends, also by an exception.
    if (!lock.tryLock(10000))
        fail();
    Document doc = load(path);
    // A change that returns false found nothing to do, and the file is left unwritten.
    if (!change(doc))
        return;
    QString text;
    for (const Line& l : doc.lines)
        text += l.raw + doc.lineBreak;
    if (!WriteWholeFile(path, EncodeWindowsText(text, doc.encoding)))
        fail();
}

} // namespace

void TIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    const QString key = Trim(ident);
    const QString sec = Trim(section);
    // A ']' would end the header early, '=' would split the key, a leading '[' or ';' would turn
    // the entry into a header or comment, and a line break would add lines. Breaks are looked for
    // in the untrimmed names because Trim would drop them at the ends.
    if (hasLineBreak(section) || sec.contains(QLatin1Char(']')) || sec.isEmpty() || hasLineBreak(ident) || key.isEmpty()
        || key.contains(QLatin1Char('=')) || key.startsWith(QLatin1Char('[')) || key.startsWith(QLatin1Char(';')) || hasLineBreak(value))
        throw EIniFileException(QStringLiteral("Unable to write to %1: the section, key or value [%2] %3 cannot be stored in a settings file")
                                    .arg(m_fileName, section, ident));
    modify(m_fileName, [&](Document& doc) {
        const auto range = findSection(doc, sec);
        const int at = findEntry(doc, range, key);
        if (at >= 0) {
            Line& l = doc.lines[at];
            // The key keeps the file's spelling, but blanks around '=' and quotes around the old
            // value are not carried over.
            l = parseLine(l.name + QLatin1Char('=') + value);
            return true;
        }
        const Line entry = parseLine(key + QLatin1Char('=') + value);
        if (range.first < 0) {
            doc.lines.append(parseLine(QLatin1Char('[') + sec + QLatin1Char(']')));
            doc.lines.append(entry);
            return true;
        }
        // After the section's last non-blank line, so the blank line before the next section stays.
        int insertAt = range.second;
        // With the header at index 4, the last entry at 5 and a blank at 6, the range ends at 7;
        // the loop steps back to 6 and the entry goes in before the blank.
        while (insertAt > range.first + 1 && Trim(doc.lines[insertAt - 1].raw).isEmpty())
            --insertAt;
        doc.lines.insert(insertAt, entry);
        return true;
    });
}

void TIniFile::WriteInteger(const QString& section, const QString& ident, int value)
{
    WriteString(section, ident, IntToStr(value));
}

void TIniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::EraseSection(const QString& section)
{
    modify(m_fileName, [&](Document& doc) {
        const auto range = findSection(doc, section);
        if (range.first < 0)
            return false;
        // The range runs up to the next header, so comments and blank lines in between go too.
        doc.lines.remove(range.first, range.second - range.first);
        return true;
    });
}

void TIniFile::DeleteKey(const QString& section, const QString& ident)
{
    modify(m_fileName, [&](Document& doc) {
        const int at = findEntry(doc, findSection(doc, section), ident);
        if (at < 0)
            return false;
        doc.lines.removeAt(at);
        return true;
    });
}
