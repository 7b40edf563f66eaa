#include "toolkit/canvas.h"

#include "toolkit/colors.h"

#include <QPolygon>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int DotOn = 3;  // a dotted pen paints 3 pixels,
constexpr int DotOff = 3; // then leaves 3 to the background
constexpr int FullCircle16 = 360 * 16;

bool isRaster32(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

// Points to pixels at 96 pixels per inch, rounded like the platform does.
int pointsToPixels(int points)
{
    return (points * 96 + (points >= 0 ? 36 : -36)) / 72;
}

double radialAngle(double x, double y, double cx, double cy, double rx, double ry)
{
    return std::atan2(-(y - cy) / ry, (x - cx) / rx) * 180.0 / M_PI;
}

} // namespace

Canvas::Canvas(QPaintDevice *device, GlyphCache *glyphs)
    : glyphs_(glyphs ? glyphs : &ownGlyphs_)
    , penColor_(clBlack)
    , brushColor_(clWhite)
    , backgroundColor_(clWhite)
    , fontColor_(clBlack)
    , font_(QStringLiteral("Verdana"))
{
    font_.setPixelSize(pointsToPixels(8));
    if (!device)
        return;
    if (device->devType() == QInternal::Image) {
        auto *image = static_cast<QImage *>(device);
        if (image->isNull())
            return;
        if (isRaster32(*image))
            image_ = image;
    }
    if (!painter_.begin(device)) {
        image_ = nullptr;
        return;
    }
    pixelRatio_ = std::max(1, qRound(device->devicePixelRatioF()));
    if (image_) {
        bits_ = image_->bits();
        bytesPerLine_ = image_->bytesPerLine();
        bounds_ = image_->rect();
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

Canvas::~Canvas()
{
    if (painter_.isActive())
        painter_.end();
}

void Canvas::setPenColor(QRgb color)
{
    penColor_ = color;
    penDirty_ = true;
}

void Canvas::setPenWidth(int width)
{
    penWidth_ = std::max(1, width);
    penDirty_ = true;
}

void Canvas::setPenStyle(PenStyle style)
{
    penStyle_ = style;
    penDirty_ = true;
}

void Canvas::setBrushColor(QRgb color)
{
    brushColor_ = color;
    brushStyle_ = BrushStyle::Solid;
    backgroundColor_ = color;
    backgroundMode_ = BackgroundMode::Opaque;
    brushDirty_ = true;
}

void Canvas::setBrushStyle(BrushStyle style)
{
    brushStyle_ = style;
    backgroundColor_ = brushColor_;
    backgroundMode_ = style == BrushStyle::Solid ? BackgroundMode::Opaque : BackgroundMode::Transparent;
    brushDirty_ = true;
}

void Canvas::setBackgroundMode(BackgroundMode mode)
{
    backgroundMode_ = mode;
}

void Canvas::setFontName(const QString &name)
{
    if (font_.family() == name)
        return;
    font_.setFamily(name);
    fontDirty_ = true;
}

void Canvas::setFontSize(int points)
{
    const int pixels = std::max(1, pointsToPixels(points));
    if (font_.pixelSize() == pixels)
        return;
    font_.setPixelSize(pixels);
    fontDirty_ = true;
}

void Canvas::setFontColor(QRgb color)
{
    fontColor_ = color;
}

void Canvas::setFontStyle(FontStyle style)
{
    if (font_.bold() == style.bold && font_.italic() == style.italic && font_.underline() == style.underline
        && font_.strikeOut() == style.strikeOut)
        return;
    font_.setBold(style.bold);
    font_.setItalic(style.italic);
    font_.setUnderline(style.underline);
    font_.setStrikeOut(style.strikeOut);
    fontDirty_ = true;
}

void Canvas::applyPen()
{
    if (!penDirty_)
        return;
    penDirty_ = false;
    if (penStyle_ == PenStyle::Clear) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QPen pen{QColor(penColor_)};
    pen.setWidth(penWidth_);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (penStyle_ == PenStyle::Dot)
        pen.setDashPattern({qreal(DotOn), qreal(DotOff)});
    painter_.setPen(pen);
}

void Canvas::applyBrush()
{
    if (!brushDirty_)
        return;
    brushDirty_ = false;
    if (brushStyle_ == BrushStyle::Solid)
        painter_.setBrush(QColor(brushColor_));
    else
        painter_.setBrush(Qt::NoBrush);
}

void Canvas::setClipRect(const QRect &clip)
{
    if (!isActive())
        return;
    painter_.setClipRect(clip);
    if (image_)
        bounds_ = image_->rect() & QRect(clip.topLeft() * pixelRatio_, clip.size() * pixelRatio_);
}

void Canvas::clearClip()
{
    if (!isActive())
        return;
    painter_.setClipping(false);
    if (image_)
        bounds_ = image_->rect();
}

QRect Canvas::shapeRect(int left, int top, int right, int bottom) const
{
    return QRect(left, top, right - left - 1, bottom - top - 1);
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    if (!isActive())
        return;
    // A filled box whose outline lies wholly outside the image (the clearing
    // of a paint) is one fill of the image.
    if (image_ && brushStyle_ == BrushStyle::Solid && bounds_ == image_->rect()
        && QRect(left + 1, top + 1, right - left - 2, bottom - top - 2).contains(QRect(QPoint(0, 0), image_->deviceIndependentSize().toSize()))) {
        image_->fill(0xFF000000u | brushColor_);
        return;
    }
    if (penStyle_ == PenStyle::Clear) {
        if (brushStyle_ == BrushStyle::Solid)
            painter_.fillRect(QRect(left, top, right - left, bottom - top), QColor(brushColor_));
        return;
    }
    applyPen();
    applyBrush();
    painter_.drawRect(shapeRect(left, top, right, bottom));
}

void Canvas::Ellipse(int left, int top, int right, int bottom)
{
    if (!isActive())
        return;
    if (rasterFits()) {
        rasterEllipse(left, top, right, bottom);
        return;
    }
    applyPen();
    applyBrush();
    painter_.drawEllipse(shapeRect(left, top, right, bottom));
}

void Canvas::arcAngles(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2, int &start,
                       int &span) const
{
    const double cx = left + (right - left - 1) / 2.0;
    const double cy = top + (bottom - top - 1) / 2.0;
    const double rx = std::max(0.5, (right - left - 1) / 2.0);
    const double ry = std::max(0.5, (bottom - top - 1) / 2.0);
    start = static_cast<int>(std::lround(radialAngle(x1, y1, cx, cy, rx, ry) * 16));
    const int end = static_cast<int>(std::lround(radialAngle(x2, y2, cx, cy, rx, ry) * 16));
    span = end - start;
    while (span <= 0)
        span += FullCircle16;
    while (span > FullCircle16)
        span -= FullCircle16;
}

// Our own rasterising serves the 1-pixel pens of the raster back buffer;
// vector targets and scaled images go through QPainter.
bool Canvas::rasterFits() const
{
    return image_ && pixelRatio_ == 1 && penWidth_ == 1 && penStyle_ != PenStyle::Dot;
}

void Canvas::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    if (!isActive())
        return;
    int start = 0, span = 0;
    arcAngles(left, top, right, bottom, x1, y1, x2, y2, start, span);
    applyPen();
    painter_.drawArc(shapeRect(left, top, right, bottom), start, span);
}

void Canvas::Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    if (!isActive())
        return;
    int start = 0, span = 0;
    arcAngles(left, top, right, bottom, x1, y1, x2, y2, start, span);
    applyPen();
    applyBrush();
    painter_.drawPie(shapeRect(left, top, right, bottom), start, span);
}

