#pragma once

// Each part's colour as the rendered pictures show it, read where the test
// works out from the figure's own points that the part lies, so that a
// colour owes nothing to the palette's table.

#include "model/view.h"
#include "render/picture.h"
#include "thales/settle.h"

#include <QImage>

#include <cmath>
#include <map>
#include <string>

namespace partcolours {

constexpr QSize Area = DesignPanelSize;
constexpr int AX = 100, BX = 600, FX = 300; // AF 200, FB 300 pixels
constexpr int FreeApexRise = 150;           // a free C inside the circle

struct Picture
{
    QImage image;
    int shift = 0, baseY = 0;

    QRgb at(double x, double y) const
    {
        return image.pixel(int(std::lround(x)) + shift, int(std::lround(y))) | 0xFF000000;
    }
};

// The pictures of the parts in a palette, or in the greys of a copy.
struct Paints
{
    Paints(FigurePalette in, bool asGrey = false)
        : palette(in)
        , grey(asGrey)
    {
    }
    FigurePalette palette;
    bool grey;
};

inline Picture paint(Paints paints, TickStates ticks, bool freeApex = false, bool traced = false)
{
    PictureSource source;
    source.grey = paints.grey;
    const FigurePalette palette = paints.palette;
    placeStartHandles(source.state, Area);
    LessonState &state = source.state;
    state.A().setX(AX);
    state.B().setX(BX);
    state.F().setX(FX);
    const int baseY = state.A().y();
    if (freeApex) {
        state.FreeC = true;
        state.FreeApexY = baseY - FreeApexRise;
    }
    if (traced) {
        state.TraceC = true;
        state.ApexTrace = {QPoint(BX + 100, baseY - 100)};
    }
    source.panel = source.paintBox = Area;
    source.ticks = ticks;
    source.palette = palette;
    LessonState settled = state;
    settleLesson(settled, Area.width());
    return {renderPicture(source).image.convertToFormat(QImage::Format_RGB32), settled.ShiftX, baseY};
}

inline TickStates only(std::initializer_list<TickBox> boxes)
{
    TickStates ticks{};
    for (TickBox box : boxes)
        ticks[box] = true;
    return ticks;
}

// The most frequent colour among the pixels that ticking a box changes,
// black (lines, letters) aside: a circle's line, longer than its dot.
inline QRgb addedColour(const Picture &with, const Picture &without)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < with.image.height(); ++y) {
        for (int x = 0; x < with.image.width(); ++x) {
            const QRgb p = with.image.pixel(x, y) | 0xFF000000;
            if (p != (without.image.pixel(x, y) | 0xFF000000) && p != qRgb(0, 0, 0))
                ++counts[p];
        }
    }
    QRgb most = 0;
    int count = 0;
    for (const auto &[colour, n] : counts) {
        if (n > count)
            most = colour, count = n;
    }
    return most;
}

// Each part's colour as the pictures show it, read where the figure's
// points put it: C on the circle over F at the height √(AF·FB).
inline std::map<std::string, QRgb> partColours(Paints palette)
{
    const double height = std::sqrt(double(FX - AX) * (BX - FX));
    const Picture angles = paint(palette, only({InnenwinkelBox}));
    const int baseY = angles.baseY;
    const double apexY = baseY - height;
    std::map<std::string, QRgb> part;
    part["ground"] = angles.at(Area.width() - 3 - angles.shift, Area.height() - 3);
    part["triangle"] = angles.at(FX - 60, baseY - 60);
    part["alpha"] = angles.at(AX + 30, baseY - 3);
    part["beta"] = angles.at(BX - 30, baseY - 3);
    part["rightAngle"] = angles.at(FX + 5, apexY + 9);
    part["handles"] = angles.at(AX, baseY);
    part["centreM"] = angles.at((AX + BX) / 2, baseY);
    part["gamma"] = paint(palette, only({InnenwinkelBox}), true).at(FX + 4, baseY - FreeApexRise + 12);
    part["trace"] = paint(palette, {}, false, true).at(BX + 100, baseY - 100);

    // The lunes, halfway between the Thales circle and their own, across the
    // middle of each leg.
    const Picture lunes = paint(palette, only({MoendchenBox}));
    const double mx = (AX + BX) / 2.0, radius = (BX - AX) / 2.0;
    for (const auto &[name, end] : {std::pair{"luneAC", AX}, std::pair{"luneBC", BX}}) {
        const double cx = (end + FX) / 2.0, cy = (baseY + apexY) / 2.0;
        const double own = std::hypot(FX - end, height) / 2, away = std::hypot(cx - mx, cy - baseY);
        const double along = (radius - away + own) / 2;
        part[name] = lunes.at(cx + (cx - mx) / away * along, cy + (cy - baseY) / away * along);
    }

    const Picture plain = paint(palette, {});
    part["incircle"] = addedColour(paint(palette, only({InkreisBox})), plain);
    part["outerCircles"] = addedColour(paint(palette, only({AussenkreiseBox})), plain);
    part["innerCircles"] = addedColour(paint(palette, only({InnenkreiseBox})), plain);
    // The incircle's centre I weighs each corner by the side across it.
    const double a = std::hypot(BX - FX, height), b = std::hypot(FX - AX, height), c = BX - AX;
    const double ix = (a * AX + b * BX + c * FX) / (a + b + c), iy = (a * baseY + b * baseY + c * apexY) / (a + b + c);
    part["centres"] = paint(palette, only({InkreisBox})).at(ix, iy);
    return part;
}

} // namespace partcolours
