// Ellipses, pies, arcs and triangles, each drawn alone on a small image and
// compared pixel by pixel with the shape's definition: a pixel belongs to a
// shape when its centre lies in it, edges included; of a filled shape those
// with a 4-neighbour outside take the pen and the rest the brush; an arc is
// the ellipse's outline within its sector. Every shape is drawn once more
// without the speed tricks (plain pixel loops, clearing at once), which must
// give the same pixels.
#include "fuzzbytes.h"
#include "fuzzwindow.h"
#include "toolkit/canvas.h"

#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Width = 160, Height = 100;
constexpr QRgb Background = qRgb(192, 192, 192), Pen = qRgb(0, 0, 0), Brush = qRgb(255, 0, 0);

struct Bytes : FuzzBytes
{
    // Around the image and a little beyond each side.
    int x() { return byte() - 48; }
    int y() { return byte() - 78; }
};

enum class Kind { Ellipse, Pie, Arc, Triangle };

struct Shape
{
    Kind kind;
    int left, top, right, bottom; // the box; a triangle's first two corners
    int x1, y1, x2, y2;           // the sector's points; the third corner
    bool pen, brush;
    QRect clip; // empty: none

    // Whole numbers only: every product here fits in 64 bits.
    bool inEllipse(long long x, long long y) const
    {
        const long long w = right - left, h = bottom - top;
        if (w <= 0 || h <= 0)
            return false;
        const long long dx = 2 * x - (left + right - 1LL), dy = 2 * y - (top + bottom - 1LL);
        return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
    }
    // Counterclockwise on the screen from the ray through (x1, y1) to the
    // ray through (x2, y2); in doubled units, y upward. A point at the centre
    // points along the x axis; equal rays give the full turn.
    bool inSector(long long x, long long y) const
    {
        const long long cx = left + right - 1LL, cy = top + bottom - 1LL;
        long long ax = 2LL * x1 - cx, ay = cy - 2LL * y1, bx = 2LL * x2 - cx, by = cy - 2LL * y2;
        if (ax == 0 && ay == 0)
            ax = 1;
        if (bx == 0 && by == 0)
            bx = 1;
        const long long px = 2 * x - cx, py = cy - 2 * y;
        const bool afterFirst = ax * py - ay * px >= 0, beforeSecond = px * by - py * bx >= 0;
        const long long turn = ax * by - ay * bx;
        if (turn == 0 && ax * bx + ay * by > 0)
            return true;
        return turn >= 0 ? afterFirst && beforeSecond : afterFirst || beforeSecond;
    }
    long long corner(long long ux, long long uy, long long vx, long long vy, long long x, long long y) const
    {
        return (vx - ux) * (y - uy) - (vy - uy) * (x - ux);
    }
    bool flat() const { return corner(left, top, right, bottom, x1, y1) == 0; }
    bool inTriangle(long long x, long long y) const
    {
        const long long a = corner(left, top, right, bottom, x, y);
        const long long b = corner(right, bottom, x1, y1, x, y);
        const long long c = corner(x1, y1, left, top, x, y);
        return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
    }
    bool inRegion(long long x, long long y) const
    {
        switch (kind) {
        case Kind::Ellipse:
        case Kind::Arc:
            return inEllipse(x, y);
        case Kind::Pie:
            return inEllipse(x, y) && inSector(x, y);
        case Kind::Triangle:
            return inTriangle(x, y);
        }
        return false;
    }
    bool onEdge(int x, int y) const
    {
        return !inRegion(x - 1, y) || !inRegion(x + 1, y) || !inRegion(x, y - 1) || !inRegion(x, y + 1);
    }

    QRgb expected(int x, int y) const
    {
        if (!clip.isEmpty() && !clip.contains(x, y))
            return Background;
        if (!inRegion(x, y))
            return Background;
        if (kind == Kind::Arc)
            return pen && onEdge(x, y) && inSector(x, y) ? Pen : Background;
        if (pen && onEdge(x, y))
            return Pen;
        return brush ? Brush : Background;
    }