void Canvas::Polygon(std::initializer_list<QPoint> points)
{
    if (!isActive())
        return;
    applyPen();
    applyBrush();
    const QPolygon polygon(QList<QPoint>(points.begin(), points.end()));
    painter_.drawPolygon(polygon, Qt::OddEvenFill);
}

void Canvas::MoveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

void Canvas::LineTo(int x, int y)
{
    const QPoint from = penPos_;
    penPos_ = QPoint(x, y);
    if (!isActive() || penStyle_ == PenStyle::Clear)
        return;
    if (image_ && penWidth_ == 1) {
        stepLine(from, penPos_);
        return;
    }
    applyPen();
    painter_.drawLine(from, penPos_);
}

void Canvas::plot(int x, int y, QRgb color)
{
    const int ratio = pixelRatio_;
    const int px = x * ratio;
    const int py = y * ratio;
    if (!bounds_.contains(px, py))
        return;
    for (int dy = 0; dy < ratio; ++dy) {
        QRgb *line = row(py + dy);
        for (int dx = 0; dx < ratio; ++dx)
            line[px + dx] = 0xFF000000u | color;
    }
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
    const int width = image_->width() / pixelRatio_;
    const int height = image_->height() / pixelRatio_;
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
    for (std::int64_t i = first; i <= last; ++i) {
        const bool on = penStyle_ != PenStyle::Dot || i % (DotOn + DotOff) < DotOn;
        const std::int64_t minor = minor0 + minorSign * offset;
        if ((on || backgroundMode_ == BackgroundMode::Opaque) && minor >= 0 && minor < minorLimit) {
            const std::int64_t major = major0 + majorSign * i;
            const int x = static_cast<int>(alongX ? major : minor);
            const int y = static_cast<int>(alongX ? minor : major);
            plot(x, y, on ? penColor_ : backgroundColor_);
        }
        remainder += 2 * absMinor;
        if (remainder >= 2 * steps) {
            remainder -= 2 * steps;
            ++offset;
        }
    }
}

