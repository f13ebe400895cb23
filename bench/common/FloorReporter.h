#pragma once
// The console reporter of the Google benchmarks, which also pairs each benchmark with its
// floor (the same work done bare: the same name with "_Floor" after the function name, same
// arguments) and, once all have run, prints one ratio line per pair. With repetitions the
// medians are paired, else the single runs. A benchmark without a floor gets a "no floor"
// line, so a missing one shows in the results.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class FloorReporter : public benchmark::ConsoleReporter {
public:
    static constexpr const char* FloorSuffix = "_Floor";

    explicit FloorReporter(bool color) : ConsoleReporter(color ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // Figures that had no floor, or whose floor failed.
    int Unpaired() const { return m_unpaired; }

private:
    struct Timing {
        double ns = 0;
        benchmark::TimeUnit unit = benchmark::kNanosecond;
        bool median = false;
        bool failed = false;
    };
    void keep(std::map<std::string, Timing>& into, const std::string& key, const Run& run);

    struct Figure {
        int64_t family = 0, instance = 0;   // the order they were registered in
        std::string key;
    };
    std::vector<Figure> m_order;
    std::map<std::string, Timing> m_figures, m_floors;
    int m_unpaired = 0;
};
