#include "app/tfinter.h"
#include "bench/beside_fill.h"

#include <benchmark/benchmark.h>

#include <QLayout>

namespace {

// A window whose drawing area has the benchmark's size, reset for it, with
// the check boxes as the lesson starts.
struct SizedWindow
{
    TFInter window;

    explicit SizedWindow(const benchmark::State &state)
    {
        const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        window.findChild<QWidget *>("P12")->resize(size);
        window.findChild<QWidget *>("P12")->layout()->activate();
        window.Neuwert();
    }
};

void sizes(benchmark::internal::Benchmark *bench)
{
    bench->ArgNames({"", ""})->Args({826, 661})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
}

// One mouse move of a drag of F, with its repaint.
void drag_move(benchmark::State &state)
{
    SizedWindow sized(state);
    TFInter &w = sized.window;
    const QPoint f = w.lesson().state().F() + QPoint(w.lesson().state().ShiftX, 0);
    w.PB1MD(Qt::LeftButton, {}, f.x(), f.y());
    int offset = 0;
    QImage reference = w.shownPicture().copy(); // an image of the same size, beside the window's
    timeBesideFill(state, reference, [&] {
        offset = offset == 0 ? 1 : 0;
        w.PB1MM({}, f.x() + offset, f.y());
    });
    w.PB1MU(Qt::LeftButton, {}, f.x(), f.y());
}

// One tick of the simulation, with its repaint.
void simulation_tick(benchmark::State &state)
{
    SizedWindow sized(state);
    TFInter &w = sized.window;
    QImage reference = w.shownPicture().copy(); // an image of the same size, beside the window's
    timeBesideFill(state, reference, [&] { w.Timer1Timer(); });
}

} // namespace

BENCHMARK(drag_move)->Apply(sizes)->UseManualTime();
BENCHMARK(simulation_tick)->Apply(sizes)->UseManualTime();
