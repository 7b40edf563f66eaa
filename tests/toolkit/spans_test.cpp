#include "toolkit/spans.h"

#include <gtest/gtest.h>

namespace {

// The ellipse of a box by its definition: a pixel is in when its centre,
// in doubled units from the ellipse's centre, satisfies X²·H² + Y²·W² ≤ W²·H².
spans::Run insideByDefinition(int left, int top, int right, int bottom, long long y, int lo, int hi)
{
    const long long w = right - left, h = bottom - top;
    const long long cx2 = left + right - 1LL, dy = 2 * y - (top + bottom - 1LL);
    spans::Run run{hi + 1, lo - 1};
    for (int x = lo; x <= hi; ++x) {
        const long long dx = 2LL * x - cx2;
        if (dx * dx * h * h + dy * dy * w * w <= w * w * h * h) {
            run.left = std::min(run.left, x);
            run.right = std::max(run.right, x);
        }
    }
    return run;
}

void expectSameRun(spans::Run expected, spans::Run actual, long long y)
{
    if (expected.empty()) {
        EXPECT_TRUE(actual.empty()) << "row " << y;
        return;
    }
    EXPECT_EQ(expected.left, actual.left) << "row " << y;
    EXPECT_EQ(expected.right, actual.right) << "row " << y;
}

// Rows walked one after the other step from the row before; rows asked for
// alone start afresh. Both must give the exact pixels of the definition.
TEST(Spans, EllipseRowsWalkedOrAskedAloneAreExact)
{
    const struct
    {
        int left, top, right, bottom;
    } boxes[] = {
        {0, 0, 9, 9},       {0, 0, 10, 10},     {-3, 5, 1, 6},       {2, 2, 3, 40},      {0, 0, 40, 1},
        {-20, -7, 57, 31},  {5, -30, 18, 90},   {-50, -50, 150, 150}, {149, 281, 613, 744}, {1, 1, 2, 2},
    };
    const int lo = -10, hi = 120; // boxes reach past both ends
    for (const auto &b : boxes) {
        SCOPED_TRACE(testing::Message() << b.left << "," << b.top << "," << b.right << "," << b.bottom);
        spans::Ellipse walked(b.left, b.top, b.right, b.bottom);
        for (long long y = b.top - 1LL; y <= b.bottom; ++y) {
            const spans::Run expected = insideByDefinition(b.left, b.top, b.right, b.bottom, y, lo, hi);
            expectSameRun(expected, walked.row(y, lo, hi), y);
            spans::Ellipse alone(b.left, b.top, b.right, b.bottom);
            expectSameRun(expected, alone.row(y, lo, hi), y);
        }
    }
}

// The triangle by its definition: a pixel is in when it lies on the inner
// side of all three edges, or on one.
spans::Run triangleByDefinition(const int (&p)[6], long long y, int lo, int hi)
{
    // Which side of edge i → j the point (x, py) is on.
    auto sideAt = [&](int i, int j, long long x, long long py) {
        const long long ex = p[2 * j] - static_cast<long long>(p[2 * i]), ey = p[2 * j + 1] - static_cast<long long>(p[2 * i + 1]);
        return ex * (py - p[2 * i + 1]) - ey * (x - p[2 * i]);
    };
    auto side = [&](int i, int j, long long x) { return sideAt(i, j, x, y); };
    const long long turn = sideAt(0, 1, p[4], p[5]) > 0 ? 1 : -1;
    spans::Run run{hi + 1, lo - 1};
    for (int x = lo; x <= hi; ++x) {
        if (turn * side(0, 1, x) >= 0 && turn * side(1, 2, x) >= 0 && turn * side(2, 0, x) >= 0) {
            run.left = std::min(run.left, x);
            run.right = std::max(run.right, x);
        }
    }
    return run;
}

TEST(Spans, TriangleRowsWalkedOrAskedAloneAreExact)
{
    const int triangles[][6] = {
        {0, 0, 30, 0, 12, 25},      {0, 20, 5, -40, 90, 21}, {3, 3, 4, 60, 5, 3},       {-50, 7, 150, 8, 60, 9},
        {10, 10, 11, 11, 40, 13},   {70, 0, 0, 50, 69, 51},  {-900, -3, 900, 4, 2, 50}, {60, 5, 61, 90, 59, 45},
        {-20000000, 0, 20000000, 1, 50, 60}, // corners beyond ±2^24: each row on its own
    };
    const int lo = -10, hi = 120;
    for (const auto &p : triangles) {
        SCOPED_TRACE(testing::Message() << p[0] << "," << p[1] << " " << p[2] << "," << p[3] << " " << p[4] << "," << p[5]);
        spans::Triangle walked(p[0], p[1], p[2], p[3], p[4], p[5]);
        for (long long y = walked.top() - 1; y <= walked.bottom() + 1; ++y) {
            const spans::Run expected = triangleByDefinition(p, y, lo, hi);
            expectSameRun(expected, walked.row(y, lo, hi), y);
            spans::Triangle alone(p[0], p[1], p[2], p[3], p[4], p[5]);
            expectSameRun(expected, alone.row(y, lo, hi), y);
        }
    }
}

} // namespace
