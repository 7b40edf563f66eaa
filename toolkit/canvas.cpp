/*
 * Draws boxes, curves, lines and text under fixed pixel rules, writing straight into the rows of a
 * 32-bit image where it can and going through QPainter otherwise. The setters record pen, brush
 * and font and mark them dirty; applyPen, applyBrush and metrics hand them to QPainter when a
 * drawing call needs them. Image rows may still be waiting to be cleared, so QPainter's shapes are
 * drawn through painter(), which clears them first. Nothing is drawn while the painter is
 * inactive, and the destructor finishes the image rows before it ends the painter.
 */
#include "toolkit/canvas.h"

#include "toolkit/colors.h"

#include <QPolygon>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Qt measures arcs in sixteenths of a degree, so a full turn is 5760.
constexpr int FullCircle16 = 360 * 16;

// An image in another format is still drawn on, but by QPainter alone.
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
    // Adding half the divisor rounds to the nearest pixel, away from zero for negative sizes too:
    // 8 points give (768 + 36) / 72 = 11.
    return (points * 96 + (points >= 0 ? 36 : -36)) / 72;
}

double radialAngle(double x, double y, double cx, double cy, double rx, double ry)
{
    // Dividing by the radii turns the ellipse into a circle, and the minus sign makes up for y
    // growing downwards. With radii 20 and 10, a point 20 right of and 10 above the centre is at
    // 45 degrees.
    return std::atan2(-(y - cy) / ry, (x - cx) / rx) * 180.0 / M_PI;
}

} // namespace

