// Runs a benchmark executable's benchmarks and then prints each measurement against its
// baseline from the same run, as a ratio of CPU times: a figure that does not depend on
// the machine the way the times themselves do. On a shared machine the speed left to a
// benchmark changes from one second to the next; run as repetitions in random order, the
// median of each benchmark's repetitions is measured under the same mix of conditions as
// its baseline's.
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
// time where a benchmark measured it itself, the median of the repetitions where it was
// repeated. Names are kept without "/iterations:N" and "/manual_time".
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    // Whether the times are medians of repetitions.
    bool medians = false;

    void ReportRuns(const std::vector<Run>& runs) override {
        static const std::string manual = "/manual_time";
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate &&
                                run.aggregate_name == "median" &&
                                run.aggregate_unit == benchmark::StatisticUnit::kTime;
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred)
                continue;
            if (!median && run.repetitions > 1)
                continue; // the median follows
            medians = medians || median;
            std::string name = run.run_name.str();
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

// Runs the benchmarks `repetitions` times each, in random order, unless the command line
// says how often.
inline int run(int& argc, char** argv, const std::vector<ZPBenchmarkRatio>& ratios,
               int repetitions = 1) {
    std::vector<std::string> defaults;
    bool repeatsGiven = false;
    for (int i = 1; i < argc; ++i)
        repeatsGiven =
            repeatsGiven || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
    if (repetitions > 1 && !repeatsGiven) {
        defaults = {"--benchmark_repetitions=" + std::to_string(repetitions),
                    "--benchmark_enable_random_interleaving=true",
                    "--benchmark_display_aggregates_only=true"};
    }
    std::vector<char*> arguments(argv, argv + argc);
    for (std::string& flag : defaults)
        arguments.insert(arguments.begin() + 1, flag.data());
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    if (reporter.medians)
        std::printf("\nRatios of the medians of the repetitions, run in random order.");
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
