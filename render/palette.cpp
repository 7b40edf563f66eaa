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

// Every pair of parts that lie side by side or that the help names by
// colour stays at least 20 apart in CIEDE2000, for normal vision and for
// simulated protanopia, deuteranopia and tritanopia alike. Lightness
// carries most of it: it is what every kind of colour vision keeps.
constexpr FigureColours SafeColours{
    .triangle = qRgb(0xF0, 0xF0, 0xF0),
    .luneAC = qRgb(0xF7, 0xC6, 0x1E),
    .luneBC = qRgb(0x69, 0xBC, 0xE3),
    .alpha = qRgb(0x35, 0x8F, 0xC6),
    .beta = qRgb(0xC9, 0x6B, 0x15),
    .rightAngle = qRgb(0xFF, 0xCD, 0x00),
    .gamma = qRgb(0x94, 0x94, 0x8F),
    .trace = qRgb(0x51, 0x45, 0xD8),
    .incircle = qRgb(0xFC, 0x80, 0x3F),
    .outerCircles = qRgb(0x1F, 0x3A, 0x93),
    .innerCircles = qRgb(0x16, 0x92, 0x99),
    .handles = qRgb(0xE4, 0x2F, 0x03),
    .centres = qRgb(0xC4, 0xFC, 0x76),
    .centreM = qRgb(0x6B, 0x69, 0xAF),
    .angleLetters = true,
};

} // namespace

const FigureColours &figureColours(FigurePalette palette)
{
    return palette == FigurePalette::Safe ? SafeColours : DesignColours;
}