    void draw(QImage &image, CanvasTricks tricks) const
    {
        Canvas canvas(&image, nullptr, tricks);
        canvas.setBrushColor(Background);
        canvas.Rectangle(-1, -1, Width + 1, Height + 1);
        if (!clip.isEmpty())
            canvas.setClipRect(clip);
        canvas.setPenColor(Pen);
        canvas.setPenStyle(pen ? PenStyle::Solid : PenStyle::Clear);
        canvas.setBrushColor(Brush);
        canvas.setBrushStyle(brush ? BrushStyle::Solid : BrushStyle::Clear);
        switch (kind) {
        case Kind::Ellipse:
            canvas.Ellipse(left, top, right, bottom);
            break;
        case Kind::Pie:
            canvas.Pie(left, top, right, bottom, x1, y1, x2, y2);
            break;
        case Kind::Arc:
            canvas.Arc(left, top, right, bottom, x1, y1, x2, y2);
            break;
        case Kind::Triangle:
            canvas.Polygon({QPoint(left, top), QPoint(right, bottom), QPoint(x1, y1)});
            break;
        }
    }
};

Shape shapeFrom(Bytes &in)
{
    const int style = in.byte();
    Shape s{};
    s.kind = static_cast<Kind>(style % 4);
    s.pen = (style >> 2) % 4 != 0; // mostly with an outline
    s.brush = (style >> 4) % 2 == 0;
    s.left = in.x();
    s.top = in.y();
    s.right = in.x();
    s.bottom = in.y();
    if (s.kind != Kind::Triangle && style >> 5 == 7) { // now and then far larger than the image
        s.left = s.left * 40 - 2000;
        s.right = s.right * 40 + 2000;
        s.top = s.top * 30 - 1500;
        s.bottom = s.bottom * 30 + 1500;
    }
    s.x1 = in.x();
    s.y1 = in.y();
    s.x2 = in.x();
    s.y2 = in.y();
    if (style >> 5 == 6)
        s.clip = QRect(QPoint(in.byte() % Width, in.byte() % Height), QPoint(in.byte() % Width, in.byte() % Height));
    return s;
}

[[noreturn]] void fail(const Shape &s, int x, int y, QRgb drawn, QRgb wanted, const char *what)
{
    std::fprintf(stderr,
                 "%s: kind %d box %d %d %d %d points %d %d %d %d pen %d brush %d clip %d %d %d %d: "
                 "pixel %d,%d is %06x, not %06x\n",
                 what, int(s.kind), s.left, s.top, s.right, s.bottom, s.x1, s.y1, s.x2, s.y2, s.pen, s.brush,
                 s.clip.left(), s.clip.top(), s.clip.right(), s.clip.bottom(), x, y, drawn & 0xFFFFFFu,
                 wanted & 0xFFFFFFu);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication(); // fonts and the paint engine want it
    Bytes in{{data, size}};
    QImage tricked(Width, Height, QImage::Format_RGB32), plain(Width, Height, QImage::Format_RGB32);
    while (in.more()) {
        const Shape shape = shapeFrom(in);
        tricked.fill(Qt::blue); // what an earlier paint left
        plain.fill(Qt::green);
        shape.draw(tricked, {});
        shape.draw(plain, {.deferredClearing = false, .vectorPixels = false});
        const bool defined = !(shape.kind == Kind::Triangle && shape.flat()); // a flat one is its outline's lines
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const QRgb drawn = tricked.pixel(x, y) & 0xFFFFFFu;
                if ((plain.pixel(x, y) & 0xFFFFFFu) != drawn)
                    fail(shape, x, y, drawn, plain.pixel(x, y), "plain differs");
                if (defined && drawn != (shape.expected(x, y) & 0xFFFFFFu))
                    fail(shape, x, y, drawn, shape.expected(x, y), "definition differs");
            }
        }
    }
    return 0;
}
