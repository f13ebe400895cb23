/*
 * Puts the default flags and the caller's into one argument list, lets the benchmark library parse
 * it and runs the registered benchmarks through a FloorReporter. The exit code tells the outcomes
 * apart: 1 for an unrecognised argument, 2 when the reporter counted a figure it could not pair, 0
 * otherwise.
 */
#include "FloorMain.h"

#include "FloorReporter.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstring>
#include <string>
#include <vector>

int RunBenchmarksWithFloors(int argc, char** argv)
{
    // The defaults go first, so the same flags given on the command line win.
    static const char* const defaults[] = {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true",
                                           "--benchmark_report_aggregates_only=true"};
    std::vector<char*> args{argv[0]};
    for (const char* d : defaults)
        args.push_back(const_cast<char*>(d));
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    int count = int(args.size());
    // Added after the count was taken, so the list ends in a null, as argv does, that is not
    // counted.
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    // Colours on a terminal only, unless --benchmark_color says otherwise.
    const bool terminal = isatty(STDOUT_FILENO) != 0;
    bool color = terminal;
    // Reads argv because Initialize takes the flags it knows out of args; the last colour flag
    // wins.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--benchmark_color=", 0) == 0) {
            const std::string value = arg.substr(std::strlen("--benchmark_color="));
            color = value == "true" || value == "yes" || value == "1" || (value == "auto" && terminal);
        }
    }
    FloorReporter reporter(color);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Unpaired() == 0 ? 0 : 2;
}
