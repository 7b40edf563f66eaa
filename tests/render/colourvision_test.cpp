// The figure's colours as a colour-blind pupil sees them: each part's
// colour is read off rendered pictures, at places the test works out from
// the figure's own points, then compared under simulated dichromacy.

#include "tests/render/colourvision.h"
#include "tests/render/partcolours.h"
#include "tests/render/visibleshare.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <string>

using namespace colourvision;
using namespace partcolours;

namespace {

// Sharma, Wu and Dalal (2005), table 1: pairs of CIELAB colours and their
// CIEDE2000 distance, among them the pairs that catch the usual slips
// (the mean hue across 0°, the hue difference past 180°).
TEST(ColourScience, Ciede2000AgreesWithThePublishedTestData)
{
    const struct
    {
        Lab p, q;
        double distance;
    } pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        {{50, 2.8361, -74.0200}, {50, 0, -82.7485}, 3.4412},
        {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
        {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const auto &pair : pairs) {
        EXPECT_NEAR(ciede2000(pair.p, pair.q), pair.distance, 5e-5) << pair.distance;
        EXPECT_NEAR(ciede2000(pair.q, pair.p), pair.distance, 5e-5) << pair.distance;
    }
}

// Every simulation keeps white white and black black, and grey grey.
TEST(ColourScience, TheSimulationsKeepTheGreys)
{
    for (Vision vision : Visions) {
        for (QRgb grey : {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128)}) {
            const Lab seen = labOf(grey, vision), plain = labOf(grey, Vision::Normal);
            EXPECT_LT(ciede2000(seen, plain), 0.05) << nameOf(vision);
        }
    }
}

// The pairs a pupil must tell apart: parts side by side, and parts the help
// names by their colours.
const std::pair<const char *, const char *> TellApart[] = {
    {"luneAC", "ground"},    {"luneBC", "ground"},        {"luneAC", "luneBC"},
    {"alpha", "triangle"},   {"beta", "triangle"},        {"rightAngle", "triangle"},
    {"gamma", "triangle"},   {"alpha", "ground"},         {"beta", "ground"},
    {"gamma", "ground"},     {"alpha", "beta"},           {"alpha", "rightAngle"},
    {"beta", "rightAngle"},  {"alpha", "gamma"},          {"beta", "gamma"},
    {"trace", "ground"},     {"trace", "triangle"},       {"incircle", "outerCircles"},
    {"incircle", "innerCircles"}, {"outerCircles", "innerCircles"}, {"incircle", "triangle"},
    {"innerCircles", "triangle"}, {"outerCircles", "ground"}, {"outerCircles", "luneAC"},
    {"outerCircles", "luneBC"}, {"handles", "centres"},   {"handles", "centreM"},
    {"centres", "centreM"},
};

// The coloured parts, every two of which a pupil tells apart anywhere in
// the figure, and the pairs among them that touch: the lunes and the right
// angle at C, the marks where they meet, the red dots on the marks and on
// the lunes' tips, the trace on the lunes' edges.
const char *const Coloured[] = {"luneAC",   "luneBC",       "alpha",        "beta",  "rightAngle", "incircle",
                                "outerCircles", "innerCircles", "trace", "handles", "centreM"};
const std::pair<const char *, const char *> Touching[] = {
    {"luneAC", "rightAngle"}, {"luneBC", "rightAngle"}, {"luneAC", "luneBC"}, {"alpha", "rightAngle"},
    {"beta", "rightAngle"},   {"alpha", "beta"},         {"handles", "alpha"}, {"handles", "beta"},
    {"handles", "rightAngle"}, {"handles", "luneAC"},    {"handles", "luneBC"}, {"trace", "luneAC"},
    {"trace", "luneBC"},
};

// The colours a proof's step shades side by side: the triangle's area (in
// γ's colour) beside the segments over the legs (the outer circles'
// colour) and the lunes beyond them; the angle pairs (α's and β's colours)
// and the half discs (the lunes' colours) are among the pairs above.
const std::pair<const char *, const char *> ProofTouching[] = {
    {"gamma", "outerCircles"}, {"gamma", "luneAC"}, {"gamma", "luneBC"}, {"gamma", "alpha"}, {"gamma", "beta"},
};

TEST(FigureColours, TheSafePaletteKeepsEveryPairApartForEveryVision)
{
    const std::map<std::string, QRgb> part = partColours(FigurePalette::Safe);
    const auto apart = [&](const char *p, const char *q, double least) {
        ASSERT_NE(part.at(p), part.at(q)) << p << " " << q;
        for (Vision vision : Visions)
            EXPECT_GE(distance(part.at(p), part.at(q), vision), least) << p << " and " << q << ", " << nameOf(vision);
    };
    for (std::size_t i = 0; i < std::size(Coloured); ++i) {
        for (std::size_t j = i + 1; j < std::size(Coloured); ++j)
            apart(Coloured[i], Coloured[j], 15);
    }
    for (const auto &[p, q] : Touching)
        apart(p, q, 20);
    for (const auto &[p, q] : TellApart)
        apart(p, q, 20);
    for (const auto &[p, q] : ProofTouching)
        apart(p, q, 20);
}

// The pairs of the designed palette, reported: its colours are the design's.
TEST(FigureColours, TheDesignedPalettesPairsAreReported)
{
    const std::map<std::string, QRgb> part = partColours(FigurePalette::Design);
    for (std::size_t i = 0; i < std::size(Coloured); ++i) {
        for (std::size_t j = i + 1; j < std::size(Coloured); ++j) {
            double least = INFINITY;
            for (Vision vision : Visions)
                least = std::min(least, distance(part.at(Coloured[i]), part.at(Coloured[j]), vision));
            RecordProperty(std::string(Coloured[i]) + "-" + Coloured[j], std::to_string(least));
        }
    }
}

// The designed colours measure as the classroom found them, which shows
// that the pictures are read where the parts are.
TEST(FigureColours, TheDesignedColoursCollapseWhereTheyWereFoundTo)
{
    const std::map<std::string, QRgb> part = partColours(FigurePalette::Design);
    const struct
    {
        const char *p, *q;
        Vision vision;
        double found;
    } collapses[] = {
        {"beta", "rightAngle", Vision::Protanopia, 3.7},   {"beta", "rightAngle", Vision::Deuteranopia, 9.0},
        {"incircle", "innerCircles", Vision::Protanopia, 7.7}, {"gamma", "beta", Vision::Deuteranopia, 9.5},
        {"luneAC", "ground", Vision::Tritanopia, 7.6},
    };
    for (const auto &c : collapses)
        EXPECT_NEAR(distance(part.at(c.p), part.at(c.q), c.vision), c.found, 0.05) << c.p << " " << c.q;
    for (const auto &[p, q] : TellApart)
        EXPECT_GE(distance(part.at(p), part.at(q), Vision::Normal), 23) << p << " " << q;
}

// A grey copy keeps every filled part: each at least 10 apart from the paper
// and from the parts it touches, read off the rendered greys, whichever
// palette the colour picture has.
TEST(FigureColours, AGreyCopyKeepsEveryFilledPartApart)
{
    const std::pair<const char *, const char *> neighbours[] = {
        {"triangle", "ground"}, {"luneAC", "ground"},   {"luneBC", "ground"},     {"luneAC", "luneBC"},
        {"alpha", "triangle"},  {"beta", "triangle"},   {"rightAngle", "triangle"}, {"alpha", "beta"},
        {"alpha", "rightAngle"}, {"beta", "rightAngle"}, {"gamma", "triangle"},   {"trace", "ground"},
        {"trace", "luneAC"},    {"trace", "luneBC"},    {"handles", "alpha"},     {"handles", "beta"},
        {"handles", "rightAngle"}, {"handles", "luneAC"}, {"handles", "luneBC"},  {"centreM", "triangle"},
        {"centreM", "ground"},
    };
    for (FigurePalette palette : {FigurePalette::Design, FigurePalette::Safe}) {
        const std::map<std::string, QRgb> part = partColours({palette, true});
        for (const auto &[name, colour] : part)
            EXPECT_TRUE(qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour)) << name << " is grey";
        for (const auto &[p, q] : neighbours)
            EXPECT_GE(distance(part.at(p), part.at(q), Vision::Normal), 10) << p << " and " << q;
    }
}

