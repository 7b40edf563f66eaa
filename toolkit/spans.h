#pragma once

// Row-by-row descriptions of the filled shapes the canvas rasterises itself.
// A shape's pixels in one row are a few runs of whole pixels; a pixel belongs
// to a shape when its centre (the integer point) lies in the shape, edges
// included. The tests are made on whole numbers in doubles, exact for any
// coordinate an image can have, so neighbouring rows agree.

#include <algorithm>
#include <cmath>

namespace spans {

// x from left to right, both inclusive; empty while right < left.
struct Run
{
    int left;
    int right;
    bool empty() const { return right < left; }
};

inline constexpr Run NoRun{1, 0};

// The runs of one row, left to right, apart and not touching.
struct Runs
{
    // Enough for an outline row of a pie: two runs around up to four inside.
    static constexpr int Capacity = 8;
    int count = 0;
    Run run[Capacity]; // only the first count are set

    void add(int left, int right)
    {
        if (right < left || count == Capacity)
            return;
        if (count > 0 && left <= run[count - 1].right + 1) {
            run[count - 1].right = std::max(run[count - 1].right, right);
            return;
        }
        run[count++] = Run{left, right};
    }
    bool empty() const { return count == 0; }
};

// The pixels both have in common.
inline Runs intersect(const Runs &a, const Runs &b)
{
    Runs out;
    int i = 0, j = 0;
    while (i < a.count && j < b.count) {
        out.add(std::max(a.run[i].left, b.run[j].left), std::min(a.run[i].right, b.run[j].right));
        if (a.run[i].right < b.run[j].right)
            ++i;
        else
            ++j;
    }
    return out;
}

// The pixels of a that are not in b, where b lies within a.
inline Runs without(const Runs &a, const Runs &b)
{
    Runs out;
    int j = 0;
    for (int i = 0; i < a.count; ++i) {
        int from = a.run[i].left;
        for (; j < b.count && b.run[j].right <= a.run[i].right; ++j) {
            out.add(from, b.run[j].left - 1);
            from = b.run[j].right + 1;
        }
        out.add(from, a.run[i].right);
    }
    return out;
}

// The inside of a row of a convex region: the pixels whose neighbours
// above and below are in the region too, without the row's two ends.
inline Run innerRun(Run above, Run current, Run below)
{
    return Run{std::max({current.left + 1, above.left, below.left}), std::min({current.right - 1, above.right, below.right})};
}

// Each run without its two end pixels.
inline Runs shrunk(const Runs &a)
{
    Runs out;
    for (int i = 0; i < a.count; ++i)
        out.add(a.run[i].left + 1, a.run[i].right - 1);
    return out;
}

// The x with a·x + b ≥ 0, cut to [lo, hi]. For coordinates within ±2^24
// every product and sum is exact in a double, so the bound from the
// division is put right by testing its neighbours; beyond that the shapes
// lie far off any image and a pixel either way does not matter.
inline Run halfLine(double a, double b, int lo, int hi)
{
    if (a == 0)
        return b >= 0 ? Run{lo, hi} : NoRun;
    const double t = -b / a;
    // Far outside the row the bound needs no exactness.
    if (!(t > lo - 2.0))
        return a > 0 ? Run{lo, hi} : NoRun;
    if (!(t < hi + 2.0))
        return a > 0 ? NoRun : Run{lo, hi};
    // Small enough, the rounded quotient has the ceiling and floor of the
    // exact one (its distance to a whole number is at least 1/|a|).
    if (std::fabs(a) < 0x1p26 && std::fabs(t) < 0x1p20 && std::fabs(b) < 0x1p52) {
        long long whole = static_cast<long long>(t);
        if (a > 0) {
            whole += whole < t;
            return Run{static_cast<int>(std::clamp<long long>(whole, lo, hi + 1LL)), hi};
        }
        whole -= whole > t;
        return Run{lo, static_cast<int>(std::clamp<long long>(whole, lo - 1LL, hi))};
    }
    auto holds = [&](double x) { return a * x + b >= 0; };
    const int step = a > 0 ? -1 : 1; // toward the side that holds
    // t lies well inside int here; whole numbers by conversion, which
    // needs no library call.
    double x = static_cast<double>(static_cast<long long>(t));
    if (a > 0 && x < t)
        x += 1;
    if (a < 0 && x > t)
        x -= 1;
    for (int k = 0; k < 2 && !holds(x); ++k)
        x -= step;
    for (int k = 0; k < 2 && holds(x + step); ++k)
        x += step;
    if (a > 0)
        return Run{static_cast<int>(std::clamp(x, double(lo), hi + 1.0)), hi};
    return Run{lo, static_cast<int>(std::clamp(x, lo - 1.0, double(hi)))};
}

// The ellipse inscribed in the box [left, right) × [top, bottom): pixel
// centres inside the ellipse whose half-axes are half a pixel longer than
// those of the box's extreme pixels, so a 9 × 9 box gives a round 9 × 9 dot.
// Runs are cut to [lo, hi].
//
// In doubled units the centre and the half-axes are whole numbers, and a
// pixel is inside when X²·H² + Y²·W² ≤ W²·H² (X, Y its doubled offsets from
// the centre, W, H the box's width and height). Rows asked for one after
// the other, as a shape is walked, step the half width of the previous row
// a pixel at a time instead of taking a root; exact while the products fit
// in 64 bits, that is for boxes up to 2^15 wide and high.
class Ellipse
{
public:
    Ellipse(int left, int top, int right, int bottom)
        : top_(top)
        , bottom_(bottom)
        , cx2_(left + (right - 1LL))
        , cy2_(top + (bottom - 1LL))
        , width_(right - static_cast<long long>(left))
        , height_(bottom - static_cast<long long>(top))
        , width2_(width_ * width_)
        , height2_(height_ * height_)
        , exact_(width_ <= MaxExact && height_ <= MaxExact)
        , lastY_(top_ - 2) // no row yet
    {
    }

