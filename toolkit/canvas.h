#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRgb>
#include <QString>

#include "toolkit/glyphcache.h"
#include "toolkit/spans.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

enum class PenStyle { Solid, Dot, Clear };
enum class BrushStyle { Solid, Clear };
enum class BackgroundMode { Opaque, Transparent };

struct FontStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// What the last paint of an image left holding nothing but its clearing
// colour, row by device row, for the next paint of the same image: such a
// row need not be cleared again, and a row that stays clear has not changed.
// A canvas keeps it only while it clears the whole image and draws every
// row itself; anything else that draws on the image must reset it.
struct ClearRows
{
    std::vector<unsigned char> clear;     // after the last paint
    std::vector<unsigned char> unchanged; // clear before and after it
    QRgb pixel = 0;
    qint64 image = 0; // which image it was recorded for

    void reset() { *this = ClearRows(); }
    // Whether the record is of this image, cleared to this colour.
    bool describes(qint64 serial, QRgb clearing, std::size_t rows) const
    {
        return image == serial && pixel == clearing && clear.size() == rows;
    }
};

// Drawing with the rules the lesson relies on, over QPainter:
// - boxes (left, top, right, bottom) have exclusive right and bottom edges;
// - pies and arcs run counterclockwise on the screen from the ray through
//   their start point to the ray through their end point;
// - a line from MoveTo to LineTo leaves its end point unpainted;
// - shapes are filled while the brush is solid; a clear pen draws no outline;
// - text stands on an opaque box of the background colour while the
//   background mode is opaque. Setting a brush colour makes the brush solid
//   and the background opaque in that colour; a clear brush makes it
//   transparent.
// On a raster image, 1-pixel lines are stepped here, so their pixels do not
// depend on QPainter's cap rules; vector targets get QPainter's own lines.
class Canvas
{
public:
    // Text on a raster image is composed from the glyphs of cache when one
    // is given, else from glyphs this canvas draws for itself.
    explicit Canvas(QPaintDevice *device, GlyphCache *glyphs = nullptr);
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    // The picture's size in our pixels where the device's own is rounded:
    // a PDF page measures whole points, so it can be a fraction larger.
    void setPictureSize(QSize size) { pictureSize_ = size; }
    // Takes the clear rows of the image's last paint into account, and
    // records this paint's when the canvas is done.
    void trackClearRows(ClearRows *rows) { clearRows_ = rows; }

    bool isActive() const { return painter_.isActive(); }

    void setPenColor(QRgb color);
    void setPenWidth(int width);
    void setPenStyle(PenStyle style);
    QRgb penColor() const { return penColor_; }
    PenStyle penStyle() const { return penStyle_; }

    void setBrushColor(QRgb color);
    void setBrushStyle(BrushStyle style);
    QRgb brushColor() const { return brushColor_; }
    BrushStyle brushStyle() const { return brushStyle_; }

    void setBackgroundMode(BackgroundMode mode);
    BackgroundMode backgroundMode() const { return backgroundMode_; }

    void setFontName(const QString &name);
    void setFontSize(int points);
    void setFontColor(QRgb color);
    void setFontStyle(FontStyle style);

    // Drawing stays inside clip (canvas pixels) until the clip is cleared.
    void setClipRect(const QRect &clip);
    void clearClip();

    // Drawing that a later shape covers wholly can be left out: while one is
    // named here, filled shapes leave that shape's pixels as they are. The
    // caller draws the named shape, filled and outlined, afterwards; drawing
    // it (the same box, the same corners) ends the hint first, so the shape
    // itself is always drawn whole. Naming another shape replaces the hint.
    void willCoverEllipse(int left, int top, int right, int bottom);
    void willCoverTriangle(QPoint p0, QPoint p1, QPoint p2);
    void clearWillCover();

    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    void Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    void Polygon(std::initializer_list<QPoint> points);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void TextOut(int x, int y, const QString &text);

