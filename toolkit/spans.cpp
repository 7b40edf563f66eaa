#include "toolkit/spans.h"

#include <cmath>

namespace spans {

// A first guess from the root, near enough for a few exact steps to settle.
long long Ellipse::estimate(long long dy) const
{
    const double t = double(dy) / double(height_);
    long long half = static_cast<long long>(double(width_) * std::sqrt(std::max(0.0, 1.0 - t * t)));
    if ((half - cx2_) % 2 != 0) // X has the parity of the doubled centre
        --half;
    return half;
}

// Boxes too large for the exact test: the root in doubles, a pixel either
// way far out where such a box meets the image.
Run Ellipse::rounded(long long y, int lo, int hi) const
{
    const double cx = cx2_ / 2.0, rx = width_ / 2.0;
    const double dy = (2.0 * double(y) - double(cy2_)) / double(height_);
    const double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    // Cut in floating point first: the ends may lie far outside int.
    const double left = std::clamp(cx - half, double(lo) - 1.0, double(hi) + 1.0);
    const double right = std::clamp(cx + half, double(lo) - 1.0, double(hi) + 1.0);
    int l = static_cast<int>(left); // toward zero, then up to the ceiling
    l += l < left;
    int r = static_cast<int>(right);
    r -= r > right;
    return Run{std::max(l, lo), std::min(r, hi)};
}

double Ellipse::yAlong(double x, double y) const
{
    const double scale = std::hypot(x / (width_ / 2.0), y / (height_ / 2.0));
    const double cy = centreY();
    return scale > 0 ? cy - y / scale : cy;
}

Sector::Sector(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
    : cx2_(double(left) + right - 1)
    , cy2_(double(top) + bottom - 1)
    , d1x_(2.0 * x1 - cx2_)
    , d1y_(cy2_ - 2.0 * y1)
    , d2x_(2.0 * x2 - cx2_)
    , d2y_(cy2_ - 2.0 * y2)
{
    // A point at the centre points along the x axis, as its angle is 0.
    if (d1x_ == 0 && d1y_ == 0)
        d1x_ = 1;
    if (d2x_ == 0 && d2y_ == 0)
        d2x_ = 1;
    const double cross = d1x_ * d2y_ - d1y_ * d2x_;
    const double dot = d1x_ * d2x_ + d1y_ * d2y_;
    if (cross > 0)
        kind_ = Kind::Convex;
    else if (cross < 0)
        kind_ = Kind::Reflex;
    else
        kind_ = dot > 0 ? Kind::Full : Kind::Convex; // a half turn is the half plane
}

bool Sector::holds(double x, double y) const
{
    const bool first = d1x_ * y - d1y_ * x >= 0;  // counterclockwise of the first ray
    const bool second = x * d2y_ - y * d2x_ >= 0; // clockwise of the second
    switch (kind_) {
    case Kind::Full:
        return true;
    case Kind::Convex:
        return first && second;
    case Kind::Reflex:
        break;
    }
    return first || second;
}

// The shared part reaches furthest up and down at the centre, at the ends
// of the two rays, or at the ellipse's top and bottom where the sector
// holds them; a row of margin takes the rounding.
Sector::Rows Sector::rowsWithin(const Ellipse &ellipse) const
{
    const double centre = ellipse.centreY();
    const double end1 = ellipse.yAlong(d1x_, d1y_), end2 = ellipse.yAlong(d2x_, d2y_);
    const double high = std::min({centre, end1, end2});
    const double low = std::max({centre, end1, end2});
    Rows rows{ellipse.top(), ellipse.bottom()};
    if (!holds(0, 1))
        rows.top = std::max(rows.top, static_cast<long long>(std::floor(high)) - 1);
    if (!holds(0, -1))
        rows.bottom = std::min(rows.bottom, static_cast<long long>(std::ceil(low)) + 1);
    return rows;
}

Runs Sector::cut(Run run, long long y) const
{
    Runs out;
    if (run.empty())
        return out;
    if (kind_ == Kind::Full) {
        out.add(run.left, run.right);
        return out;
    }
    // Counterclockwise of the first ray, and clockwise of the second, by at
    // most a half turn: two half planes, each a half line of the row.
    const double py = cy2_ - 2.0 * double(y);
    // A convex sector holds the whole run when it holds both its ends.
    if (kind_ == Kind::Convex && holds(2.0 * run.left - cx2_, py) && holds(2.0 * run.right - cx2_, py)) {
        out.add(run.left, run.right);
        return out;
    }
    const Run first = halfLine(-2 * d1y_, d1x_ * py + d1y_ * cx2_, run.left, run.right);
    const Run second = halfLine(2 * d2y_, -(d2y_ * cx2_ + d2x_ * py), run.left, run.right);
    if (kind_ == Kind::Convex) {
        out.add(std::max(first.left, second.left), std::min(first.right, second.right));
        return out;
    }
    const bool firstLeft = first.empty() || (!second.empty() && second.left < first.left);
    const Run &a = firstLeft ? second : first;
    const Run &b = firstLeft ? first : second;
    out.add(a.left, a.right);
    out.add(b.left, b.right);
    return out;
}

Triangle::Triangle(int x0, int y0, int x1, int y1, int x2, int y2)
    : top_(std::min({y0, y1, y2}))
    , bottom_(std::max({y0, y1, y2}))
    , lastY_(top_ - 2) // no row yet
{
    double x[3] = {double(x0), double(x1), double(x2)};
    double y[3] = {double(y0), double(y1), double(y2)};
    const double area2 = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    flat_ = area2 == 0;
    if (area2 < 0) { // counterclockwise on the screen, so the inside is ≥ 0
        std::swap(x[1], x[2]);
        std::swap(y[1], y[2]);
    }
    walks_ = true;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const double ex = x[j] - x[i], ey = y[j] - y[i];
        edges_[i] = Edge{-ey, ex, ey * x[i] - ex * y[i], ey != 0 ? std::floor(ex / ey) : 0};
        walks_ = walks_ && std::fabs(x[i]) <= 0x1p24 && std::fabs(y[i]) <= 0x1p24;
    }
}

// The bound found afresh: the quotient, then put right by exact tests.
void Triangle::Edge::startAt(double y)
{
    const double rest = b * y + c;
    x = std::ceil(-rest / a);
    if (a < 0)
        x = std::floor(-rest / a);
    value = a * x + rest;
    const double inward = a > 0 ? 1 : -1; // toward the inside
    while (value < 0) {
        x += inward;
        value = a * x + rest;
    }
    while (a * (x - inward) + rest >= 0) {
        x -= inward;
        value = a * x + rest;
    }
}

Run Triangle::row(long long y, int lo, int hi)
{
    if (flat_ || y < top_ || y > bottom_)
        return NoRun;
    Run inside{lo, hi};
    if (!walks_) {
        for (const Edge &edge : edges_) {
            const Run half = halfLine(edge.a, edge.b * double(y) + edge.c, lo, hi);
            inside.left = std::max(inside.left, half.left);
            inside.right = std::min(inside.right, half.right);
        }
        return inside;
    }
    const bool next = y == lastY_ + 1;
    lastY_ = y;
    bool none = false;
    for (Edge &edge : edges_) {
        if (edge.a == 0) { // along the row: all of it or none
            none = none || edge.b * double(y) + edge.c < 0;
            continue;
        }
        if (next)
            edge.stepDown();
        else
            edge.startAt(double(y));
        if (edge.a > 0)
            inside.left = std::max(inside.left, static_cast<int>(std::clamp(edge.x, double(lo), hi + 1.0)));
        else
            inside.right = std::min(inside.right, static_cast<int>(std::clamp(edge.x, lo - 1.0, double(hi))));
    }
    return none ? NoRun : inside;
}

} // namespace spans
