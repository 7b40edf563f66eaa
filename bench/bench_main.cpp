#include "toolkit/application.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Prints the usual table, then each measurement as a ratio to the
// reference of the same size measured in the same run ("fill/WxH").
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nRatios to QImage::fill of the same size, same run:\n");
        for (const auto &[name, time] : times_) {
            const auto slash = name.find('/');
            if (slash == std::string::npos || name.compare(0, slash, "fill") == 0)
                continue;
            const auto reference = times_.find("fill" + name.substr(slash));
            if (reference != times_.end() && reference->second > 0)
                std::printf("  %-40s %6.2f x\n", name.c_str(), time / reference->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