Canvas::Canvas(QPaintDevice *device, GlyphCache *glyphs, CanvasTricks tricks)
    : glyphs_(glyphs && tricks.keptGlyphs ? glyphs : &ownGlyphs_)
    , tricks_(tricks)
    , penColor_(clBlack)
    , brushColor_(clWhite)
    , backgroundColor_(clWhite)
    , fontColor_(clBlack)
    , font_(DesignFontName)
{
    font_.setPixelSize(pointsToPixels(8));
    // Slight hinting, as Debian's fontconfig gives it, asked for alike on
    // every system: Windows' FreeType then draws the same letters.
    font_.setHintingPreference(QFont::PreferVerticalHinting);
    // Without a device, with a null image or when begin fails, the canvas stays inactive: text can
    // still be measured, and drawing calls return early.
    if (!device)
        return;
    QImage *image = nullptr;
    if (device->devType() == QInternal::Image) {
        image = static_cast<QImage *>(device);
        if (image->isNull())
            return;
        if (!isRaster32(*image))
            image = nullptr;
    }
    if (!painter_.begin(device))
        return;
    // Our own pixel rules work in whole device pixels per pixel; at a
    // fractional screen scale (125 %, 150 % …) QPainter scales everything.
    const qreal ratio = device->devicePixelRatioF();
    pixelRatio_ = std::max(1, qRound(ratio));
    // An image 1000 pixels wide at a screen scale of 1.25 is 800 of our pixels wide.
    pictureSize_ = (QSizeF(device->width(), device->height()) / ratio).toSize();
    // Our own rows need a whole number of device pixels per pixel, so at a scale such as 1.5 the
    // raster target stays empty and QPainter draws everything.
    if (image && ratio == std::round(ratio))
        raster_.emplace(*image, tricks_.vectorPixels, tricks_.deferredClearing);
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

Canvas::~Canvas()
{
    if (raster_)
        raster_->finish();
    if (painter_.isActive())
        painter_.end();
}

void Canvas::trackClearRows(ClearRows *rows)
{
    if (raster_)
        raster_->trackClearRows(rows);
    else if (rows)
        rows->reset(); // nothing of this paint is known
}

void Canvas::setTransform(const QTransform &transform)
{
    // The raster target writes untransformed rows, so a transform on QPainter alone would pull the
    // two ways of drawing apart.
    if (isActive() && !raster_)
        painter_.setTransform(transform);
}

namespace {

bool isWhite(QRgb color)
{
    // The alpha byte is masked out: white of whatever opacity counts as white.
    return (color & 0xFFFFFF) == 0xFFFFFF;
}

// Lines and text on a copier: black.
QRgb inkOf(QRgb color)
{
    // Keeps the alpha and sets red, green and blue to 0.
    return isWhite(color) ? color : (color & 0xFF000000u);
}

// A fill on a copier: a light grey, darker for a darker colour, to spare
// the toner; a grey is taken as it is, chosen already.
QRgb greyOf(QRgb color)
{
    if (isWhite(color) || (qRed(color) == qGreen(color) && qGreen(color) == qBlue(color)))
        return color;
    // Halves the distance to white: pure red has a qGray of 87, so it becomes 255 - 168 / 2 = 171.
    // A converted colour is thus never darker than 128.
    const int grey = 255 - (255 - qGray(color)) / 2;
    return qRgba(grey, grey, grey, qAlpha(color));
}

} // namespace

void Canvas::setPenColor(QRgb color)
{
    // The colour is converted as it is set, so setMonochrome affects the colours set after it, and
    // penColor() returns the converted one.
    penColor_ = monochrome_ ? inkOf(color) : color;
    penDirty_ = true;
}

void Canvas::setPenWidth(int width)
{
    // Qt takes width 0 for a cosmetic pen that ignores the scale, so 1 is the least.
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
    if (monochrome_)
        color = greyOf(color);
    brushColor_ = color;
    brushStyle_ = BrushStyle::Solid;
    // The box behind text takes the brush's colour, already converted for a copier.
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
    // Both brush setters choose this mode anew, so a caller that wants another one has to set it
    // after the brush.
    backgroundMode_ = mode;
}

void Canvas::setFontName(const QString &name)
{
    // An unchanged family leaves the font clean, which spares building the metrics again; the
    // other font setters check in the same way.
    if (font_.family() == name)
        return;
    font_.setFamily(name);
    fontDirty_ = true;
}

void Canvas::setSeparateLetters(bool separate)
{
    const QFont::StyleStrategy strategy = separate ? QFont::PreferNoShaping : QFont::PreferDefault;
    if (font_.styleStrategy() == strategy)
        return;
    font_.setStyleStrategy(strategy);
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
    fontColor_ = monochrome_ ? inkOf(color) : color;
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
    // A flat cap ends each dash at its exact length; a square or round one would reach into the
    // 3-pixel gaps.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // Qt counts dash lengths in pen widths, so the 3 on, 3 off pattern holds in pixels for a pen
    // of width 1.
    if (penStyle_ == PenStyle::Dot)
        pen.setDashPattern({qreal(DotOn), qreal(DotOff)});
    painter_.setPen(pen);
}

void Canvas::applyBrush()
{
    if (!brushDirty_)
        return;
    brushDirty_ = false;
    // A QColor made from a QRgb is opaque: the alpha byte is dropped here.
    if (brushStyle_ == BrushStyle::Solid)
        painter_.setBrush(QColor(brushColor_));
    else
        painter_.setBrush(Qt::NoBrush);
}

void Canvas::setClipRect(const QRect &clip)
{
    if (!isActive())
        return;
    // A clip set during a paint can narrow the outer clip but not reach beyond it.
    const QRect inside = outerClip_ ? clip & *outerClip_ : clip;
    painter_.setClipRect(inside);
    // The raster target counts device pixels: at a ratio of 2, a clip at (10, 5) of 100 × 50
    // becomes one at (20, 10) of 200 × 100.
    if (raster_)
        raster_->setClip(QRect(inside.topLeft() * pixelRatio_, inside.size() * pixelRatio_));
}

void Canvas::setOuterClip(std::optional<QRect> clip)
{
    outerClip_ = clip;
    // Puts the new outer clip into force at once, or lifts clipping when there is none; a clip set
    // before is dropped either way.
    clearClip();
}

void Canvas::clearClip()
{
    if (!isActive())
        return;
    // With an outer clip, clearing goes back to that clip instead of opening the whole device.
    if (outerClip_) {
        const QRect outer = *outerClip_;
        outerClip_.reset();
        setClipRect(outer);
        outerClip_ = outer;
        return;
    }
    painter_.setClipping(false);
    if (raster_)
        raster_->clearClip();
}

QRect Canvas::shapeRect(int left, int top, int right, int bottom) const
{
    // A 1-pixel outline drawn by QPainter covers one pixel more than the rectangle's width. For
    // left 0 and right 10 the width is 9, and the outline covers columns 0 to 9, which keeps the
    // right edge exclusive.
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
    // The box less a 1-pixel outline has to cover the picture: for a picture of 100 × 50,
    // Rectangle(-1, -1, 101, 51) just does.
    if (brushStyle_ == BrushStyle::Solid
        && QRect(left + 1, top + 1, right - left - 2, bottom - top - 2).contains(picture)) {
        if (!raster_) {
            painter().fillRect(picture, QColor(brushColor_));
            return;
        }
        // clearWhole is for the entire picture, so under a clip the box takes the ordinary way
        // below.
        if (raster_->unclipped()) {
            raster_->clearWhole(0xFF000000u | brushColor_);
            return;
        }
    }
    if (penStyle_ == PenStyle::Clear) {
        if (brushStyle_ != BrushStyle::Solid)
            return;
        if (raster_ && pixelRatio_ == 1) {
            const QRect &bounds = raster_->bounds();
            // The rows are cut to the target's bounds, so a huge box costs no more than the
            // picture's height. The sums are done in long long because bottom - 1 or right - 1
            // would overflow an int at INT_MIN.
            const long long last = std::min<long long>(bottom - 1LL, bounds.bottom());
            const int x2 = static_cast<int>(std::max<long long>(right - 1LL, INT_MIN));
            for (long long y = std::max(top, bounds.top()); y <= last; ++y)
                fillSpan(static_cast<int>(y), left, x2, brushColor_);
            return;
        }
        // fillRect uses neither pen nor brush, so it takes the full width; shapeRect's narrower
        // box would leave out the last column and row.
        painter().fillRect(QRect(left, top, right - left, bottom - top), QColor(brushColor_));
        return;
    }
    applyPen();
    applyBrush();
    painter().drawRect(shapeRect(left, top, right, bottom));
}

void Canvas::Squares(const std::vector<QPoint> &centres, QPoint offset, int half)
{
    if (!isActive())
        return;
    // Outlined in its own fill colour a square is one fill, written straight
    // into the picture's rows.
    const bool outlinedInFill = tricks_.ownShapes && penStyle_ == PenStyle::Solid && penWidth_ == 1
                                && brushStyle_ == BrushStyle::Solid && penColor_ == brushColor_;
    if (outlinedInFill && raster_ && pixelRatio_ == 1) {
        for (const QPoint &centre : centres) {
            const QPoint p = centre + offset;
            // These corners are inclusive: half = 1 covers p - 1 to p + 1, 3 pixels. The Rectangle
            // call below adds 1 to reach the same pixels with exclusive edges.
            raster_->fillBox(p.x() - half, p.y() - half, p.x() + half, p.y() + half, brushColor_);
        }
        return;
    }
    for (const QPoint &centre : centres) {
        const QPoint p = centre + offset;
        Rectangle(p.x() - half, p.y() - half, p.x() + half + 1, p.y() + half + 1);
    }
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
    painter().drawEllipse(shapeRect(left, top, right, bottom));
}

void Canvas::arcAngles(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2, int &start,
                       int &span) const
{
    // The centre is that of the pixels covered: left 0 and right 11 cover columns 0 to 10, with
    // the centre at 5 and a radius of 5.
    const double cx = left + (right - left - 1) / 2.0;
    const double cy = top + (bottom - top - 1) / 2.0;
    // The lower bound keeps radialAngle from dividing by zero when the box is a single pixel wide
    // or high.
    const double rx = std::max(0.5, (right - left - 1) / 2.0);
    const double ry = std::max(0.5, (bottom - top - 1) / 2.0);
    start = static_cast<int>(std::lround(radialAngle(x1, y1, cx, cy, rx, ry) * 16));
    const int end = static_cast<int>(std::lround(radialAngle(x2, y2, cx, cy, rx, ry) * 16));
    span = end - start;
    // A positive span runs counterclockwise. From the top (1440) to the right (0) the difference
    // is -1440, which becomes 4320, or 270 degrees. Two equal rays give a full circle, not an
    // empty arc.
    while (span <= 0)
        span += FullCircle16;
    while (span > FullCircle16)
        span -= FullCircle16;
}

void Canvas::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    if (!isActive())
        return;
    if (rasterFits()) {
        // An arc is nothing but outline, so a clear pen leaves nothing to draw; on the QPainter
        // path applyPen sets NoPen to the same effect.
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
    // Triangles have rows of their own; a list of another length goes to QPainter.
    if (rasterFits() && points.size() == 3) {
        rasterTriangle(points.begin()[0], points.begin()[1], points.begin()[2]);
        return;
    }
    applyPen();
    applyBrush();
    const QPolygon polygon(QList<QPoint>(points.begin(), points.end()));
    painter().drawPolygon(polygon, Qt::OddEvenFill);
}

// Points given as a span go to QPainter whatever their number, even three.
void Canvas::Polygon(std::span<const QPoint> points)
{
    if (!isActive() || points.empty())
        return;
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
    // The position moves on even when nothing is drawn, so the next LineTo starts from the right
    // place.
    penPos_ = QPoint(x, y);
    if (!isActive() || penStyle_ == PenStyle::Clear)
        return;
    // Stepping is for 1-pixel lines on an image; wider lines and vector targets go to QPainter.
    if (raster_ && penWidth_ == 1) {
        stepLine(from, penPos_);
        return;
    }
    applyPen();
    painter().drawLine(from, penPos_);
}

// QPainter draws on the pixels as they are: the clearing is done first.
QPainter &Canvas::painter()
{
    if (raster_)
        raster_->clearPendingRows();
    return painter_;
}

const QFontMetrics &Canvas::metrics()
{
    // Also hands the font to QPainter, so it has to run before any drawText; a font setter alone
    // does not reach the painter.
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
    // The cache may be shared with other canvases and hold another font, so the font is named
    // before each use.
    glyphs_->useFont(font_);
    return glyphs_->advance(text);
}

int Canvas::textHeight()
{
    return metrics().height();
}

QRect Canvas::textInk(int x, int y, const QString &text)
{
    metrics();
    glyphs_->useFont(font_);
    GlyphCache &glyphs = *glyphs_;
    QRect ink;
    int pen = 0;
    for (const QChar c : text) {
        const GlyphCache::Glyph &glyph = glyphs.glyph(c);
        // A glyph without ink, such as a space, moves the pen but adds nothing to the box; a text
        // without ink gives an empty rectangle.
        if (glyph.width > 0 && glyph.height > 0)
            ink |= QRect(x + pen + glyph.left, y + glyph.top, glyph.width, glyph.height);
        pen += glyph.advance;
    }
    return ink;
}

void Canvas::TextOut(int x, int y, const QString &text)
{
    if (!isActive())
        return;
    const QFontMetrics &fm = metrics();
    if (raster_ && pixelRatio_ == 1) {
        glyphs_->useFont(font_);
        if (backgroundMode_ == BackgroundMode::Opaque) {
            // The last column is inclusive: x = 10 and an advance of 40 fill columns 10 to 49.
            // Rows outside the picture are skipped.
            const int right = x + glyphs_->advance(text) - 1;
            const int bottom = std::min(y + fm.height(), raster_->size().height());
            for (int row = std::max(y, 0); row < bottom; ++row)
                fillSpan(row, x, right, backgroundColor_);
        }
        // A whole line's coverage blends in long rows, which vectorise.
        const GlyphCache::Line &line = glyphs_->line(text);
        raster_->blendCoverage(x + line.left, y + line.top, line.width, line.height, line.coverage.data(), fontColor_);
        return;
    }
    if (backgroundMode_ == BackgroundMode::Opaque)
        painter().fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), QColor(backgroundColor_));
    painter_.setPen(QColor(fontColor_));
    // Text borrows the painter's pen for its colour, so the pen is marked dirty and the next
    // outlined shape sets its own again.
    penDirty_ = true;
    // drawText expects the baseline, while y is the top of the text, hence the ascent.
    painter().drawText(QPoint(x, y + fm.ascent()), text);
}
