#pragma once

#include <benchmark/benchmark.h>

#include <QImage>

#include <chrono>

// Times op in every iteration, and beside it a QImage::fill of the image op
// draws on: one right after the other, so that the changing load of a
// shared machine weighs on both alike. The benchmark's time is op's; the
// counter "x_fill" is the ratio of the two sums.
template <class Op>
void timeBesideFill(benchmark::State &state, QImage &reference, Op op)
{
    using Clock = std::chrono::steady_clock;
    double opSeconds = 0, fillSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        op();
        const auto between = Clock::now();
        reference.fill(Qt::white);
        benchmark::DoNotOptimize(reference.constBits());
        const auto end = Clock::now();
        const double seconds = std::chrono::duration<double>(between - start).count();
        state.SetIterationTime(seconds);
        opSeconds += seconds;
        fillSeconds += std::chrono::duration<double>(end - between).count();
    }
    if (fillSeconds > 0)
        state.counters["x_fill"] = opSeconds / fillSeconds;
}
