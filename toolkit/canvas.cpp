#include "toolkit/canvas.h"

#include "toolkit/colors.h"

#include <QPolygon>

// On x86 the long pixel loops take AVX2 where the processor has it, chosen
// at run time; elsewhere, or built with ZEDAZUD_PLAIN_PIXELS, the plain loops
// give the same pixels.
#if (defined(__x86_64__) || defined(__i386__)) && !defined(ZEDAZUD_PLAIN_PIXELS)
#define ZEDAZUD_AVX2 1
#include <immintrin.h>
#define ZEDAZUD_AVX2_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define ZEDAZUD_AVX2 0
#define ZEDAZUD_AVX2_CLONES
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

// Long runs are the bulk of a paint's pixels; the wider vector units pay
// off, four stores a step.
ZEDAZUD_AVX2_CLONES void fillPixels(QRgb *first, int count, QRgb pixel)
{
    // Rows need not be 32-byte aligned: the blocks are copied, not assigned.
    using Pixels8 = QRgb __attribute__((vector_size(32)));
    if (count < 8) {
        for (int i = 0; i < count; ++i)
            first[i] = pixel;
        return;
    }
    const Pixels8 eight = {pixel, pixel, pixel, pixel, pixel, pixel, pixel, pixel};
    int i = 0;
    for (; i + 32 <= count; i += 32) {
        std::memcpy(first + i, &eight, sizeof eight);
        std::memcpy(first + i + 8, &eight, sizeof eight);
        std::memcpy(first + i + 16, &eight, sizeof eight);
        std::memcpy(first + i + 24, &eight, sizeof eight);
    }
    for (; i + 8 <= count; i += 8)
        std::memcpy(first + i, &eight, sizeof eight);
    // The rest as the last eight, overlapping what is already written.
    if (i < count)
        std::memcpy(first + count - 8, &eight, sizeof eight);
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
    // Our own pixel rules work in whole device pixels per pixel; at a
    // fractional screen scale (125 %, 150 % …) QPainter scales everything.
    const qreal ratio = device->devicePixelRatioF();
    if (ratio != std::round(ratio))
        image_ = nullptr;
    pixelRatio_ = std::max(1, qRound(ratio));
    pictureSize_ = (QSizeF(device->width(), device->height()) / ratio).toSize();
    if (image_) {
        bits_ = image_->bits();
        bytesPerLine_ = image_->bytesPerLine();
        bounds_ = image_->rect();
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

Canvas::~Canvas()
{
    recordClearRows();
    clearPendingRows();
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
    // A filled box whose outline lies wholly outside the picture (the
    // clearing of a paint) is one fill of the picture; a vector picture then
    // holds no outline that a viewer would draw as a hairline at its edge.
    const QRect picture(QPoint(0, 0), pictureSize_);
    if (brushStyle_ == BrushStyle::Solid
        && QRect(left + 1, top + 1, right - left - 2, bottom - top - 2).contains(picture)) {
        if (!image_) {
            painter().fillRect(picture, QColor(brushColor_));
            return;
        }
        if (bounds_ == image_->rect()) {
            clearLater(0xFF000000u | brushColor_);
            return;
        }
    }
    if (penStyle_ == PenStyle::Clear) {
        if (brushStyle_ != BrushStyle::Solid)
            return;
        if (image_ && pixelRatio_ == 1) {
            const long long last = std::min<long long>(bottom - 1LL, bounds_.bottom());
            const int x2 = static_cast<int>(std::max<long long>(right - 1LL, INT_MIN));
            for (long long y = std::max(top, bounds_.top()); y <= last; ++y)
                fillSpan(static_cast<int>(y), left, x2, brushColor_);
            return;
        }
        painter().fillRect(QRect(left, top, right - left, bottom - top), QColor(brushColor_));
        return;
    }
    applyPen();
    applyBrush();
    painter().drawRect(shapeRect(left, top, right, bottom));
}

void Canvas::Ellipse(int left, int top, int right, int bottom)
{
    if (!isActive())
        return;
    if (coverEllipse_ == QRect(QPoint(left, top), QPoint(right, bottom)))
        clearWillCover(); // the named shape itself
    if (rasterFits()) {
        rasterEllipse(left, top, right, bottom);
        return;
    }
    applyPen();
    applyBrush();
    painter().drawEllipse(shapeRect(left, top, right, bottom));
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
    if (rasterFits()) {
        if (penStyle_ != PenStyle::Clear)
            rasterArc(left, top, right, bottom, x1, y1, x2, y2);
        return;
    }
    int start = 0, span = 0;
    arcAngles(left, top, right, bottom, x1, y1, x2, y2, start, span);
    applyPen();
    painter().drawArc(shapeRect(left, top, right, bottom), start, span);
}

void Canvas::Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    if (!isActive())
        return;
    if (rasterFits()) {
        rasterPie(left, top, right, bottom, x1, y1, x2, y2);
        return;
    }
    int start = 0, span = 0;
    arcAngles(left, top, right, bottom, x1, y1, x2, y2, start, span);
    applyPen();
    applyBrush();
    painter().drawPie(shapeRect(left, top, right, bottom), start, span);
}

void Canvas::Polygon(std::initializer_list<QPoint> points)
{
    if (!isActive())
        return;
    if (coverTriangle_ && points.size() == 3 && std::equal(points.begin(), points.end(), coverTriangle_->begin()))
        clearWillCover(); // the named shape itself
    if (rasterFits() && points.size() == 3) {
        rasterTriangle(points.begin()[0], points.begin()[1], points.begin()[2]);
        return;
    }
    applyPen();
    applyBrush();
    const QPolygon polygon(QList<QPoint>(points.begin(), points.end()));
    painter().drawPolygon(polygon, Qt::OddEvenFill);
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
    painter().drawLine(from, penPos_);
}

void Canvas::plot(int x, int y, QRgb color)
{
    const int ratio = pixelRatio_;
    const int px = x * ratio;
    const int py = y * ratio;
    if (px < bounds_.left() || px > bounds_.right() || py < bounds_.top() || py > bounds_.bottom())
        return;
    for (int dy = 0; dy < ratio; ++dy) {
        clearRowIfPending(py + dy);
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

// A clearing of the whole image is carried out a row at a time, when the
// row is first drawn on, and for the rest when the canvas is done: a large
// image's rows are then still in the cache when the figure is drawn on them,
// and rows the figure covers wholly are written once.
void Canvas::clearLater(QRgb pixel)
{
    pending_.assign(static_cast<std::size_t>(image_->height()), 1);
    pendingLeft_ = image_->height();
    pendingPixel_ = pixel;
    clearedWhole_ = true;
    const ClearRows *last = clearRows_;
    if (last && last->describes(imageSerial(), pixel, pending_.size())) {
        for (std::size_t y = 0; y < pending_.size(); ++y)
            pending_[y] = last->clear[y] ? 2 : 1;
    }
}

// Which image this is: the serial part of its cache key, which stays while
// the same pixels are written to (every access to them counts up the rest).
qint64 Canvas::imageSerial() const
{
    return image_->cacheKey() >> 32;
}

// Rows this paint did not draw on hold the clearing colour; those that did
// so before it as well are unchanged. Without a clearing of the whole image
// nothing is known.
void Canvas::recordClearRows()
{
    if (!clearRows_)
        return;
    if (!clearedWhole_ || !image_) {
        clearRows_->reset();
        return;
    }
    ClearRows &rows = *clearRows_;
    const bool known = rows.describes(imageSerial(), pendingPixel_, pending_.size());
    rows.unchanged.assign(pending_.size(), 0);
    rows.clear.resize(pending_.size());
    for (std::size_t y = 0; y < pending_.size(); ++y) {
        const bool clear = pending_[y] != 0;
        rows.unchanged[y] = known && clear && rows.clear[y];
        rows.clear[y] = clear;
    }
    rows.pixel = pendingPixel_;
    rows.image = imageSerial();
}

void Canvas::takeRowAsIs(int y)
{
    pending_[y] = 0;
    --pendingLeft_;
}

void Canvas::clearRow(int y)
{
    const bool alreadyClear = pending_[y] == 2;
    takeRowAsIs(y);
    if (!alreadyClear)
        fillPixels(row(y), image_->width(), pendingPixel_);
}

void Canvas::clearPendingRows()
{
    for (int y = 0; pendingLeft_ > 0 && y < int(pending_.size()); ++y)
        clearRowIfPending(y);
}

// QPainter draws on the pixels as they are: the clearing is done first.
QPainter &Canvas::painter()
{
    clearPendingRows();
    return painter_;
}

template <class RunOf>
void Canvas::coverRows(long long top, long long bottom, RunOf runOf)
{
    if (!image_ || pixelRatio_ != 1)
        return;
    covered_.clear();
    const long long first = std::max(top, 0LL);
    const long long last = std::min<long long>(bottom, image_->height() - 1LL);
    coveredTop_ = static_cast<int>(std::min<long long>(first, image_->height()));
    for (long long y = first; y <= last; ++y)
        covered_.push_back(runOf(y));
}

void Canvas::willCoverEllipse(int left, int top, int right, int bottom)
{
    clearWillCover();
    if (right <= left || bottom <= top)
        return;
    coverEllipse_ = QRect(QPoint(left, top), QPoint(right, bottom));
    spans::Ellipse ellipse(left, top, right, bottom);
    const int width = image_ ? image_->width() : 0;
    coverRows(top, bottom - 1LL, [&](long long y) { return ellipse.row(y, 0, width - 1); });
}

void Canvas::willCoverTriangle(QPoint p0, QPoint p1, QPoint p2)
{
    clearWillCover();
    coverTriangle_ = std::array<QPoint, 3>{p0, p1, p2};
    spans::Triangle triangle(p0.x(), p0.y(), p1.x(), p1.y(), p2.x(), p2.y());
    const int width = image_ ? image_->width() : 0;
    coverRows(triangle.top(), triangle.bottom(), [&](long long y) { return triangle.row(y, 0, width - 1); });
}

void Canvas::clearWillCover()
{
    covered_.clear();
    coverEllipse_.reset();
    coverTriangle_.reset();
}

// A run inside the clip that may be covered later or lie on a row still to
// be cleared.
void Canvas::fillClipped(int y, int x1, int x2, QRgb color)
{
    if (coveredAt(y, x1, x2)) {
        const spans::Run hidden = covered_[y - coveredTop_];
        if (x1 < hidden.left)
            fillRun(y, x1, hidden.left - 1, color);
        if (x2 > hidden.right)
            fillRun(y, hidden.right + 1, x2, color);
        return;
    }
    fillRun(y, x1, x2, color);
}

// A run already inside the clip.
void Canvas::fillRun(int y, int x1, int x2, QRgb color)
{
    if (pendingLeft_ > 0 && pending_[y]) {
        if (x1 == 0 && x2 == image_->width() - 1)
            takeRowAsIs(y); // the run covers the row: no clearing first
        else
            clearRow(y);
    }
    QRgb *line = row(y);
    const QRgb pixel = 0xFF000000u | color;
    // Most runs of an outline are a pixel or two: no call for those.
    if (x2 - x1 < 8) {
        for (int x = x1; x <= x2; ++x)
            line[x] = pixel;
        return;
    }
    fillPixels(line + x1, x2 - x1 + 1, pixel);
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

void blendRowPlain(QRgb *__restrict target, const uchar *__restrict alpha, int count, QRgb color)
{
    for (int i = 0; i < count; ++i)
        target[i] = blendPixel(color, target[i], alpha[i]);
}

#if ZEDAZUD_AVX2
// The same blend eight pixels at a time, each channel in a 16-bit lane
// (255 · 255 fits), so the products are short multiplies.
__attribute__((target("avx2"))) inline __m256i blendChannels(__m256i source, __m256i dest, __m256i alpha)
{
    const __m256i full = _mm256_set1_epi16(255), half = _mm256_set1_epi16(128);
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(source, alpha),
                                 _mm256_mullo_epi16(dest, _mm256_sub_epi16(full, alpha)));
    t = _mm256_add_epi16(t, _mm256_add_epi16(half, _mm256_srli_epi16(t, 8)));
    return _mm256_srli_epi16(t, 8);
}

__attribute__((target("avx2"))) void blendRowAvx2(QRgb *__restrict target, const uchar *__restrict alpha, int count,
                                                  QRgb color)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i source = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(color)), zero);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    // Bytes are widened per 128-bit half: the low half of each takes
    // pixels 0, 1 and 4, 5, the high half 2, 3 and 6, 7.
    constexpr char z = char(0x80); // a zero byte
    const __m256i spreadLow =
        _mm256_setr_epi8(0, z, 0, z, 0, z, 0, z, 1, z, 1, z, 1, z, 1, z, 4, z, 4, z, 4, z, 4, z, 5, z, 5, z, 5, z, 5, z);
    const __m256i spreadHigh =
        _mm256_setr_epi8(2, z, 2, z, 2, z, 2, z, 3, z, 3, z, 3, z, 3, z, 6, z, 6, z, 6, z, 6, z, 7, z, 7, z, 7, z, 7, z);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        long long eight;
        std::memcpy(&eight, alpha + i, sizeof eight);
        const __m256i alphas = _mm256_set1_epi64x(eight);
        auto *pixels = reinterpret_cast<__m256i *>(target + i);
        const __m256i dest = _mm256_loadu_si256(pixels);
        const __m256i low = blendChannels(source, _mm256_unpacklo_epi8(dest, zero), _mm256_shuffle_epi8(alphas, spreadLow));
        const __m256i high =
            blendChannels(source, _mm256_unpackhi_epi8(dest, zero), _mm256_shuffle_epi8(alphas, spreadHigh));
        _mm256_storeu_si256(pixels, _mm256_or_si256(_mm256_packus_epi16(low, high), opaque));
    }
    blendRowPlain(target + i, alpha + i, count - i, color);
}

