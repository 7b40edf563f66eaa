#include "render/palette.h"

#include "toolkit/colors.h"

namespace {

constexpr FigureColours DesignColours{
    .triangle = fromBGR(0xF0F0F0),
    .luneAC = fromBGR(0x90FFFF),
    .luneBC = fromBGR(0x9090FF),
    .alpha = fromBGR(0xFF4040),
    .beta = fromBGR(0x40FF40),
    .rightAngle = clYellow,
    .gamma = qRgb(255, 140, 0),
    .trace = qRgb(160, 0, 160),
    .incircle = clRed,
    .outerCircles = clBlue,
    .innerCircles = clGreen,
    .handles = clRed,
    .centres = clYellow,
    .centreM = clBlue,
    .angleLetters = false,
};

// Every two of the coloured parts stay at least 15 apart in CIEDE2000, and
// every two that touch (the lunes and the right angle at C, the marks where
// they meet, the red dots on the marks and the lunes' tips, the trace on the
// lunes' edges) and every two the help names by colour at least 20, for
// normal vision and for simulated protanopia, deuteranopia and tritanopia
// alike. Lightness carries most of it: it is what every kind of colour
// vision keeps. Found by a search from the colours the help names.
constexpr FigureColours SafeColours{
    .triangle = qRgb(0xF0, 0xF0, 0xF0),
    .luneAC = qRgb(0xF8, 0xC7, 0x1F),
    .luneBC = qRgb(0x66, 0xCC, 0xF9),
    .alpha = qRgb(0x2C, 0x90, 0xCF),
    .beta = qRgb(0xE3, 0x70, 0x06),
    .rightAngle = qRgb(0x30, 0x30, 0x30),
    .gamma = qRgb(0x94, 0x94, 0x8F),
    .trace = qRgb(0x4C, 0x41, 0xE1),
    .incircle = qRgb(0xB1, 0x8D, 0x72),
    .outerCircles = qRgb(0x1A, 0x2C, 0x7D),
    .innerCircles = qRgb(0x01, 0x73, 0x71),
    .handles = qRgb(0xA8, 0x32, 0x0D),
    .centres = qRgb(0xC4, 0xFC, 0x76),
    .centreM = qRgb(0x89, 0x95, 0x9F),
    .angleLetters = true,
};

// A grey copy (a worksheet for the copier): every filled part a grey at
// least 10 apart in CIEDE2000 from the parts it touches and from the paper,
// the dots dark on the marks and lunes, the angles lettered.
constexpr QRgb grey(int level)
{
    return qRgb(level, level, level);
}
constexpr FigureColours GreyColours{
    .triangle = grey(204),
    .luneAC = grey(166),
    .luneBC = grey(124),
    .alpha = grey(166),
    .beta = grey(124),
    .rightAngle = grey(71),
    .gamma = grey(124),
    .trace = grey(71),
    .incircle = grey(0),
    .outerCircles = grey(0),
    .innerCircles = grey(0),
    .handles = grey(32),
    .centres = grey(255),
    .centreM = grey(124),
    .angleLetters = true,
};

} // namespace

const FigureColours &figureColours(FigurePalette palette)
{
    return palette == FigurePalette::Safe ? SafeColours : DesignColours;
}

const FigureColours &greyFigureColours()
{
    return GreyColours;
}
