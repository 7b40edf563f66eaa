#pragma once

#include "model/lessonstate.h"
#include "model/options.h"
#include "render/paintcontext.h"
#include "toolkit/canvas.h"
#include "toolkit/commitfile.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// What a picture of the lesson shows: the state to draw, the drawing
// area's size (panel and paint box) and the ticks of the six option boxes.
struct PictureSource
{
    LessonState state;
    QSize panel;
    QSize paintBox;
    TickStates ticks{};
    // A file cut to the figure: the figure with its labels and a small
    // margin, not the whole drawing area around it (nor the result lines).
    bool crop = false;
    FigurePalette palette = FigurePalette::Design;
    bool fitMarks = false; // angle marks that fit the figure (a worksheet's)
    bool grey = false;     // the greys of a copy in black and white
    std::vector<ProofMark> proofMarks{}; // what the step of a proof shown marks
};

// A raster picture with the result lines it shows and every part it drew.
struct RenderedPicture
{
    QImage image;
    std::vector<ReadoutText> readouts;
    DrawnParts drawn;
    bool readoutsTooSmall = false; // a line said the drawing area is too small for them
};

// Draws the picture into an image of the given device pixel ratio: the same
// paint cycle as the window's, on a copy of the state. Throws std::bad_alloc
// when the image does not fit into memory.
RenderedPicture renderPicture(const PictureSource &source, qreal devicePixelRatio = 1, GlyphCache *glyphs = nullptr);

// One paint of the source with canvas, which may stand anywhere on its
// device (a printed page); the source's state is settled on a copy.
std::vector<ReadoutText> paintPictureWith(Canvas &canvas, const PictureSource &source);

// The smallest rectangle (in the picture's logical pixels) that holds every
// pixel of the image that is not the white of the drawing area, grown by
// margin on each side and kept inside the image; empty for a white image.
QRect paintedBounds(const QImage &image, int margin);

// Device pixels a pixel of the drawing takes at true scale (2 pixels of the
// drawing a millimetre, the result lines' own) on a device of this resolution.
double trueScaleAt(double dotsPerInch);

// One paint of the source on a page among other things: only its part
// (pixels of the drawing) is drawn, its corner at corner (device pixels),
// scale device pixels a pixel of the drawing.
std::vector<ReadoutText> paintPartAt(Canvas &canvas, const PictureSource &source, const QRect &part, QPointF corner,
                                     double scale);

// The part of the drawing area the figure covers, its labels (A, B, C, F,
// M) included, grown by margin, and grown further to take in whole every
// result line that reaches into it; the whole area when nothing is drawn.
QRect figureBounds(const PictureSource &source, int margin);

// The pixels of the drawing a rectangle of an image's device pixels covers.
QRect logicalOf(const QRect &device, const QImage &image);

enum class PictureFormat { Png, Svg, Pdf };

// The format named by a file's extension (png, svg, pdf; any letter case).
std::optional<PictureFormat> formatForPath(const QString &path);
// Whether this build writes the format: one built without Qt SVG (the
// Windows edition) writes no SVG, and says why.
bool formatBuilt(PictureFormat format);
// Why, in the context "Picture": the one sentence for the save and the
// command line.
inline constexpr const char *SvgMissingSource =
    QT_TRANSLATE_NOOP("Picture", "Diese Fassung von zedazud schreibt kein SVG (sie ist ohne Qt SVG gebaut); PNG und "
                                 "PDF schreibt sie.");

// Writes the picture to path: PNG as pixels, SVG and PDF as vector drawings
// made by the same paint cycle. The file is written beside its target and
// renamed into place once every byte is on the disk, so a failure leaves no
// partial file and keeps an existing one. Once written, readouts, when
// given, receives the result lines of the paint that was written.
WriteResult writePicture(const QString &path, PictureFormat format, const PictureSource &source,
                         std::vector<ReadoutText> *readouts = nullptr);
