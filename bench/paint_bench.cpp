#include "bench/beside_fill.h"
#include "model/view.h"
#include "render/paintcycle.h"
#include "thales/settle.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <cmath>

namespace {

// Sizes are passed as arguments: width, height.
QSize sizeOf(const benchmark::State &state)
{
    return QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void sizeLabel(benchmark::internal::Benchmark *bench)
{
    bench->ArgNames({"", ""})->Args({826, 661})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
}

// The reference: one plain fill of a back buffer of the same size.
void fill(benchmark::State &state)
{
    QImage image(sizeOf(state), QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// One whole picture into the back buffer, with the given check boxes.
void paintWith(benchmark::State &state, const TickStates &ticks, int traced = 0)
{
    const QSize size = sizeOf(state);
    LessonState lesson;
    placeStartHandles(lesson, size);
    if (traced > 0) {
        // C free, and as many places of its trace spread over the half disc
        // above AB, as a long run of the simulation and dragging leaves.
        lesson.FreeC = lesson.TraceC = true;
        const int a = lesson.A().x(), b = lesson.B().x(), baseY = lesson.A().y();
        const int side = int(std::ceil(std::sqrt(traced)));
        for (int i = 0; i < traced; ++i) {
            const int x = a + (b - a) * (i % side) / side, y = baseY - 1 - (b - a) / 2 * (i / side) / side;
            lesson.ApexTrace.push_back({x, y});
        }
    }
    QImage image(size, QImage::Format_RGB32);
    GlyphCache glyphs;
    timeBesideFill(state, image, [&] {
        Canvas canvas(&image, &glyphs);
        PaintContext context(canvas, size, size, ticks);
        settleLesson(lesson, size.width());
        Darstellungx(context, lesson);
        benchmark::DoNotOptimize(image.constBits());
    });
}

void paint_start_ticks(benchmark::State &state)
{
    paintWith(state, {false, false, false, false, true, true});
}

void paint_all_ticks(benchmark::State &state)
{
    paintWith(state, {true, true, true, true, true, true});
}

// Every box, C free and a trace of 4096 places: against paint_all_ticks,
// what the trace costs.
void paint_full_trace(benchmark::State &state)
{
    paintWith(state, {true, true, true, true, true, true}, 4096);
}

} // namespace

BENCHMARK(fill)->Apply(sizeLabel);
BENCHMARK(paint_start_ticks)->Apply(sizeLabel)->UseManualTime();
BENCHMARK(paint_all_ticks)->Apply(sizeLabel)->UseManualTime();
BENCHMARK(paint_full_trace)->Apply(sizeLabel)->UseManualTime();
