#include "model/view.h"
#include "render/paintcycle.h"
#include "thales/settle.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <chrono>

namespace {

// None is the control: the same paint twice, which must save nothing.
enum Trick : int { None, DeferredClearing, VectorPixels, OwnShapes, KeptGlyphs };

CanvasTricks without(Trick trick)
{
    CanvasTricks tricks;
    switch (trick) {
    case None:
        break;
    case DeferredClearing:
        tricks.deferredClearing = false;
        break;
    case VectorPixels:
        tricks.vectorPixels = false;
        break;
    case OwnShapes:
        tricks.ownShapes = false;
        break;
    case KeptGlyphs:
        tricks.keptGlyphs = false;
        break;
    }
    return tricks;
}

// A picture as the window paints it while F travels: every box ticked, the
// same image again with F one step on, clear rows taken over from the last paint.
struct Painter
{
    QImage image;
    ClearRows clearRows;
    CanvasTricks tricks;

    void paint(const LessonState &lesson, GlyphCache &glyphs, const TickStates &ticks)
    {
        Canvas canvas(&image, &glyphs, tricks);
        canvas.trackClearRows(&clearRows);
        PaintContext context(canvas, image.size(), image.size(), ticks);
        Darstellungx(context, lesson);
        benchmark::DoNotOptimize(image.constBits());
    }
};

// Each iteration paints the same figure with every trick and without the one
// under test, one right after the other and in turn first, so a shared
// machine's load and the caches weigh on both alike. The time is the paint with every trick; "saves_pct" is what the
// trick saves of the paint without it.
void trick_saving(benchmark::State &state, Trick trick)
{
    using Clock = std::chrono::steady_clock;
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const TickStates ticks{true, true, true, true, true, true};
    LessonState lesson;
    placeStartHandles(lesson, size);
    settleLesson(lesson, size.width());
    GlyphCache glyphs;
    Painter with{QImage(size, QImage::Format_RGB32), {}, {}};
    Painter plain{QImage(size, QImage::Format_RGB32), {}, without(trick)};
    const int a = lesson.A().x() + 6, b = lesson.B().x() - 6;
    int step = 0;
    double withSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        lesson.F().setX(a + step++ % (b - a));
        settleLesson(lesson, size.width());
        const bool withFirst = step % 2 == 0;
        const auto start = Clock::now();
        (withFirst ? with : plain).paint(lesson, glyphs, ticks);
        const auto between = Clock::now();
        (withFirst ? plain : with).paint(lesson, glyphs, ticks);
        const auto end = Clock::now();
        const double first = std::chrono::duration<double>(between - start).count();
        const double second = std::chrono::duration<double>(end - between).count();
        const double seconds = withFirst ? first : second;
        state.SetIterationTime(seconds);
        withSeconds += seconds;
        plainSeconds += withFirst ? second : first;
    }
    if (plainSeconds > 0)
        state.counters["saves_pct"] = 100.0 * (plainSeconds - withSeconds) / plainSeconds;
}

void sizes(benchmark::internal::Benchmark *bench)
{
    bench->ArgNames({"", ""})->Args({826, 661})->Args({1920, 1080})->Unit(benchmark::kMicrosecond)->UseManualTime();
}

} // namespace

BENCHMARK_CAPTURE(trick_saving, without_none, None)->Apply(sizes);
BENCHMARK_CAPTURE(trick_saving, without_deferred_clearing, DeferredClearing)->Apply(sizes);
BENCHMARK_CAPTURE(trick_saving, without_vector_pixels, VectorPixels)->Apply(sizes);
BENCHMARK_CAPTURE(trick_saving, without_own_shapes, OwnShapes)->Apply(sizes);
BENCHMARK_CAPTURE(trick_saving, without_kept_glyphs, KeptGlyphs)->Apply(sizes);