    QPoint penPos() const { return penPos_; }
    int textWidth(const QString &text);
    int textHeight();

private:
    void applyPen();
    void applyBrush();
    const QFontMetrics &metrics();
    void stepLine(QPoint from, QPoint to);
    bool rasterFits() const;
    template <class RowOf, class PaintRow>
    void forEachRow(long long top, long long bottom, RowOf rowOf, PaintRow paintRow);
    template <class RowOf>
    void paintRegion(long long top, long long bottom, RowOf rowOf);
    template <class RunOf>
    void paintConvex(long long top, long long bottom, RunOf runOf);
    void rasterEllipse(int left, int top, int right, int bottom);
    void rasterPie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    void rasterArc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    void rasterTriangle(QPoint p0, QPoint p1, QPoint p2);
    // Most runs of an outline are a pixel or two on a row already drawn on,
    // with nothing to leave out: those are written here, without a call.
    void fillSpan(int y, int x1, int x2, QRgb color)
    {
        if (y < bounds_.top() || y > bounds_.bottom())
            return;
        x1 = std::max(x1, bounds_.left());
        x2 = std::min(x2, bounds_.right());
        if (x1 > x2)
            return;
        if (x2 - x1 > 1 || (pendingLeft_ > 0 && pending_[y]) || coveredAt(y, x1, x2)) {
            fillClipped(y, x1, x2, color);
            return;
        }
        QRgb *line = row(y);
        line[x1] = line[x2] = 0xFF000000u | color;
    }
    // Whether a shape drawn later covers some of [x1, x2] on row y.
    bool coveredAt(int y, int x1, int x2) const
    {
        if (static_cast<std::size_t>(y - coveredTop_) >= covered_.size())
            return false;
        const spans::Run hidden = covered_[y - coveredTop_];
        return !hidden.empty() && hidden.left <= x2 && hidden.right >= x1;
    }
    void fillClipped(int y, int x1, int x2, QRgb color);
    void fillRun(int y, int x1, int x2, QRgb color);
    template <class RunOf>
    void coverRows(long long top, long long bottom, RunOf runOf);
    void clearLater(QRgb pixel);
    void recordClearRows();
    qint64 imageSerial() const;
    void takeRowAsIs(int y);
    void clearRow(int y);
    void clearRowIfPending(int y)
    {
        if (pendingLeft_ > 0 && pending_[y])
            clearRow(y);
    }
    void clearPendingRows();
    QPainter &painter();
    void blendCoverage(int x, int y, int width, int height, const uchar *coverage, QRgb color);
    void plot(int x, int y, QRgb color);
    QRect shapeRect(int left, int top, int right, int bottom) const;
    void arcAngles(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2, int &start, int &span) const;

    QPainter painter_;
    GlyphCache ownGlyphs_;
    GlyphCache *glyphs_;
    QImage *image_ = nullptr; // set when the target is a raster image
    uchar *bits_ = nullptr;   // its pixels, taken once the painter holds it
    qsizetype bytesPerLine_ = 0;
    QRgb *row(int y) const { return reinterpret_cast<QRgb *>(bits_ + y * bytesPerLine_); }
    int pixelRatio_ = 1;
    std::vector<spans::Run> covered_; // by row from coveredTop_, while a later shape covers them
    int coveredTop_ = 0;
    // The shape named to cover: an ellipse's box, or a triangle's corners.
    std::optional<QRect> coverEllipse_;
    std::optional<std::array<QPoint, 3>> coverTriangle_;
    // By device row: 0 drawn on, 1 still to be cleared, 2 holds the clearing
    // colour already (from the last paint) and not drawn on yet.
    std::vector<unsigned char> pending_;
    ClearRows *clearRows_ = nullptr;
    bool clearedWhole_ = false;
    int pendingLeft_ = 0;
    QRgb pendingPixel_ = 0;
    QRect bounds_; // the image, cut to the clip while one is set
    QSize pictureSize_; // the device in our pixels

    QRgb penColor_;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QRgb brushColor_;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
    QRgb backgroundColor_;
    QRgb fontColor_;
    QFont font_;
    std::optional<QFontMetrics> metrics_;
    bool penDirty_ = true;
    bool brushDirty_ = true;
    bool fontDirty_ = true;
    QPoint penPos_;
};
