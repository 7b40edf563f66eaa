#include "render/picture.h"

#include "devices/svgfile.h"
#include "render/paintcycle.h"
#include "thales/readouts.h"
#include "thales/settle.h"
#include "toolkit/commitfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// The words of this file, for the translation.
class Picture
{
    Q_DECLARE_TR_FUNCTIONS(Picture)
};

} // namespace

namespace {

constexpr int DotsPerInch = 96;
constexpr int CropMargin = 8; // pixels around a figure cut out of its drawing area

// The part of the drawing area a file shows: the whole area, or the
// figure's cut-out.
QRect shownPart(const PictureSource &source)
{
    return source.crop ? figureBounds(source, CropMargin) : QRect(QPoint(0, 0), source.panel);
}

// One paint of the shown part of the source onto any device, its corner at
// the device's. A source's state need not be settled: a copy of it is.
// What one paint hands back besides its pixels.
struct PaintOutcome
{
    std::vector<ReadoutText> readouts;
    DrawnParts drawn;
    bool readoutsTooSmall = false;
};

PaintOutcome paintWith(Canvas &canvas, const PictureSource &source)
{
    LessonState state = source.state;
    settleLesson(state, source.panel.width());
    canvas.setPictureSize(source.panel);
    PaintContext context(canvas, source.panel, source.paintBox, source.ticks, source.palette);
    context.FitMarks = source.fitMarks;
    context.Grey = source.grey;
    context.ProofMarks = source.proofMarks;
    Darstellungx(context, state);
    return {std::move(context.Readouts), std::move(context.Drawn), context.ReadoutsTooSmall};
}

PaintOutcome paintOnto(QPaintDevice *device, const PictureSource &source, const QRect &part,
                       GlyphCache *glyphs = nullptr)
{
    Canvas canvas(device, glyphs);
    if (part.topLeft() != QPoint(0, 0))
        canvas.setTransform(QTransform::fromTranslate(-part.left(), -part.top()));
    return paintWith(canvas, source);
}

// A file's part at true size: the result lines' millimetres, two pixels of
// the drawing each, are millimetres on paper printed at 100 %.
QSizeF trueMillimetres(const QRect &part)
{
    return QSizeF(part.size()) / ReadoutScale;
}

#ifdef ZEDAZUD_HAVE_SVG
std::vector<ReadoutText> drawSvg(CommitFile &file, const PictureSource &source)
{
    QString missing;
    const auto paintSvg = ZEDAZUD_MODULE_FUNCTION("print", zedazudPaintSvg, &missing);
    if (!paintSvg) {
        file.fail(missing);
        return {};
    }
    const QRect part = shownPart(source);
    // The stated size, at the generator's resolution, is the true size; the
    // drawing keeps its own pixels as the view box.
    const SvgFrame frame{(QSizeF(part.size()) * trueScaleAt(DotsPerInch)).toSize(), QRect(QPoint(0, 0), part.size()),
                         DotsPerInch, Picture::tr("Satz des Thales")};
    std::vector<ReadoutText> readouts;
    paintSvg(file, frame, [&](QPaintDevice &svg) { readouts = paintOnto(&svg, source, part).readouts; });
    return readouts;
}
#endif

std::vector<ReadoutText> drawPdf(QIODevice *out, const PictureSource &source)
{
    const QRect part = shownPart(source);
    QPdfWriter pdf(out);
    pdf.setResolution(DotsPerInch);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setPageSize(QPageSize(trueMillimetres(part), QPageSize::Millimeter));
    pdf.setTitle(Picture::tr("Satz des Thales"));
    Canvas canvas(&pdf);
    return paintPartAt(canvas, source, part, QPointF(0, 0), trueScaleAt(DotsPerInch));
}

// One picture into the open file, with the result lines of its paint.
std::vector<ReadoutText> drawInto(CommitFile &file, PictureFormat format, const PictureSource &source)
{
    switch (format) {
    case PictureFormat::Png: {
        RenderedPicture picture = renderPicture(source);
        if (source.crop)
            picture.image = picture.image.copy(figureBounds(source, CropMargin));
        if (!picture.image.save(&file, "PNG"))
            file.fail(Picture::tr("Das Bild kann nicht als PNG gespeichert werden."));
        return std::move(picture.readouts);
    }
    case PictureFormat::Svg:
#ifdef ZEDAZUD_HAVE_SVG
        return drawSvg(file, source);
#else
        file.fail(Picture::tr(SvgMissingSource));
        return {};
#endif
    case PictureFormat::Pdf:
        return drawPdf(&file, source);
    }
    return {};
}

} // namespace

RenderedPicture renderPicture(const PictureSource &source, qreal devicePixelRatio, GlyphCache *glyphs)
{
    RenderedPicture picture;
    picture.image = QImage(source.panel * devicePixelRatio, QImage::Format_RGB32);
    if (picture.image.isNull() && !source.panel.isEmpty())
        throw std::bad_alloc(); // as any allocation that fails
    picture.image.setDevicePixelRatio(devicePixelRatio);
    PaintOutcome outcome = paintOnto(&picture.image, source, QRect(QPoint(0, 0), source.panel), glyphs);
    picture.readouts = std::move(outcome.readouts);
    picture.drawn = std::move(outcome.drawn);
    picture.readoutsTooSmall = outcome.readoutsTooSmall;
    return picture;
}

std::vector<ReadoutText> paintPictureWith(Canvas &canvas, const PictureSource &source)
{
    return paintWith(canvas, source).readouts;
}

