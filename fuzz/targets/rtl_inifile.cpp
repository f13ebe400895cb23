// INI files as a user or another program may leave them: the sections, keys and values read, and
// the reads agree with one another about what the file holds.
#include "FuzzInput.h"
#include "rtl/SysUtils.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>

namespace {

// The file lives in memory where the system has a tmpfs: rewriting a file on a disk's file
// system flushes it to the device on every close, which costs more than the parse.
QString iniPath()
{
    static const QString base = [] {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    }();
    static QTemporaryDir dir(base + QStringLiteral("/velmor-fuzz-XXXXXX"));
    return dir.filePath(QStringLiteral("fuzz.ini"));
}

// Every read opens and parses the whole file again, so looking up each of n names would cost
// n times the file: a few names spread from the first to the last stand for the rest.
QList<int> spread(int count)
{
    constexpr int kMost = 4;
    QList<int> at;
    if (count <= kMost) {
        for (int i = 0; i < count; ++i)
            at.append(i);
        return at;
    }
    for (int i = 0; i < kMost; ++i)
        at.append(int(qint64(i) * (count - 1) / (kMost - 1)));
    return at;
}

// The keys and "key=value" lines of a section agree, and each key reads its first entry's value.
// The other reads, each a whole read of the file too, are checked on the first section only.
void checkSection(const TIniFile& ini, const QString& section, bool first)
{
    TStringList keys;
    ini.ReadSection(section, keys);
    TStringList lines;
    ini.ReadSectionValues(section, lines);
    fuzzinput::Require(lines.Count() == keys.Count());
    for (int k = 0; k < keys.Count(); ++k)
        fuzzinput::Require(lines[k].startsWith(keys[k] + QLatin1Char('=')));
    if (first)
        fuzzinput::Require(ini.SectionExists(section) == (keys.Count() > 0));
    for (int k : spread(keys.Count())) {
        // The first of repeated keys counts.
        int at = 0;
        while (keys[at].compare(keys[k], Qt::CaseInsensitive) != 0)
            ++at;
        const QString value = lines[at].mid(keys[at].size() + 1);
        fuzzinput::Require(ini.ReadString(section, keys[k], QStringLiteral("\x01absent")) == value);
        if (first && k == 0) {
            fuzzinput::Require(ini.ValueExists(section, keys[k]));
            fuzzinput::Require(ini.ReadBool(section, keys[k], false) == (StrToIntDef(value, 0) != 0));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = iniPath();
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(fuzzinput::Bytes(data, size));
    }
    fuzzinput::RefusalsOk([&] {
        const TIniFile ini(path);
        TStringList sections;
        ini.ReadSections(sections);
        for (int i : spread(sections.Count())) {
            // A listed section is the first one of its name.
            fuzzinput::Require(sections.IndexOf(sections[i]) == i);
            checkSection(ini, sections[i], i == 0);
        }
    });
    return 0;
}