// Dark pixels in an angle's mark or just beyond it, 3 pixels or more off
// its sides and arcs: its letter (drawn smooth, so near black, not all black).
int letterPixels(const Picture &picture, QPointF vertex, double from, double to, double inner, double outer)
{
    int dark = 0;
    const int reach = int(outer) + 12;
    for (int y = int(vertex.y()) - reach; y <= int(vertex.y()) + reach; ++y) {
        for (int x = int(vertex.x()) - reach; x <= int(vertex.x()) + reach; ++x) {
            const double dx = x - vertex.x(), dy = vertex.y() - y;
            const double r = std::hypot(dx, dy), angle = std::atan2(dy, dx) * 180 / M_PI;
            const auto offRay = [&](double ray) { return r * std::sin(std::abs(angle - ray) * M_PI / 180) > 3; };
            const bool offArcs = std::abs(r - inner) > 3 && std::abs(r - outer) > 3;
            if (offArcs && r > inner && r < reach && angle > from && angle < to && offRay(from) && offRay(to))
                dark += std::max({qRed(picture.at(x, y)), qGreen(picture.at(x, y)), qBlue(picture.at(x, y))}) < 80;
        }
    }
    return dark;
}

TEST(FigureColours, TheSafePaletteLettersEveryAngleAndTheDesignNone)
{
    const double height = std::sqrt(double(FX - AX) * (BX - FX));
    const double alpha = std::atan2(height, FX - AX) * 180 / M_PI, beta = 90 - alpha;
    for (FigurePalette palette : {FigurePalette::Safe, FigurePalette::Design}) {
        const Picture on = paint(palette, only({InnenwinkelBox}));
        const double baseY = on.baseY;
        const QPointF a(AX, baseY), b(BX, baseY), c(FX, baseY - height);
        const Picture free = paint(palette, only({InnenwinkelBox}), true);
        const QPointF freeC(FX, baseY - FreeApexRise);
        const double toA = std::atan2(-FreeApexRise, AX - FX) * 180 / M_PI;
        const double toB = std::atan2(-FreeApexRise, BX - FX) * 180 / M_PI;
        const double toM = std::atan2(-height, (AX + BX) / 2.0 - FX) * 180 / M_PI; // the radius CM
        const int found[] = {
            letterPixels(on, a, 0, alpha, 0, 40),
            letterPixels(on, b, 180 - beta, 180, 0, 40),
            letterPixels(on, c, -90 - beta, -90, 20, 40) + letterPixels(on, c, 270 - beta, 270, 20, 40),
            letterPixels(on, c, toM, -90 + alpha, 20, 40),
            // γ beside the altitude CF, in the wider of the angle's two parts
            letterPixels(free, freeC, toA, -90, 0, 40) + letterPixels(free, freeC, -90, toB, 0, 40),
        };
        for (int n : found) {
            if (palette == FigurePalette::Safe)
                EXPECT_GT(n, 6);
            else
                EXPECT_EQ(n, 0);
        }
    }
}

