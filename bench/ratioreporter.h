#pragma once

// Runs the registered benchmarks and prints, after them, the ratio of each measured benchmark to
// its bare-library baseline run in the same process: absolute times on a shared machine mean
// little, ratios a lot more.
//
//     int main(int argc, char **argv)
//     {
//         return RunWithRatios(argc, argv, {{"BM_OpenValidate", "BM_BareParse"}});
//     }
//
// Figures that have no baseline (a time a target names in milliseconds) are printed after the
// ratios with their wall and CPU time.
//
// A benchmark that stops with an error (SkipWithError: a document that did not open, a figure past
// its bound) fails the program: RunWithRatios, and every main that runs its benchmarks through a
// RatioReporter and BenchmarkResult, ends with 1 after naming each such run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred)
                FErrors.push_back(run.benchmark_name() + ": " + run.error_message);
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration) {
                const double seconds = run.real_accumulated_time / double(run.iterations);
                const double cpuSeconds = run.cpu_accumulated_time / double(run.iterations);
                // Known by its whole name and by its function and arguments alone, so a ratio
                // need not name a fixed iteration count or minimum time.
                std::string shortName = run.run_name.function_name;
                if (!run.run_name.args.empty())
                    shortName += "/" + run.run_name.args;
                for (const std::string &name : {run.benchmark_name(), shortName}) {
                    FSeconds[name] = seconds;
                    FCpuSeconds[name] = cpuSeconds;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Seconds(const std::string &name) const
    {
        auto found = FSeconds.find(name);
        return found == FSeconds.end() ? 0.0 : found->second;
    }
    // The process's CPU time: on a busy machine it tells the work apart from the waiting (a save
    // waits for the disk to take the file).
    double CpuSeconds(const std::string &name) const
    {
        auto found = FCpuSeconds.find(name);
        return found == FCpuSeconds.end() ? 0.0 : found->second;
    }

    // The runs that stopped with an error, each "name: message", and the failures of the
    // program's own checks (AddFailure).
    const std::vector<std::string> &Errors() const { return FErrors; }
    void AddFailure(const std::string &what) { FErrors.push_back(what); }

private:
    std::vector<std::string> FErrors;
    std::map<std::string, double> FSeconds;
    std::map<std::string, double> FCpuSeconds;
};

// A ratio of two runs divided by how many times more work the first was given: for a benchmark
// run at two sizes, the ratio of the time per unit of size (1 when it grows linearly).
struct ScaledRatio
{
    std::string Measured;
    std::string Baseline;
    double Scale = 1;
};

// The program's exit status: 0 when every benchmark ran without an error and every check passed,
// else 1, with each error named on the standard error.
inline int BenchmarkResult(const RatioReporter &reporter)
{
    for (const std::string &error : reporter.Errors())
        std::fprintf(stderr, "FAILED %s\n", error.c_str());
    if (reporter.Errors().empty())
        return 0;
    std::fprintf(stderr, "%zu benchmark(s) failed\n", reporter.Errors().size());
    return 1;
}

// Runs the benchmarks, prints the ratios and figures; the checks after the run (more failures)
// may be given, called with the reporter before the result is decided.
inline int RunWithRatios(int argc, char **argv,
                         const std::vector<std::pair<std::string, std::string>> &ratios,
                         const std::vector<ScaledRatio> &perUnitRatios = {},
                         const std::vector<std::string> &figures = {},
                         const std::function<void(RatioReporter &)> &after = {})
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto &[measured, baseline] : ratios) {
        const double m = reporter.Seconds(measured);
        const double b = reporter.Seconds(baseline);
        const double mCpu = reporter.CpuSeconds(measured);
        const double bCpu = reporter.CpuSeconds(baseline);
        if (m > 0 && b > 0)
            std::printf("ratio %s / %s = %.2f (CPU time: %.2f)\n", measured.c_str(),
                        baseline.c_str(), m / b, bCpu > 0 ? mCpu / bCpu : 0.0);
    }
    for (const ScaledRatio &ratio : perUnitRatios) {
        const double m = reporter.Seconds(ratio.Measured);
        const double b = reporter.Seconds(ratio.Baseline);
        const double mCpu = reporter.CpuSeconds(ratio.Measured);
        const double bCpu = reporter.CpuSeconds(ratio.Baseline);
        if (m > 0 && b > 0 && ratio.Scale > 0)
            std::printf("ratio per unit %s / %s (%.0f times the size) = %.2f (CPU time: %.2f)\n",
                        ratio.Measured.c_str(), ratio.Baseline.c_str(), ratio.Scale,
                        m / b / ratio.Scale, bCpu > 0 ? mCpu / bCpu / ratio.Scale : 0.0);
    }
    for (const std::string &measured : figures) {
        if (reporter.Seconds(measured) > 0)
            std::printf("figure %s = %.1f ms (CPU time: %.1f ms)\n", measured.c_str(),
                        reporter.Seconds(measured) * 1000, reporter.CpuSeconds(measured) * 1000);
    }
    if (after)
        after(reporter);
    benchmark::Shutdown();
    return BenchmarkResult(reporter);
}