#endif

void blendRow(QRgb *target, const uchar *alpha, int count, QRgb color)
{
#if ZEDAZUD_AVX2
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        blendRowAvx2(target, alpha, count, color);
        return;
    }
#endif
    blendRowPlain(target, alpha, count, color);
}

} // namespace

// Each pixel moves toward the colour by its coverage; no coverage leaves it
// exactly as it was and full coverage gives the colour exactly, so every
// pixel of the box goes through the same blend.
void Canvas::blendCoverage(int x, int y, int width, int height, const uchar *coverage, QRgb color)
{
    const int from = std::max(0, bounds_.left() - x);
    const int to = std::min(width, bounds_.left() + bounds_.width() - x);
    const int firstRow = std::max(0, bounds_.top() - y);
    const int lastRow = std::min(height, bounds_.top() + bounds_.height() - y);
    if (from >= to)
        return;
    for (int r = firstRow; r < lastRow; ++r) {
        clearRowIfPending(y + r);
        const uchar *alpha = coverage + static_cast<std::size_t>(r) * width;
        blendRow(row(y + r) + x + from, alpha + from, to - from, color);
    }
}

// Walks the rows of a shape that lie inside the clip, with the rows above
// and below at hand, as an outline needs them.
template <class RowOf, class PaintRow>
void Canvas::forEachRow(long long top, long long bottom, RowOf rowOf, PaintRow paintRow)
{
    const long long firstRow = std::max<long long>(top, bounds_.top());
    const long long lastRow = std::min<long long>(bottom, bounds_.bottom());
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
    const int lo = bounds_.left() - 1, hi = bounds_.right() + 1;
    paintConvex(top, bottom - 1LL, [&](long long y) { return ellipse.row(y, lo, hi); });
}

void Canvas::rasterPie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    if (right <= left || bottom <= top)
        return;
    spans::Ellipse ellipse(left, top, right, bottom);
    const spans::Sector sector(left, top, right, bottom, x1, y1, x2, y2);
    const int lo = bounds_.left() - 1, hi = bounds_.right() + 1;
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
    const int lo = bounds_.left() - 1, hi = bounds_.right() + 1;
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
    const int lo = bounds_.left() - 1, hi = bounds_.right() + 1;
    paintConvex(triangle.top(), triangle.bottom(), [&](long long y) { return triangle.row(y, lo, hi); });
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
        painter().fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), QColor(backgroundColor_));
    painter_.setPen(QColor(fontColor_));
    penDirty_ = true;
    painter().drawText(QPoint(x, y + fm.ascent()), text);
}
