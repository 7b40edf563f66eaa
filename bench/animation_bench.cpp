#include "app/lessonanimation.h"
#include "interact/simulation.h"
#include "model/view.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>

namespace {

// One cycle at the design size, step 5, every box ticked: its frames painted,
// and then written as a GIF, one after the other in every iteration. The
// time is the write's; "x_paints" is how many times the paints it costs.
// The argument turns one of the writer's threads off: 0 none, 1 the
// preparing thread's compressing (no splicing), 2 the preparing thread, 3
// the second sampling thread.
void gif_cycle(benchmark::State &state)
{
    GifThreads threads;
    if (state.range(0) == 1)
        threads.pack = GifThreads::Pack::Never;
    else if (state.range(0) == 2)
        threads.prepareAhead = false;
    else if (state.range(0) == 3)
        threads.sampleOnTwo = false;
    using Clock = std::chrono::steady_clock;
    const QSize size(826, 661);
    PictureSource start;
    placeStartHandles(start.state, size);
    start.panel = start.paintBox = size;
    start.ticks = {true, true, true, true, true, true};
    LessonState first = start.state;
    first.SimStep = 5;
    const std::vector<LessonState> states = simulationCycle(first, size.width(), MaxAnimationFrames);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cycle.gif"));
    double paintSeconds = 0, writeSeconds = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        for (const LessonState &frame : states) {
            PictureSource source = start;
            source.state = frame;
            benchmark::DoNotOptimize(renderPicture(source).image.constBits());
        }
        const auto painted = Clock::now();
        writeLessonAnimation(path, start, 5, 50, {}, threads);
        const auto written = Clock::now();
        const double seconds = std::chrono::duration<double>(written - painted).count();
        state.SetIterationTime(seconds);
        writeSeconds += seconds;
        paintSeconds += std::chrono::duration<double>(painted - begin).count();
    }
    state.counters["frames"] = static_cast<double>(states.size());
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
    if (paintSeconds > 0)
        state.counters["x_paints"] = writeSeconds / paintSeconds;
}

} // namespace

BENCHMARK(gif_cycle)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->DenseRange(0, 3);