    // Not const: it remembers the row it gave last, to walk on from there.
    Run row(long long y, int lo, int hi)
    {
        if (y < top_ || y >= bottom_)
            return NoRun;
        if (!exact_)
            return rounded(y, lo, hi);
        const long long dy = 2 * y - cy2_;
        if (y != lastY_ + 1)
            lastHalf_ = estimate(dy);
        lastHalf_ = halfWidth(dy, lastHalf_);
        lastY_ = y;
        // cx2_ ± half is even: the row's ends are whole pixels.
        const long long left = (cx2_ - lastHalf_) >> 1, right = (cx2_ + lastHalf_) >> 1;
        return Run{static_cast<int>(std::clamp<long long>(left, lo, hi + 1LL)),
                   static_cast<int>(std::clamp<long long>(right, lo - 1LL, hi))};
    }

    long long top() const { return top_; }
    long long bottom() const { return bottom_ - 1; }
    double centreY() const { return cy2_ / 2.0; }
    // The y on the screen where the ray from the centre in direction
    // (x, y upward) meets the ellipse.
    double yAlong(double x, double y) const;

private:
    static constexpr long long MaxExact = 1 << 15;
    // The largest doubled offset X of a pixel inside the row at doubled
    // offset Y, -1 where a row of half-integer centre holds no pixel.
    long long halfWidth(long long dy, long long half) const
    {
        const long long room = (height2_ - dy * dy) * width2_; // X²·H² may be up to this
        while ((half + 2) * (half + 2) * height2_ <= room)
            half += 2;
        while (half > 0 && half * half * height2_ > room)
            half -= 2;
        return half;
    }
    long long estimate(long long dy) const;
    Run rounded(long long y, int lo, int hi) const;

    long long top_, bottom_;
    long long cx2_, cy2_, width_, height_;
    long long width2_, height2_;
    bool exact_;
    long long lastY_;
    long long lastHalf_ = 0;
};

// The angular sector, counterclockwise on the screen, from the ray through
// the start point to the ray through the end point, around the centre of
// the box; the box's half axes scale both rays alike, so the rays through
// the points are the sector's bounds. Equal rays give the full turn.
class Sector
{
public:
    Sector(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);

    // The sector's pixels among those of run.
    Runs cut(Run run, long long y) const;

    // Rows outside [top, bottom] hold none of the pixels the sector shares
    // with the ellipse inscribed in its box.
    struct Rows
    {
        long long top, bottom;
    };
    Rows rowsWithin(const Ellipse &ellipse) const;

private:
    enum class Kind { Full, Convex, Reflex };
    bool holds(double x, double y) const; // a direction, y upward
    // Twice the centre, so that every quantity is a whole number.
    double cx2_, cy2_;
    double d1x_, d1y_, d2x_, d2y_; // the rays, y upward, in doubled units
    Kind kind_;
};

// A triangle with its edges, counterclockwise or not.
//
// Rows asked for one after the other move each edge's bound by the edge's
// whole step and at most one pixel more, tested exactly: no division a row.
// That holds for corners within ±2^24, where every value is a whole number
// a double carries exactly; beyond, each row is found by itself.
class Triangle
{
public:
    Triangle(int x0, int y0, int x1, int y1, int x2, int y2);

    bool flat() const { return flat_; }
    long long top() const { return top_; }
    long long bottom() const { return bottom_; }
    // Not const: it remembers the row it gave last, to walk on from there.
    Run row(long long y, int lo, int hi);

private:
    // Inside an edge: a·x + b·y + c ≥ 0, the cross product of the edge and
    // the way from its start to the point. Where a ≠ 0 the edge bounds the
    // row on one side at x, the last x inside (a < 0) or the first (a > 0);
    // value is a·x + b·y + c there.
    struct Edge
    {
        double a, b, c;
        double step; // floor(-b / a): how far x moves a row, or a pixel less
        double x = 0, value = 0;

        void startAt(double y);
        void stepDown()
        {
            x += step;
            value += b + a * step;
            // The extra pixel comes and goes with no pattern: no branch for it.
            const double more = a > 0 ? double(value < 0) : double(value + a >= 0);
            x += more;
            value += a * more;
        }
    };
    Edge edges_[3];
    long long top_, bottom_;
    long long lastY_;
    bool flat_;
    bool walks_; // the corners are near enough for the exact steps
};

} // namespace spans
