#include "toolkit/canvas.h"

#include "toolkit/colors.h"

#include <QPolygon>

#include <algorithm>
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

Canvas::Canvas(QPaintDevice *device)
    : penColor_(clBlack)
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

QRect Canvas::shapeRect(int left, int top, int right, int bottom) const
{
    return QRect(left, top, right - left - 1, bottom - top - 1);
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    if (!isActive())
        return;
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
    for (int dy = 0; dy < ratio; ++dy) {
        auto *line = reinterpret_cast<QRgb *>(image_->scanLine(py + dy));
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
    // The rounding product may exceed 64 bits for lines across the whole int range.
    __extension__ using Wide = __int128;
    const std::int64_t absMinor = std::llabs(minorDelta);
    const int minorSign = minorDelta < 0 ? -1 : 1;
    for (std::int64_t i = first; i <= last; ++i) {
        const bool on = penStyle_ != PenStyle::Dot || i % (DotOn + DotOff) < DotOn;
        if (!on && backgroundMode_ == BackgroundMode::Transparent)
            continue;
        const std::int64_t major = major0 + majorSign * i;
        const auto offset = static_cast<std::int64_t>((Wide(2) * i * absMinor + steps) / (Wide(2) * steps));
        const std::int64_t minor = minor0 + minorSign * offset;
        if (minor < 0 || minor >= minorLimit)
            continue;
        const int x = static_cast<int>(alongX ? major : minor);
        const int y = static_cast<int>(alongX ? minor : major);
        plot(x, y, on ? penColor_ : backgroundColor_);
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
    return metrics().horizontalAdvance(text);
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
    if (backgroundMode_ == BackgroundMode::Opaque)
        painter_.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), QColor(backgroundColor_));
    painter_.setPen(QColor(fontColor_));
    penDirty_ = true;
    painter_.drawText(QPoint(x, y + fm.ascent()), text);
}
