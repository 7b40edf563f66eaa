#include "toolkit/canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// The rows of the shapes the canvas draws itself, on a raster image at
// whole device pixels: every pixel follows from the shape's definition in
// spans.h, so the picture does not depend on QPainter's rules.

// Our own rasterising serves the 1-pixel pens of the raster back buffer;
// vector targets and scaled images go through QPainter.
bool Canvas::rasterFits() const
{
    return raster_ && pixelRatio_ == 1 && penWidth_ == 1 && penStyle_ != PenStyle::Dot && tricks_.ownShapes;
}

void Canvas::plot(int x, int y, QRgb color)
{
    const int ratio = pixelRatio_;
    const int px = x * ratio;
    const int py = y * ratio;
    for (int dy = 0; dy < ratio; ++dy)
        fillSpan(py + dy, px, px + ratio - 1, color);
}

// Steps from `from` up to, but not including, `to`. Pixel i along the major
// axis has the minor coordinate rounded to nearest, so the set of pixels is
// known without walking the part of a long line that lies off the image.
void Canvas::stepLine(QPoint from, QPoint to)
{
    const std::int64_t dx = std::int64_t(to.x()) - from.x();
    const std::int64_t dy = std::int64_t(to.y()) - from.y();
    const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
    if (steps == 0)
        return;
    const int width = raster_->size().width() / pixelRatio_;
    const int height = raster_->size().height() / pixelRatio_;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major0 = alongX ? from.x() : from.y();
    const int majorSign = (alongX ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t majorLimit = alongX ? width : height;
    const std::int64_t minorDelta = alongX ? dy : dx;
    const std::int64_t minor0 = alongX ? from.y() : from.x();
    const std::int64_t minorLimit = alongX ? height : width;

    // Restrict i to the steps whose major coordinate lies on the image.
    std::int64_t first = 0, last = steps - 1;
    if (majorSign > 0) {
        first = std::max<std::int64_t>(first, -major0);
        last = std::min<std::int64_t>(last, majorLimit - 1 - major0);
    } else {
        first = std::max<std::int64_t>(first, major0 - (majorLimit - 1));
        last = std::min<std::int64_t>(last, major0);
    }
    // Minor offset of step i: (2 i |minor| + steps) div (2 steps), carried
    // along as quotient and remainder from the first visible step on.
    __extension__ using Wide = __int128;
    const std::int64_t absMinor = std::llabs(minorDelta);
    const int minorSign = minorDelta < 0 ? -1 : 1;
    const Wide start = Wide(2) * first * absMinor + steps;
    std::int64_t offset = static_cast<std::int64_t>(start / (Wide(2) * steps));
    std::int64_t remainder = static_cast<std::int64_t>(start % (Wide(2) * steps));
    // A solid pen on the image's own pixels: the steps on one row are one run.
    const bool inRuns = pixelRatio_ == 1 && penStyle_ == PenStyle::Solid;
    spans::Run run = spans::NoRun;
    int runY = 0;
    auto flush = [&] {
        if (!run.empty())
            fillSpan(runY, run.left, run.right, penColor_);
        run = spans::NoRun;
    };
    for (std::int64_t i = first; i <= last; ++i) {
        const std::int64_t minor = minor0 + minorSign * offset;
        if (minor >= 0 && minor < minorLimit) {
            const std::int64_t major = major0 + majorSign * i;
            const int x = static_cast<int>(alongX ? major : minor);
            const int y = static_cast<int>(alongX ? minor : major);
            if (inRuns) {
                if (y != runY || x < run.left - 1 || x > run.right + 1)
                    flush();
                runY = y;
                run = run.empty() ? spans::Run{x, x} : spans::Run{std::min(run.left, x), std::max(run.right, x)};
            } else {
                const bool on = penStyle_ != PenStyle::Dot || i % (DotOn + DotOff) < DotOn;
                if (on || backgroundMode_ == BackgroundMode::Opaque)
                    plot(x, y, on ? penColor_ : backgroundColor_);
            }
        }
        remainder += 2 * absMinor;
        if (remainder >= 2 * steps) {
            remainder -= 2 * steps;
            ++offset;
        }
    }
    flush();
}

// The columns a shape's rows are cut to: the clip and one pixel either
// side, so an outline at the clip's edge sees its neighbours outside.
spans::Run Canvas::rowReach() const
{
    const QRect &bounds = raster_->bounds();
    return {bounds.left() - 1, bounds.right() + 1};
}

// Walks the rows of a shape that lie inside the clip, with the rows above
// and below at hand, as an outline needs them.
template <class RowOf, class PaintRow>
void Canvas::forEachRow(long long top, long long bottom, RowOf rowOf, PaintRow paintRow)
{
    const QRect &bounds = raster_->bounds();
    const long long firstRow = std::max<long long>(top, bounds.top());
    const long long lastRow = std::min<long long>(bottom, bounds.bottom());
    if (firstRow > lastRow)
        return;
    auto above = rowOf(firstRow - 1);
    auto current = rowOf(firstRow);
    for (long long y = firstRow; y <= lastRow; ++y) {
        const auto below = rowOf(y + 1);
        paintRow(static_cast<int>(y), above, current, below);
        above = current;
        current = below;
    }
}

// A region given row by row: its pixels with a 4-neighbour outside it take
// the pen, a one-pixel outline that is 8-connected; the rest take the brush.
// This is the general form, with a few runs a row.
template <class RowOf>
void Canvas::paintRegion(long long top, long long bottom, RowOf rowOf)
{
    const bool outline = penStyle_ != PenStyle::Clear;
    const bool fill = brushStyle_ == BrushStyle::Solid;
    forEachRow(top, bottom, rowOf, [&](int y, const spans::Runs &above, const spans::Runs &current, const spans::Runs &below) {
        if (!outline) {
            for (int i = 0; fill && i < current.count; ++i)
                fillSpan(y, current.run[i].left, current.run[i].right, brushColor_);
            return;
        }
        const spans::Runs inner = spans::intersect(spans::intersect(spans::shrunk(current), above), below);
        const spans::Runs edge = spans::without(current, inner);
        for (int i = 0; fill && i < inner.count; ++i)
            fillSpan(y, inner.run[i].left, inner.run[i].right, brushColor_);
        for (int i = 0; i < edge.count; ++i)
            fillSpan(y, edge.run[i].left, edge.run[i].right, penColor_);
    });
}

// The same for a convex region, one run a row: its inside is one run too.
template <class RunOf>
void Canvas::paintConvex(long long top, long long bottom, RunOf runOf)
{
    const bool outline = penStyle_ != PenStyle::Clear;
    const bool fill = brushStyle_ == BrushStyle::Solid;
    forEachRow(top, bottom, runOf, [&](int y, spans::Run above, spans::Run current, spans::Run below) {
        if (!outline) {
            if (fill)
                fillSpan(y, current.left, current.right, brushColor_);
            return;
        }
        const spans::Run inner = spans::innerRun(above, current, below);
        if (inner.empty()) {
            fillSpan(y, current.left, current.right, penColor_);
            return;
        }
        fillSpan(y, current.left, inner.left - 1, penColor_);
        fillSpan(y, inner.right + 1, current.right, penColor_);
        if (fill)
            fillSpan(y, inner.left, inner.right, brushColor_);
    });
}

void Canvas::rasterEllipse(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    spans::Ellipse ellipse(left, top, right, bottom);
    const spans::Run reach = rowReach();
    const int lo = reach.left, hi = reach.right;
    paintConvex(top, bottom - 1LL, [&](long long y) { return ellipse.row(y, lo, hi); });
}

void Canvas::rasterPie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    if (right <= left || bottom <= top)
        return;
    spans::Ellipse ellipse(left, top, right, bottom);
    const spans::Sector sector(left, top, right, bottom, x1, y1, x2, y2);
    const spans::Run reach = rowReach();
    const int lo = reach.left, hi = reach.right;
    const spans::Sector::Rows rows = sector.rowsWithin(ellipse);
    paintRegion(rows.top, rows.bottom, [&](long long y) { return sector.cut(ellipse.row(y, lo, hi), y); });
}

