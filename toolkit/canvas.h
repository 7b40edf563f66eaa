#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRgb>
#include <QString>

#include "toolkit/glyphcache.h"
#include "toolkit/rastertarget.h"
#include "toolkit/spans.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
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

// The canvas's speed tricks, each of which can be turned off: to measure
// what it saves, and to compare its pixels with those of the plain way.
struct CanvasTricks
{
    bool deferredClearing = true; // clear a row when it is first drawn on
    bool vectorPixels = true;     // fill and blend with AVX2 where there is one
    bool ownShapes = true;        // ellipses, pies, arcs, triangles by our own rows
    bool keptGlyphs = true;       // text from the glyphs a cache keeps between paints
};

// The design's font; it resolves to a free font of the same measure
// (installFontSubstitutes).
inline const QString DesignFontName = QStringLiteral("Verdana");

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
    // is given (and kept glyphs are on), else from glyphs this canvas draws
    // for itself. Without its
    // own shapes, QPainter draws them: its pixels differ.
    explicit Canvas(QPaintDevice *device, GlyphCache *glyphs = nullptr, CanvasTricks tricks = {});
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    // The picture's size in our pixels where the device's own is rounded:
    // a PDF page measures whole points, so it can be a fraction larger.
    void setPictureSize(QSize size) { pictureSize_ = size; }
    // Takes the clear rows of the image's last paint into account, and
    // records this paint's when the canvas is done.
    void trackClearRows(ClearRows *rows);
    // Where our pixels stand on a vector device (a printed page) and how
    // large they are; a raster image keeps its own pixels.
    void setTransform(const QTransform &transform);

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
    // Letters one by one, never joined into a ligature ("fi", "ff"), so that
    // text copied out of a document reads as it was written.
    void setSeparateLetters(bool separate);

    // Drawing stays inside clip (canvas pixels) until the clip is cleared.
    void setClipRect(const QRect &clip);
    void clearClip();
    // A clip around all others (canvas pixels), which the clips a paint sets
    // and clears stay inside: a figure cut out of its drawing area and
    // placed on a page among other things. None: the whole device.
    void setOuterClip(std::optional<QRect> clip);

    // Black and white for a copier: lines and text black, fills a light grey
    // as dark as their colour; white stays white.
    void setMonochrome(bool monochrome) { monochrome_ = monochrome; }

    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    void Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    void Polygon(std::initializer_list<QPoint> points);
    void Polygon(std::span<const QPoint> points);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void TextOut(int x, int y, const QString &text);
    // A square of 2·half + 1 pixels around each centre moved by offset, as
    // Rectangle draws it: the places of a trace, thousands a paint.
    void Squares(const std::vector<QPoint> &centres, QPoint offset, int half);

    QPoint penPos() const { return penPos_; }
    int textWidth(const QString &text);
    int textHeight();
    // The box the letters of a text written at (x, y) cover, without the
    // room above and below them that textHeight counts.
    QRect textInk(int x, int y, const QString &text);

private:
    static constexpr int DotOn = 3;  // a dotted pen paints 3 pixels,
    static constexpr int DotOff = 3; // then leaves 3 to the background

    void applyPen();
    void applyBrush();
    const QFontMetrics &metrics();
    QPainter &painter();
    QRect shapeRect(int left, int top, int right, int bottom) const;
    void arcAngles(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2, int &start, int &span) const;

    // Our own rows of the shapes, on the raster image at one device pixel a pixel.
    bool rasterFits() const;
    spans::Run rowReach() const;
    void stepLine(QPoint from, QPoint to);
    void plot(int x, int y, QRgb color);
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
    void fillSpan(int y, int x1, int x2, QRgb color) { raster_->fillSpan(y, x1, x2, color); }

    QPainter painter_;
    GlyphCache ownGlyphs_;
    GlyphCache *glyphs_;
    std::optional<RasterTarget> raster_; // while the target is a raster image
    int pixelRatio_ = 1;
    QSize pictureSize_; // the device in our pixels
    CanvasTricks tricks_;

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
    std::optional<QRect> outerClip_;
    bool monochrome_ = false;
};