// Spans are the bulk of a paint's pixels; the wider vector units pay off.
__attribute__((target_clones("avx2", "default"))) void Canvas::fillSpan(int y, int x1, int x2, QRgb color)
{
    if (y < bounds_.top() || y >= bounds_.top() + bounds_.height())
        return;
    x1 = std::max(x1, bounds_.left());
    x2 = std::min(x2, bounds_.left() + bounds_.width() - 1);
    if (x1 > x2)
        return;
    std::fill(row(y) + x1, row(y) + x2 + 1, 0xFF000000u | color);
}

// Lays glyph coverage over the image in the font colour, as the raster
// engine would: each pixel moves toward the colour by its coverage.
namespace {

// dest moved toward source by a / 255, red and blue in one word, green in another.
inline QRgb blendPixel(QRgb source, QRgb dest, unsigned a)
{
    const unsigned ia = 255 - a;
    unsigned rb = (source & 0xFF00FFu) * a + (dest & 0xFF00FFu) * ia;
    unsigned g = (source & 0x00FF00u) * a + (dest & 0x00FF00u) * ia;
    rb = (rb + 0x800080u + ((rb >> 8) & 0xFF00FFu)) >> 8;
    g = (g + 0x008000u + ((g >> 8) & 0x00FF00u)) >> 8;
    return 0xFF000000u | (rb & 0xFF00FFu) | (g & 0x00FF00u);
}

} // namespace

// Each pixel moves toward the colour by its coverage; no coverage leaves it
// exactly as it was and full coverage gives the colour exactly, so every
// pixel of the box goes through the same blend.
__attribute__((target_clones("avx2", "default"))) void Canvas::blendCoverage(int x, int y, int width, int height,
                                                                             const uchar *coverage, QRgb color)
{
    const int from = std::max(0, bounds_.left() - x);
    const int to = std::min(width, bounds_.left() + bounds_.width() - x);
    const int firstRow = std::max(0, bounds_.top() - y);
    const int lastRow = std::min(height, bounds_.top() + bounds_.height() - y);
    for (int r = firstRow; r < lastRow; ++r) {
        QRgb *__restrict target = row(y + r) + x;
        const uchar *__restrict alpha = coverage + static_cast<std::size_t>(r) * width;
        for (int i = from; i < to; ++i)
            target[i] = blendPixel(color, target[i], alpha[i]);
    }
}

