#include "toolkit/application.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Prints the usual table, then each measurement as a ratio to QImage::fill
// of the same size: the ratio measured beside the fill in the same
// iterations where the benchmark has one ("x_fill"), else the ratio to the
// fill benchmark of that size ("fill/WxH").
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median stands for the benchmark.
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
            times_[name] = run.GetAdjustedRealTime();
            const auto beside = run.counters.find("x_fill");
            if (beside != run.counters.end())
                besideFill_[name] = beside->second.value;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nRatios to QImage::fill of the same size, same run (median of the repetitions):\n");
        for (const auto &[name, time] : times_) {
            const auto slash = name.find('/');
            if (slash == std::string::npos || name.compare(0, slash, "fill") == 0)
                continue;
            const auto beside = besideFill_.find(name);
            const auto reference = times_.find("fill" + name.substr(slash));
            if (beside != besideFill_.end())
                std::printf("  %-40s %6.2f x  (%.0f us, fill beside it in every iteration)\n", name.c_str(),
                            beside->second, time);
            else if (reference != times_.end() && reference->second > 0)
                std::printf("  %-40s %6.2f x  (%.0f us)\n", name.c_str(), time / reference->second, time);
        }
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, double> besideFill_;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    // Five repetitions and their median unless told otherwise: the machine is shared.
    std::vector<char *> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    bool told = false;
    for (char *arg : args)
        told = told || std::string(arg).find("--benchmark_repetitions") == 0;
    if (!told) {
        args.push_back(repetitions.data());
        args.push_back(aggregates.data());
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