double trueScaleAt(double dotsPerInch)
{
    constexpr double MillimetresPerInch = 25.4;
    // Dots a millimetre, divided by the drawing's pixels a millimetre: 254 dots per inch are 10 a
    // millimetre, so at 2 pixels a millimetre the scale is 5.
    return dotsPerInch / MillimetresPerInch / ReadoutScale;
}

std::vector<ReadoutText> paintPartAt(Canvas &canvas, const PictureSource &source, const QRect &part, QPointF corner,
                                     double scale)
{
    // Qt applies the last call first. With part at (40, 25), scale 2 and corner (100, 200), the
    // point (50, 30) becomes (10, 5), then (20, 10), then (120, 210).
    canvas.setTransform(
        QTransform::fromTranslate(corner.x(), corner.y()).scale(scale, scale).translate(-part.left(), -part.top()));
    // Without the clip the paint cycle's white rectangle, as large as the panel, would cover what
    // stands beside the part on the page.
    canvas.setOuterClip(part);
    std::vector<ReadoutText> readouts = paintPictureWith(canvas, source);
    canvas.setOuterClip(std::nullopt);
    // The canvas is left with the identity transform, not with the one it had before the call.
    canvas.setTransform(QTransform());
    return readouts;
}

QRect paintedBounds(const QImage &image, int margin)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    int left = pixels.width(), right = -1, top = pixels.height(), bottom = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return logicalOf(QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-margin, -margin, margin, margin), image);
}

namespace {

// Columns of nothing wider than this part one text from another on the
// same rows (a word space is a few pixels).
constexpr int TextGap = 24;

// What full draws beyond bare, in boxes of device pixels: each a run of
// rows that differ, split where a wide gap of columns differs nowhere.
std::vector<QRect> addedBoxes(const QImage &bare, const QImage &full)
{
    const QImage a = bare.convertToFormat(QImage::Format_RGB32);
    const QImage b = full.convertToFormat(QImage::Format_RGB32);
    const auto differs = [&](int x, int y) {
        return reinterpret_cast<const QRgb *>(a.constScanLine(y))[x] != reinterpret_cast<const QRgb *>(b.constScanLine(y))[x];
    };
    const int gap = int(std::ceil(TextGap * full.devicePixelRatio()));
    std::vector<QRect> boxes;
    for (int y = 0; y < b.height();) {
        int end = y;
        std::vector<bool> columns(std::size_t(b.width()), false);
        for (bool any = true; end < b.height() && any; ++end) {
            any = false;
            for (int x = 0; x < b.width(); ++x) {
                if (differs(x, end))
                    any = columns[std::size_t(x)] = true;
            }
        }
        for (int x = 0; x < b.width();) {
            if (!columns[std::size_t(x)]) {
                ++x;
                continue;
            }
            int right = x, blank = 0;
            for (int c = x; c < b.width() && blank <= gap; ++c) {
                blank = columns[std::size_t(c)] ? 0 : blank + 1;
                right = columns[std::size_t(c)] ? c : right;
            }
            boxes.emplace_back(QPoint(x, y), QPoint(right, end - 1));
            x = right + 1;
        }
        y = std::max(end, y + 1);
    }
    return boxes;
}

} // namespace

QRect logicalOf(const QRect &device, const QImage &image)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect logical(QPoint(int(std::floor(device.left() / ratio)), int(std::floor(device.top() / ratio))),
                        QPoint(int(std::ceil((device.right() + 1) / ratio)) - 1,
                               int(std::ceil((device.bottom() + 1) / ratio)) - 1));
    return logical & QRect(QPoint(0, 0), image.deviceIndependentSize().toSize());
}

// A result line that reaches into the figure's bounds is taken in whole: a
// cut never halves a text.
QRect figureBounds(const PictureSource &source, int margin)
{
    PictureSource figure = source;
    figure.ticks[ErgebnisseBox] = false;
    const QImage bare = renderPicture(figure).image;
    QRect drawn = paintedBounds(bare, margin);
    if (drawn.isEmpty())
        return QRect(QPoint(0, 0), source.panel);
    if (!source.ticks[ErgebnisseBox])
        return drawn;
    const QImage full = renderPicture(source).image;
    const std::vector<QRect> lines = addedBoxes(bare, full);
    for (bool grown = true; grown;) {
        grown = false;
        for (const QRect &line : lines) {
            const QRect whole = logicalOf(line.adjusted(-margin, -margin, margin, margin), full);
            if (drawn.intersects(logicalOf(line, full)) && !drawn.contains(whole)) {
                drawn |= whole;
                grown = true;
            }
        }
    }
    return drawn;
}

bool formatBuilt([[maybe_unused]] PictureFormat format)
{
#ifdef ZEDAZUD_HAVE_SVG
    return true;
#else
    return format != PictureFormat::Svg;
#endif
}

std::optional<PictureFormat> formatForPath(const QString &path)
{
    // Only the text after the last dot counts: "a.b.PNG" is a PNG, "a.svg.bak" has no format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return PictureFormat::Pdf;
    return std::nullopt;
}

WriteResult writePicture(const QString &path, PictureFormat format, const PictureSource &source,
                         std::vector<ReadoutText> *readouts)
{
    // Collected here first, so that the caller's vector is untouched when writing fails.
    std::vector<ReadoutText> lines;
    WriteResult result = writeCommitted(path, [&](CommitFile &file) { lines = drawInto(file, format, source); });
    if (result && readouts)
        *readouts = std::move(lines);
    return result;
}