// The ellipse inscribed in the box covers the pixels whose centres lie in
// the ellipse with half-axes half a pixel longer than those of the box's
// extreme pixels, so a 9 × 9 box gives a round 9 × 9 dot. The outline is the
// part of that region with a 4-neighbour outside it: one pixel thick and
// 8-connected. Only the rows inside the clip (and one beyond) are computed.
void Canvas::rasterEllipse(int left, int top, int right, int bottom)
{
    const long long width = static_cast<long long>(right) - left;
    const long long height = static_cast<long long>(bottom) - top;
    if (width <= 0 || height <= 0)
        return;
    const int firstRow = static_cast<int>(std::max<long long>(top, bounds_.top()));
    const int lastRow =
        static_cast<int>(std::min<long long>(bottom - 1LL, bounds_.top() + static_cast<long long>(bounds_.height()) - 1));
    if (firstRow > lastRow)
        return;

    const double cx = left + (width - 1) / 2.0;
    const double cy = top + (height - 1) / 2.0;
    const double rx = width / 2.0;
    const double ry = height / 2.0;
    // spans_[i] is the row firstRow - 1 + i; an empty row has right < left.
    spans_.resize(lastRow - firstRow + 3);
    for (int i = 0; i < int(spans_.size()); ++i) {
        const long long y = firstRow - 1LL + i;
        Span &span = spans_[i];
        span = Span{};
        if (y < top || y >= bottom)
            continue;
        const double dy = (y - cy) / ry;
        const double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        span.left = static_cast<int>(std::max(std::ceil(cx - half), -1.0));
        span.right = static_cast<int>(std::min(std::floor(cx + half), double(image_->width())));
    }

    const bool outline = penStyle_ != PenStyle::Clear;
    const bool fill = brushStyle_ == BrushStyle::Solid;
    for (int y = firstRow; y <= lastRow; ++y) {
        const Span &above = spans_[y - firstRow];
        const Span &span = spans_[y - firstRow + 1];
        const Span &below = spans_[y - firstRow + 2];
        if (span.right < span.left)
            continue;
        if (!outline) {
            if (fill)
                fillSpan(y, span.left, span.right, brushColor_);
            continue;
        }
        // The inner run: pixels whose neighbours above and below are inside too.
        const int innerLeft = std::max({span.left + 1, above.left, below.left});
        const int innerRight = std::min({span.right - 1, above.right, below.right});
        if (innerLeft > innerRight) {
            fillSpan(y, span.left, span.right, penColor_);
            continue;
        }
        fillSpan(y, span.left, innerLeft - 1, penColor_);
        fillSpan(y, innerRight + 1, span.right, penColor_);
        if (fill)
            fillSpan(y, innerLeft, innerRight, brushColor_);
    }
}

const QFontMetrics &Canvas::metrics()
{
    if (fontDirty_ || !metrics_) {
        metrics_.emplace(font_);
        painter_.setFont(font_);
        fontDirty_ = false;
    }
    return *metrics_;
}

int Canvas::textWidth(const QString &text)
{
    metrics();
    glyphs_->useFont(font_);
    return glyphs_->advance(text);
}

int Canvas::textHeight()
{
    return metrics().height();
}

void Canvas::TextOut(int x, int y, const QString &text)
{
    if (!isActive())
        return;
    const QFontMetrics &fm = metrics();
    if (image_ && pixelRatio_ == 1) {
        glyphs_->useFont(font_);
        if (backgroundMode_ == BackgroundMode::Opaque) {
            const int right = x + glyphs_->advance(text) - 1;
            const int bottom = std::min(y + fm.height(), image_->height());
            for (int row = std::max(y, 0); row < bottom; ++row)
                fillSpan(row, x, right, backgroundColor_);
        }
        // A whole line's coverage blends in long rows, which vectorise.
        const GlyphCache::Line &line = glyphs_->line(text);
        blendCoverage(x + line.left, y + line.top, line.width, line.height, line.coverage.data(), fontColor_);
        return;
    }
    if (backgroundMode_ == BackgroundMode::Opaque)
        painter_.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), QColor(backgroundColor_));
    painter_.setPen(QColor(fontColor_));
    penDirty_ = true;
    painter_.drawText(QPoint(x, y + fm.ascent()), text);
}