// The ellipse's outline pixels that lie in the sector.
void Canvas::rasterArc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    if (right <= left || bottom <= top)
        return;
    spans::Ellipse ellipse(left, top, right, bottom);
    const spans::Sector sector(left, top, right, bottom, x1, y1, x2, y2);
    const spans::Run reach = rowReach();
    const int lo = reach.left, hi = reach.right;
    auto draw = [&](int y, int from, int to) {
        if (from > to)
            return;
        const spans::Runs drawn = sector.cut(spans::Run{from, to}, y);
        for (int k = 0; k < drawn.count; ++k)
            fillSpan(y, drawn.run[k].left, drawn.run[k].right, penColor_);
    };
    // An ellipse has one run a row; its outline is that run's ends, or all of it.
    const spans::Sector::Rows rows = sector.rowsWithin(ellipse);
    forEachRow(
        rows.top, rows.bottom, [&](long long y) { return ellipse.row(y, lo, hi); },
        [&](int y, spans::Run above, spans::Run current, spans::Run below) {
            const spans::Run inner = spans::innerRun(above, current, below);
            if (inner.empty()) {
                draw(y, current.left, current.right);
                return;
            }
            draw(y, current.left, inner.left - 1);
            draw(y, inner.right + 1, current.right);
        });
}

void Canvas::rasterTriangle(QPoint p0, QPoint p1, QPoint p2)
{
    spans::Triangle triangle(p0.x(), p0.y(), p1.x(), p1.y(), p2.x(), p2.y());
    if (triangle.flat()) {
        // No inside: only the outline, around and back to the start.
        if (penStyle_ != PenStyle::Clear) {
            stepLine(p0, p1);
            stepLine(p1, p2);
            stepLine(p2, p0);
        }
        return;
    }
    const spans::Run reach = rowReach();
    const int lo = reach.left, hi = reach.right;
    paintConvex(triangle.top(), triangle.bottom(), [&](long long y) { return triangle.row(y, lo, hi); });
}

