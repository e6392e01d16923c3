// Runs a benchmark executable's benchmarks and then prints each measurement against its
// baseline from the same run, as a ratio of CPU times: a figure that does not depend on
// the machine the way the times themselves do.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Benchmark names as Google Benchmark prints them, arguments included
// ("BM_Something/32767").
struct ZPBenchmarkRatio {
    std::string measured;
    std::string baseline;
    // What the ratio should stay within, 0 for none; printed beside it.
    double target = 0.0;
};

namespace ZPBenchmarkRatios {

// CPU time of the whole process, every thread of it, in seconds: Qt hands work to other
// threads (the X connection's reader, image conversion), and a user waits for all of it.
// Benchmarks that time only part of each iteration measure it with this and report it as
// manual time, instead of pausing the timers, whose system calls weigh more than small
// work does.
inline double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The console reporter that also keeps every run's CPU time, in seconds: the manual
// time where a benchmark measured it itself. Names are kept without "/iterations:N" and
// "/manual_time".
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run>& runs) override {
        static const std::string manual = "/manual_time";
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            std::string name = run.benchmark_name();
            const size_t suffix = name.rfind(manual);
            const bool isManual = suffix != std::string::npos;
            if (isManual)
                name.erase(suffix, manual.size());
            const size_t iterations = name.find("/iterations:");
            if (iterations != std::string::npos)
                name.erase(iterations, name.find('/', iterations + 1) - iterations);
            const double time = isManual ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            seconds[name] = time / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

inline int run(int& argc, char** argv, const std::vector<ZPBenchmarkRatio>& ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-44s %-44s %10s %8s\n", "measured", "baseline (same run)", "ratio", "target");
    for (const ZPBenchmarkRatio& ratio : ratios) {
        const auto measured = reporter.seconds.find(ratio.measured);
        const auto baseline = reporter.seconds.find(ratio.baseline);
        if (measured == reporter.seconds.end() || baseline == reporter.seconds.end() ||
            baseline->second <= 0.0)
            continue; // filtered out, or failed
        const double value = measured->second / baseline->second;
        if (ratio.target > 0.0)
            std::printf("%-44s %-44s %9.2fx %7.1fx%s\n", ratio.measured.c_str(),
                        ratio.baseline.c_str(), value, ratio.target,
                        value <= ratio.target ? "" : "  MISSED");
        else
            std::printf("%-44s %-44s %9.2fx\n", ratio.measured.c_str(), ratio.baseline.c_str(),
                        value);
    }
    return 0;
}

} // namespace ZPBenchmarkRatios
