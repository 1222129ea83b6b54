#pragma once
// Each benchmark of the project runs beside a bare reference doing the same
// work with plain Qt / C++. The machine is shared, so the absolute figures
// mean little: what counts is the ratio of the two medians in the same run,
// with the repetitions of all benchmarks randomly interleaved. The ratios
// and their goals are printed after the usual table.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace kx::bench {

struct Ratio {
    std::string measured;  // benchmark name, "function" or "function/argument"
    std::string reference; // the bare reference beside it
    double goal = 0;       // measured / reference at most; 0: none, shown for comparison
};

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                !run.error_occurred)
                medians_[name_of(run)] = run.GetAdjustedRealTime();
    }

    // Prints every ratio whose two benchmarks ran; false when a goal is missed.
    bool print(const std::vector<Ratio>& ratios) const {
        bool all_met = true;
        std::printf("\nratio of the medians (project / bare reference), goal beside it:\n");
        for (const Ratio& ratio : ratios) {
            const auto measured = medians_.find(ratio.measured);
            const auto reference = medians_.find(ratio.reference);
            if (measured == medians_.end() || reference == medians_.end() || reference->second <= 0)
                continue;
            const double value = measured->second / reference->second;
            if (ratio.goal <= 0) {
                std::printf("  %-34s / %-34s %6.2f   (no goal)\n", ratio.measured.c_str(),
                            ratio.reference.c_str(), value);
                continue;
            }
            const bool met = value <= ratio.goal;
            all_met = all_met && met;
            std::printf("  %-34s / %-34s %6.2f   goal <= %.2f   %s\n", ratio.measured.c_str(),
                        ratio.reference.c_str(), value, ratio.goal, met ? "met" : "NOT met");
        }
        return all_met;
    }

  private:
    static std::string name_of(const Run& run) {
        return run.run_name.args.empty() ? run.run_name.function_name
                                         : run.run_name.function_name + "/" + run.run_name.args;
    }

    std::map<std::string, double> medians_;
};

// Runs the benchmarks (interleaved unless the command line says otherwise)
// and prints the ratios. The process always succeeds: a missed goal is a
// finding, not a failure of the run.
inline int run_with_ratios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    bool told = false;
    for (int i = 1; i < argc; ++i)
        told = told || std::string(argv[i]).rfind("--benchmark_enable_random_interleaving", 0) == 0;
    if (!told)
        arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print(ratios);
    benchmark::Shutdown();
    return 0;
}

} // namespace kx::bench
