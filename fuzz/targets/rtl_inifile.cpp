// INI files as a user or another program may leave them: every section and value reads.
#include "FuzzInput.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = QDir::temp().filePath(QStringLiteral("velmor-fuzz-%1.ini").arg(QCoreApplication::applicationPid()));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(fuzzinput::Bytes(data, size));
    }
    fuzzinput::RefusalsOk([&] {
        TIniFile ini(path);
        TStringList sections;
        ini.ReadSections(sections);
        for (int i = 0; i < sections.Count(); ++i) {
            TStringList keys;
            ini.ReadSection(sections[i], keys);
            for (int k = 0; k < keys.Count(); ++k)
                ini.ReadString(sections[i], keys[k], QString());
            TStringList lines;
            ini.ReadSectionValues(sections[i], lines);
        }
    });
    return 0;
}