// Every filled part the painter draws keeps a good share of its own colour
// in sight, whatever is drawn after it: over random figures with every box
// ticked, C free in a third of them, in both palettes, at two sizes. The
// parts' colours are read off the pictures as above, not from the palette.
TEST(FigureColours, EveryFilledPartKeepsItsOwnColourInSight)
{
    std::mt19937 random(4711);
    const TickStates all{true, true, true, true, true, true};
    for (FigurePalette palette : {FigurePalette::Design, FigurePalette::Safe}) {
        const std::map<std::string, QRgb> colour = partColours(palette);
        std::map<std::string, double> least;
        for (const QSize size : {DesignPanelSize, QSize(1920, 1080)}) {
            LessonState start;
            placeStartHandles(start, size);
            LessonState settled = start;
            settleLesson(settled, size.width());
            std::uniform_int_distribution<int> x(0, size.width() - 1);
            for (int n = 0; n < 120; ++n) {
                int a = x(random), b = x(random);
                if (a > b)
                    std::swap(a, b);
                if (b - a < 140)
                    continue;
                PictureSource source;
                source.state = start;
                source.state.A().setX(a - settled.ShiftX);
                source.state.B().setX(b - settled.ShiftX);
                source.state.F().setX(std::uniform_int_distribution<int>(a + 67, b - 67)(random) - settled.ShiftX);
                if (n % 3 == 0) {
                    source.state.FreeC = true;
                    source.state.FreeApexY = start.A().y() - std::uniform_int_distribution<int>(40, 250)(random);
                }
                source.panel = source.paintBox = size;
                source.ticks = all;
                source.palette = palette;
                const RenderedPicture picture = renderPicture(source);
                const QImage image = picture.image.convertToFormat(QImage::Format_RGB32);
                for (const auto &[name, share] : ownColourShares(image, picture.drawn, colour))
                    least[name] = least.count(name) ? std::min(least[name], share) : share;
            }
        }
        for (const auto &[name, share] : least) {
            RecordProperty(name, std::to_string(share));
            EXPECT_GE(share, 0.4) << name << (palette == FigurePalette::Safe ? " (safe)" : " (design)");
        }
        EXPECT_GE(least.size(), 15u) << "most filled parts were looked at";
    }
}

} // namespace
