#pragma once
// What the plain timed benchmark programs share: wall-clock medians, the process's memory,
// each size run in a child process of its own (so one size's peak memory is not hidden by a
// larger one before it), and the ratio lines scripts/run-benchmarks gathers at the end.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStringList>

#include <sys/resource.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace plainbench {

inline double MsSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

inline double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The process's peak resident memory so far, in MB.
inline double PeakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Resident memory now, in MB (the peak alone cannot tell what a step added).
inline double ResidentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// What a child prints for its parent: one line "RESULT v1 v2 ...".
inline void PrintResult(const std::vector<double>& values)
{
    std::printf("RESULT");
    for (double v : values)
        std::printf(" %.6f", v);
    std::printf("\n");
    std::fflush(stdout);
}

// Runs this program again with `size` as its one argument and returns the values of the
// RESULT line it printed; its other output and its errors pass through. A failed child throws.
inline std::vector<double> RunChild(int size)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::number(size)});
    child.waitForFinished(-1);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw std::runtime_error("the run of size " + std::to_string(size) + " failed");
    std::vector<double> values;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("RESULT ")) {
            values.clear();
            const QList<QByteArray> fields = line.split(' ');
            for (qsizetype i = 1; i < fields.size(); ++i)
                values.push_back(fields[i].toDouble());
        } else if (!line.isEmpty()) {
            std::printf("%s\n", line.constData());
        }
    }
    if (values.empty())
        throw std::runtime_error("the run of size " + std::to_string(size) + " printed no result");
    return values;
}

// One figure beside its floor: "ratio <what>  ours X  floor Y  floor/ours R". A ratio of 1
// is as fast as the bare work; below 1, that share of the time is the bare work's.
inline void PrintRatio(const char* what, double ours, double floor, const char* unit)
{
    std::printf("ratio %-46s ours %11.3f %-2s  floor %11.3f %-2s  floor/ours %5.2f\n", what, ours, unit, floor, unit,
                ours > 0 ? floor / ours : 0.0);
    std::fflush(stdout);
}

// A quantity beside the bound it is held to (memory beside the rows' own): ours / bound.
inline void PrintBoundRatio(const char* what, double ours, double bound, const char* unit)
{
    std::printf("ratio %-46s ours %11.3f %-2s  bound %11.3f %-2s  ours/bound %5.2f\n", what, ours, unit, bound, unit,
                bound > 0 ? ours / bound : 0.0);
    std::fflush(stdout);
}


// Median wall-clock milliseconds of each of fs over `rounds` rounds (after one round not
// counted). Each round runs every f once, in turn, so a machine busy with other work weighs on
// a figure and its floor alike.
inline std::vector<double> InterleavedMedianMs(int rounds, const std::vector<std::function<void()>>& fs)
{
    for (const auto& f : fs)
        f();
    std::vector<std::vector<double>> ms(fs.size());
    for (int r = 0; r < rounds; ++r) {
        for (size_t i = 0; i < fs.size(); ++i) {
            QElapsedTimer t;
            t.start();
            fs[i]();
            ms[i].push_back(MsSince(t));
        }
    }
    std::vector<double> out;
    for (auto& v : ms)
        out.push_back(Median(std::move(v)));
    return out;
}

} // namespace plainbench
