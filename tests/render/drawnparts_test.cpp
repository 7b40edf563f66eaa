// What a reader sees apart: over random figures, every box set, C free
// inside, on and outside the circle, and drawing areas from 300×200 to
// 3840×2160, the parts the painter reports are checked against each other:
// no text over another text, nor over a line or a mark it does not label,
// nor cut by the picture's edge.
#include "interact/drag.h"
#include "model/view.h"
#include "render/picture.h"
#include "thales/settle.h"
#include "tests/render/drawnfaults.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <algorithm>
#include <optional>
#include <random>
#include <string>

namespace {

// The segment–box test the painter's report rests on, against cases drawn by hand.
TEST(DrawnParts, ALineOverlapsABoxWhereItCrossesIt)
{
    const QRectF box(10, 10, 10, 10);
    const struct
    {
        QPointF p, q;
        bool crosses;
    } cases[] = {
        {{0, 0}, {30, 30}, true},    // through the corners' diagonal
        {{0, 15}, {30, 15}, true},   // straight across
        {{12, 12}, {14, 14}, true},  // wholly inside
        {{0, 0}, {30, 0}, false},    // above it
        {{0, 45}, {45, 0}, false},   // past the lower right corner
        {{0, 40.5}, {40.5, 0}, false}, // just past it
        {{0, 39.5}, {39.5, 0}, true},  // just through it
        {{0, 19.5}, {19.5, 0}, false}, // short of the upper left one
        {{15, 0}, {15, 9.9}, false}, // stops short
    };
    for (const auto &c : cases) {
        const DrawnPart line{DrawnKind::Line, QStringLiteral("l"), QPolygonF({c.p, c.q}), {}};
        EXPECT_EQ(overlaps(line, box), c.crosses) << c.p.x() << "," << c.p.y() << " " << c.q.x() << "," << c.q.y();
    }
    const DrawnPart mark{DrawnKind::Area, QStringLiteral("m"), pieOutline({0, 0}, 12, 270, 90), {}};
    EXPECT_TRUE(overlaps(mark, QRectF(2, 2, 3, 3))) << "inside the quarter pie below and right of its centre";
    EXPECT_FALSE(overlaps(mark, QRectF(-5, -5, 3, 3))) << "the quarter opposite";
}

struct Figure
{
    QSize size;
    std::array<int, 3> xs;
    std::optional<int> apexRise; // a free C this far above AB
    TickStates ticks;
    FigurePalette palette = FigurePalette::Design;
};

std::string describe(const Figure &f)
{
    std::string ticks;
    for (int box = 0; box < TickBoxCount; ++box)
        ticks += f.ticks[TickBox(box)] ? char('1' + box) : '-';
    return std::to_string(f.size.width()) + "x" + std::to_string(f.size.height()) + " points "
           + std::to_string(f.xs[0]) + "," + std::to_string(f.xs[1]) + "," + std::to_string(f.xs[2]) + " ticks "
           + ticks + (f.apexRise ? " apex rise " + std::to_string(*f.apexRise) : std::string())
           + (f.palette == FigurePalette::Safe ? " safe" : "");
}

int baseLineOf(QSize size)
{
    return lessonWithHandlesAt(size, {100, 300, 200}).A().y();
}

// How far the figure's pixels stand right of the drawing's at this size.
int shiftOf(QSize size)
{
    LessonState state = lessonWithHandlesAt(size, {100, 300, 200});
    settleLesson(state, size.width());
    return state.ShiftX;
}

// Whether a line or a mark of the figure reaches beyond the drawing area.
bool cutByTheEdge(const DrawnParts &drawn, QSize size)
{
    const QRectF picture(QPointF(0, 0), QSizeF(size));
    return std::any_of(drawn.begin(), drawn.end(),
                       [&](const DrawnPart &p) { return p.kind != DrawnKind::Text && !picture.contains(p.box()); });
}

RenderedPicture paintOf(const Figure &f)
{
    PictureSource source{lessonWithHandlesAt(f.size, f.xs), f.size, f.size, f.ticks};
    source.palette = f.palette;
    if (f.apexRise) {
        source.state.FreeC = true;
        source.state.FreeApexY = source.state.A().y() - *f.apexRise;
    }
    return renderPicture(source);
}

// Random figures as a pupil drags them, on drawing areas from 300×200 to
// 3840×2160 and of odd shapes: A and B anywhere on the area, F between
// them, each box ticked or not, either palette, and every third figure with
// C free somewhere above AB, into the result lines' rows too. Nothing is
// out of place; below the design's size, where the result lines do not
// fit, a line says so.
TEST(DrawnParts, NoTextCoversAnotherOrWhatItDoesNotLabelAndNoneIsCut)
{
    std::mt19937 random(20270102);
    const QSize sizes[] = {{300, 200},  {640, 480},   {2000, 300},  {300, 2000},  {826, 661},
                           {1024, 768}, {1366, 768}, {1920, 1080}, {3840, 2160}};
    int pictures = 0, free = 0, texts = 0, crampedPictures = 0, crampedFaults = 0;
    for (const QSize size : sizes) {
        const int shift = shiftOf(size), baseY = baseLineOf(size);
        std::uniform_int_distribution<int> x(0, size.width() - 1);
        for (int n = 0; n < 400; ++n) {
            int a = x(random), b = x(random);
            if (a > b)
                std::swap(a, b);
            if (b - a < LeastDiameter)
                continue;
            Figure f{size, {a - shift, b - shift, std::uniform_int_distribution<int>(a + 5, b - 5)(random) - shift},
                     std::nullopt, {}};
            for (int box = 0; box < TickBoxCount; ++box)
                f.ticks[TickBox(box)] = random() % 2;
            f.palette = random() % 2 ? FigurePalette::Safe : FigurePalette::Design; // the safe one writes α, β, γ
            // C free anywhere above AB, the result lines' rows at the top included.
            if (random() % 3 == 0) {
                f.apexRise = std::uniform_int_distribution<int>(5, std::max(6, baseY - 5))(random);
                ++free;
            }
            const RenderedPicture picture = paintOf(f);
            texts += int(std::count_if(picture.drawn.begin(), picture.drawn.end(),
                                       [](const DrawnPart &p) { return p.kind == DrawnKind::Text; }));
            // Where the drawing area is too small for the result lines, the
            // line that says so may stand over the figure; where the figure
            // reaches beyond the area, a letter at its edge may be cut.
            const bool figureCut = cutByTheEdge(picture.drawn, size);
            const bool cramped = picture.readoutsTooSmall || figureCut;
            for (const DrawnFault &fault : drawnFaults(picture.drawn, size)) {
                const bool note = picture.readoutsTooSmall
                                  && (fault.text->name.startsWith(QStringLiteral("line"))
                                      || (fault.over && fault.over->name.startsWith(QStringLiteral("line"))));
                if (note || (figureCut && !fault.over))
                    ++crampedFaults;
                else
                    ADD_FAILURE() << fault.said() << " at " << describe(f);
            }
            crampedPictures += cramped;
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 2500);
    EXPECT_GT(free, 400);
    EXPECT_GT(texts, 15000);
    EXPECT_LT(crampedFaults, crampedPictures / 10) << "even there, few";
}

bool coloured(QRgb p)
{
    return std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 24;
}

// The figures the pictures were found wanting at: C far outside with its
// sentence over the γ mark and the lines AC and CF; T on AC beside its small
// circle; F on M, the two letters on top of each other; U and the incircle;
// C dragged up into the rows of its own two lines, which wrote over its dot.
TEST(DrawnParts, TheFiguresFoundWantingReadApart)
{
    const struct
    {
        const char *what;
        std::array<int, 3> xs;
        std::optional<int> apexY;
        TickStates ticks;
    } cases[] = {
        {"C far outside", {149, 612, 250}, 150, {false, false, false, false, true, true}},
        {"T beside its small circle", {100, 600, 200}, std::nullopt, {true, true, true, true, true, true}},
        {"F on M", {149, 612, 380}, std::nullopt, {false, false, false, false, true, true}},
        {"U by the incircle", {100, 600, 250}, std::nullopt, {true, true, true, true, true, true}},
        {"C in the result lines", {149, 612, 200}, 180, {false, false, false, false, true, true}},
        {"C in them, marks off", {60, 700, 90}, 195, {false, false, false, false, false, true}},
    };
    for (const auto &c : cases) {
        Figure f{DesignPanelSize, c.xs, std::nullopt, c.ticks};
        if (c.apexY)
            f.apexRise = lessonWithHandlesAt(DesignPanelSize, c.xs).A().y() - *c.apexY;
        const RenderedPicture picture = paintOf(f);
        EXPECT_EQ(faultsOf(picture.drawn, DesignPanelSize), std::vector<std::string>{}) << c.what;
        // What the eye reads: no colour of a mark or a lune within a result line.
        const QImage image = picture.image.convertToFormat(QImage::Format_RGB32);
        for (const DrawnPart &text : picture.drawn) {
            if (text.kind != DrawnKind::Text || !text.name.startsWith(QStringLiteral("line")))
                continue;
            const QRect box = text.box().toAlignedRect();
            int colouredPixels = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x)
                    colouredPixels += coloured(image.pixel(x, y));
            }
            EXPECT_EQ(colouredPixels, 0) << c.what << ": " << text.name.toStdString();
        }
        // C's red dot, 9 pixels across, in sight whatever lies around it.
        const QPoint apex(c.xs[2] + shiftOf(DesignPanelSize), c.apexY.value_or(0));
        if (c.apexY) {
            int red = 0;
            for (int y = apex.y() - 4; y <= apex.y() + 4; ++y) {
                for (int x = apex.x() - 4; x <= apex.x() + 4; ++x)
                    red += image.pixel(x, y) == qRgb(255, 0, 0);
            }
            EXPECT_GE(red, 25) << c.what;
        }
    }
    // F on M: both letters shown, apart, below the diameter.
    const RenderedPicture fm = paintOf({DesignPanelSize, {149, 612, 380}, std::nullopt, cases[2].ticks});
    const auto letter = [&](const QString &name) {
        const auto it = std::find_if(fm.drawn.begin(), fm.drawn.end(),
                                     [&](const DrawnPart &p) { return p.kind == DrawnKind::Text && p.name == name; });
        return it == fm.drawn.end() ? QRectF() : it->box();
    };
    ASSERT_FALSE(letter("F").isEmpty());
    ASSERT_FALSE(letter("M").isEmpty());
    EXPECT_FALSE(letter("F").intersects(letter("M")));
}

// A drawing area too small or too narrow for the result lines as the
// design lays them out says so in their place; from the design's size up
// every line stands where the design has it.
TEST(DrawnParts, AnAreaTooSmallForTheResultLinesSaysSo)
{
    const TickStates all{true, true, true, true, true, true};
    const struct
    {
        QSize size;
        std::size_t lines;
    } cases[] = {{{300, 200}, 1}, {{2000, 300}, 1}, {{300, 2000}, 1}, {{826, 661}, 13}, {{1920, 1080}, 13}};
    for (const auto &c : cases) {
        LessonState state;
        placeStartHandles(state, c.size);
        const RenderedPicture picture = renderPicture({state, c.size, c.size, all});
        ASSERT_EQ(picture.readouts.size(), c.lines) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(picture.readoutsTooSmall, c.lines == 1);
        if (c.lines == 1) {
            EXPECT_EQ(picture.readouts.front().text, QStringLiteral("Zu klein für die Ergebnisse"));
        }
    }
}

} // namespace
