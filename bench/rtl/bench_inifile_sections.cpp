// Listing the sections of settings files of 2,000 to 32,000 sections (TIniFile::ReadSections),
// beside its floor: reading one section of the same file (ReadSection), which opens, decodes
// and parses the whole file as the listing does, and the ratio floor / figure. Each figure is
// wall-clock time, the median of several rounds that run it and its floor in turn.
//
//   bench_inifile_sections [--sections N]   (one size instead of the three)
// The files are written once, before any timing, in a folder of their own that goes afterwards.
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"

#include "common/PlainBench.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Sections named as a suite's users name theirs (accented letters, so names compare the long
// way), each with a few keys.
bool writeFile(const QString& path, int sections)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < sections; ++i)
        f.write(QStringLiteral("[Nómina %1]\r\nEmpresa=%1\r\nDescripción=Liquidación\r\n\r\n").arg(i).toUtf8());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<int> sizes = {2000, 8000, 32000};
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--sections") == 0)
            sizes = {std::atoi(argv[i + 1])};
    QTemporaryDir dir;
    std::printf("settings file sections (wall clock, median of 7 rounds)\n");
    for (const int n : sizes) {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("secciones-%1.ini").arg(n));
        if (n <= 0 || !writeFile(path, n)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        const TIniFile ini(path);
        const QString last = QStringLiteral("Nómina %1").arg(n - 1);
        TStringList sections, keys;
        const std::vector<double> ms = plainbench::InterleavedMedianMs(7, {[&] { ini.ReadSection(last, keys); }, [&] { ini.ReadSections(sections); }});
        if (sections.Count() != n || keys.Count() != 2) {
            std::fprintf(stderr, "%d sections: listed %d, last section has %d keys\n", n, sections.Count(), keys.Count());
            return 1;
        }
        char what[64];
        std::snprintf(what, sizeof what, "goal ReadSections, %d (>= 0.50)", n);
        std::printf("%-34s %10.3f ms   floor %10.3f ms   ratio %5.2f\n", what, ms[1], ms[0], ms[0] / ms[1]);
    }
    return 0;
}
