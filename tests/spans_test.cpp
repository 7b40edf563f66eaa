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

} // namespace
