/*
 * Collects timings while the benchmarks run and prints the ratio lines at the end. ReportRuns
 * strips the floor suffix from each name to get a key shared by a figure and its floor, and keep
 * stores the timing under that key in one of two maps, in nanoseconds. Finalize then walks the
 * figures in registration order, looks up each floor by key and counts those it cannot pair, so
 * Unpaired has its final value only after Finalize.
 */
#include "FloorReporter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

double nsPer(benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond: return 1;
    case benchmark::kMicrosecond: return 1e3;
    case benchmark::kMillisecond: return 1e6;
    case benchmark::kSecond: return 1e9;
    }
    return 1;
}

const char* unitName(benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond: return "ns";
    case benchmark::kMicrosecond: return "us";
    case benchmark::kMillisecond: return "ms";
    case benchmark::kSecond: return "s";
    }
    return "ns";
}

std::string programName()
{
    const char* path = benchmark::BenchmarkReporter::Context::executable_name;
    if (!path)
        return {};
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

} // namespace

// Holds one timing per key: a later repetition replaces an earlier one, and the median replaces
// them all. Other aggregates, such as the mean, are dropped before they can create an entry.
void FloorReporter::keep(std::map<std::string, Timing>& into, const std::string& key, const Run& run)
{
    const bool median = run.run_type == Run::RT_Aggregate;
    if (median && run.aggregate_name != "median")
        return;
    Timing& t = into[key];
    if (t.median && !median)
        return;   // a repetition after the median was kept
    t.failed = run.error_occurred;
    t.median = median;
    t.unit = run.time_unit;
    // The adjusted time is per iteration in the run's own unit, so 2.5 ms is stored as 2500000.
    t.ns = run.GetAdjustedRealTime() * nsPer(run.time_unit);
}

void FloorReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        benchmark::BenchmarkName name = run.run_name;
        std::string function = name.function_name;
        const size_t suffix = std::strlen(FloorSuffix);
        // The strict size test leaves a function named just "_Floor" as a figure, since its key
        // would be empty.
        const bool floor = function.size() > suffix && function.compare(function.size() - suffix, suffix, FloorSuffix) == 0;
        if (floor)
            function.resize(function.size() - suffix);
        // The key: function and arguments, without the repetition and timing parts of the name.
        const std::string key = name.args.empty() ? function : function + "/" + name.args;
        // Each figure is listed once, however many repetitions and aggregates arrive for it;
        // floors are never listed, so one without a figure prints nothing.
        if (!floor && std::none_of(m_order.begin(), m_order.end(), [&](const Figure& f) { return f.key == key; }))
            m_order.push_back({run.family_index, run.per_family_instance_index, key});
        keep(floor ? m_floors : m_figures, key, run);
    }
    ConsoleReporter::ReportRuns(runs);
}

void FloorReporter::Finalize()
{
    ConsoleReporter::Finalize();
    const std::string program = programName();
    std::fflush(stdout);
    std::printf("\n");
    // Interleaved repetitions can report in random order, so registration order is restored here.
    std::sort(m_order.begin(), m_order.end(), [](const Figure& a, const Figure& b) {
        return a.family != b.family ? a.family < b.family : a.instance < b.instance;
    });
    for (const Figure& figure : m_order) {
        const std::string& key = figure.key;
        const Timing& ours = m_figures[key];
        const std::string what = program + " " + key;
        auto floor = m_floors.find(key);
        // A failed figure counts as unpaired too, and a failed floor is printed as "no floor".
        if (ours.failed || floor == m_floors.end() || floor->second.failed) {
            ++m_unpaired;
            std::printf("ratio %-46s %s\n", what.c_str(), ours.failed ? "failed" : "no floor");
            continue;
        }
        // Both times are shown in the figure's unit, whatever the floor's: 3000000 and 1500000 ns
        // with a millisecond figure print as 3.000 and 1.500, ratio 0.50.
        const double per = nsPer(ours.unit);
        std::printf("ratio %-46s ours %11.3f %-2s  floor %11.3f %-2s  floor/ours %5.2f\n", what.c_str(), ours.ns / per,
                    unitName(ours.unit), floor->second.ns / per, unitName(ours.unit),
                    ours.ns > 0 ? floor->second.ns / ours.ns : 0.0);
    }
    std::fflush(stdout);
}
