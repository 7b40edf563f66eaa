// Every step of both proofs as the painter draws it, over a table of
// figures (F near A, at M, near B; C free inside and outside): each part
// the step marks is in the painter's report, each segment and angle with
// its number beside it, no letter, number or result line lies over a part
// it does not label, and the step's colours show in the picture where the
// report puts the parts.
#include "interact/drag.h"
#include "model/view.h"
#include "proof/proofs.h"
#include "render/palette.h"
#include "render/picture.h"
#include "tests/render/drawnfaults.h"
#include "tests/render/visibleshare.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

struct Figure {
    const char *what;
    std::array<int, 3> xs;
    std::optional<int> apexRise; // a free C this high above AB
};

const Figure Figures[] = {
    {"F near A", {100, 600, 112}, std::nullopt}, {"F between", {100, 600, 230}, std::nullopt},
    {"F at M", {100, 600, 350}, std::nullopt},   {"F near B", {100, 600, 588}, std::nullopt},
    {"C inside", {100, 600, 230}, 120},          {"C outside", {150, 550, 400}, 300},
};

TEST(ProofMarks, EveryStepIsDrawnAsItSaysAndNoTextLiesOverIt)
{
    const TickStates ticks{true, true, true, true, true, true};
    int steps = 0;
    for (const Figure &f : Figures) {
        for (const Proof proof : {Proof::Thales, Proof::Lunes}) {
            for (int step = 0; step < proofStepCount(proof); ++step) {
                PictureSource source{lessonWithHandlesAt(DesignPanelSize, f.xs), DesignPanelSize, DesignPanelSize,
                                     ticks};
                if (f.apexRise) {
                    source.state.FreeC = true;
                    source.state.FreeApexY = source.state.A().y() - *f.apexRise;
                }
                source.state.ProofShown = {proof, step};
                const std::optional<ProofStep> shown = proofStepShown(source.state, ticks);
                ASSERT_TRUE(shown);
                source.proofMarks = shown->marks;
                const RenderedPicture picture = renderPicture(source);
                const QImage image = picture.image.convertToFormat(QImage::Format_RGB32);
                const std::string which =
                    std::string(f.what) + ", proof " + std::to_string(int(proof)) + " step " + std::to_string(step + 1);
                for (const ProofMark &mark : shown->marks) {
                    const QString name = QStringLiteral("proof ")
                        + (mark.kind == ProofMarkKind::Angle ? QStringLiteral("angle ") : QString()) + mark.part;
                    const bool reported = mark.part == QLatin1String("ABC")
                        || std::any_of(picture.drawn.begin(), picture.drawn.end(),
                                       [&](const DrawnPart &p) { return p.name == name; });
                    EXPECT_TRUE(reported) << which << ": " << name.toStdString();
                    // A segment's or an angle's number stands beside it, labelling it.
                    if (mark.kind != ProofMarkKind::Area) {
                        const bool numbered =
                            std::any_of(picture.drawn.begin(), picture.drawn.end(), [&](const DrawnPart &p) {
                                return p.kind == DrawnKind::Text && p.name == mark.value && p.touches.contains(name);
                            });
                        EXPECT_TRUE(numbered)
                            << which << ": " << mark.value.toStdString() << " at " << name.toStdString();
                    }
                }
                EXPECT_EQ(faultsOf(picture.drawn, DesignPanelSize), std::vector<std::string>{}) << which;
                // The angles of a pair in their colour, in sight: the angle at A
                // and beside CA alike, at B and beside CB in the other.
                for (const DrawnPart &part : picture.drawn) {
                    const bool first =
                        part.name == QLatin1String("proof angle A") || part.name == QLatin1String("proof angle ACM");
                    const bool second =
                        part.name == QLatin1String("proof angle B") || part.name == QLatin1String("proof angle BCM");
                    if (!first && !second)
                        continue;
                    const FigureColours &colours = figureColours(FigurePalette::Design);
                    const std::optional<double> seen = visibleShare(image, part, first ? colours.alpha : colours.beta);
                    if (seen) { // none: a sliver of a few degrees, all pen
                        EXPECT_GT(*seen, 0.6) << which << ": " << part.name.toStdString();
                    }
                }
                ++steps;
            }
        }
    }
    EXPECT_EQ(steps, 6 * 9);
}

} // namespace
