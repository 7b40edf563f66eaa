#include "toolkit/application.h"
#include "toolkit/pixels.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QSysInfo>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#if defined(Q_OS_LINUX)
#include <sched.h>
#endif

namespace {

// What a reader needs to reproduce the figures: the processor, the cores
// the run could use and the pixel loops it took.
std::string processorName()
{
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : cpuinfo.readAll().split('\n')) {
            if (line.startsWith("model name") && line.contains(':'))
                return line.mid(line.indexOf(':') + 1).trimmed().toStdString();
        }
    }
    return QSysInfo::currentCpuArchitecture().toStdString();
}

int coresAllowed()
{
#if defined(Q_OS_LINUX)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return CPU_COUNT(&set);
#endif
    return static_cast<int>(std::thread::hardware_concurrency());
}

void printMachine()
{
    std::printf("Processor: %s; %d of %u cores allowed; pixel loops: %s\n\n", processorName().c_str(),
                coresAllowed(), std::thread::hardware_concurrency(), pixels::vectorLoops());
}

// A figure's median over the repetitions and the least and the most of them.
struct Spread
{
    std::vector<double> values;

    void add(double value) { values.push_back(value); }
    double median() const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double least() const { return *std::min_element(values.begin(), values.end()); }
    double most() const { return *std::max_element(values.begin(), values.end()); }
};

// The counters that are ratios measured in the same iterations: to the fill
// beside the step, to the paints of a GIF's frames, a trick's saving.
const char *const RatioCounters[] = {"x_fill", "x_paints", "saves_pct"};

// Prints the medians as the usual table, then each measurement as a ratio
// to QImage::fill of the same size with its spread over the repetitions:
// the ratio measured beside the fill in the same iterations where the
// benchmark has one ("x_fill"), else the ratio to the fill benchmark's
// median of that size ("fill/WxH"); then the other ratios measured within
// an iteration.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    bool ReportContext(const Context &context) override
    {
        printMachine();
        return ConsoleReporter::ReportContext(context);
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        // The table shows the aggregates of repeated runs, not each run.
        std::vector<Run> shown;
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1)
                shown.push_back(run);
            if (run.run_type == Run::RT_Aggregate)
                continue;
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
            times_[name].add(run.GetAdjustedRealTime());
            for (const char *counter : RatioCounters) {
                const auto found = run.counters.find(counter);
                if (found != run.counters.end())
                    counters_[name][counter].add(found->second.value);
            }
        }
        if (!shown.empty())
            ConsoleReporter::ReportRuns(shown);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nRatios to QImage::fill of the same size, same run: median of the repetitions [least, most]:\n");
        for (const auto &[name, time] : times_) {
            const auto slash = name.find('/');
            if (slash == std::string::npos || name.compare(0, slash, "fill") == 0)
                continue;
            const auto own = counters_.find(name);
            const auto beside = own == counters_.end() ? nullptr : findCounter(own->second, "x_fill");
            const auto reference = times_.find("fill" + name.substr(slash));
            if (beside) {
                std::printf("  %-40s %6.2f x  [%.2f, %.2f]  (%.0f us, fill beside it in every iteration)\n",
                            name.c_str(), beside->median(), beside->least(), beside->most(), time.median());
            } else if (reference != times_.end() && reference->second.median() > 0) {
                const double fill = reference->second.median();
                std::printf("  %-40s %6.2f x  [%.2f, %.2f]  (%.0f us)\n", name.c_str(), time.median() / fill,
                            time.least() / fill, time.most() / fill, time.median());
            }
        }
        std::printf("\nRatios measured within each iteration: median of the repetitions [least, most]:\n");
        for (const auto &[name, counters] : counters_) {
            for (const auto &[counter, spread] : counters) {
                if (counter != "x_fill")
                    std::printf("  %-40s %-10s %7.2f  [%.2f, %.2f]\n", name.c_str(), counter.c_str(), spread.median(),
                                spread.least(), spread.most());
            }
        }
    }

private:
    static const Spread *findCounter(const std::map<std::string, Spread> &counters, const std::string &name)
    {
        const auto found = counters.find(name);
        return found == counters.end() ? nullptr : &found->second;
    }

    std::map<std::string, Spread> times_;
    std::map<std::string, std::map<std::string, Spread>> counters_;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    // Five repetitions unless told otherwise, in a random order among the
    // other benchmarks' so that a shared machine's changing load spreads
    // over all of them: the spread of a figure is part of it.
    std::vector<char *> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    const auto told = [&](const std::string &flag) {
        return std::any_of(args.begin(), args.end(), [&](const char *arg) { return std::string(arg).find(flag) == 0; });
    };
    if (!told("--benchmark_repetitions"))
        args.push_back(repetitions.data());
    if (!told("--benchmark_enable_random_interleaving"))
        args.push_back(interleaving.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
