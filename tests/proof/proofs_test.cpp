// Every step of the two proofs against the figure it is shown on. The
// expected numbers are worked out here from the figure's own points: C on
// the circle by the altitude theorem (h² = AF · FB), the radii and legs as
// distances, the angles from their tangents, the half discs as π · s² / 8,
// the segments from their central angles, the triangle as AB · h / 2; each
// written as the result lines write numbers (2 pixels a millimetre, square
// centimetres from square pixels times 0,0025).

#include "model/view.h"
#include "proof/proofs.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Degrees = 180 / Pi;

// A figure: A at x 100, the diameter and F's distance from A in pixels, and
// a free C this many pixels above (or, negative, below) its place on the arc.
struct Figure
{
    const char *what;
    int ab, af;
    int apexAboveArc = 0;
};

struct Worked
{
    LessonState state;
    double h = 0;      // C's height above AB
    double mc = 0;     // M to C, in pixels
    double ac = 0, bc = 0;
};

Worked workedOut(const Figure &f)
{
    Worked w;
    placeStartHandles(w.state, DesignPanelSize);
    const int baseY = w.state.A().y();
    w.state.A().setX(100);
    w.state.B().setX(100 + f.ab);
    w.state.F().setX(100 + f.af);
    w.h = std::sqrt(double(f.af) * (f.ab - f.af));
    if (f.apexAboveArc != 0) {
        w.state.FreeC = true;
        const int y = int(std::lround(baseY - w.h)) - f.apexAboveArc;
        w.state.FreeApexY = y;
        w.h = baseY - y;
    }
    w.mc = std::hypot(f.af - f.ab / 2.0, w.h);
    w.ac = std::hypot(double(f.af), w.h);
    w.bc = std::hypot(double(f.ab - f.af), w.h);
    return w;
}

// A number as the result lines write it, in German: one decimal for
// millimetres and degrees, two for square centimetres, no trailing zeros.
QString german(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}
QString mm(double pixels)
{
    return german(pixels / 2, 1) + QStringLiteral(" mm");
}
QString deg(double value)
{
    return german(value, 1) + QStringLiteral("°");
}
QString cm2(double squarePixels)
{
    return german(squarePixels * 0.0025, 2) + QStringLiteral(" cm²");
}

QString plain(QString text)
{
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

const ProofMark *markOf(const ProofStep &step, const QString &part)
{
    for (const ProofMark &mark : step.marks) {
        if (mark.part == part)
            return &mark;
    }
    return nullptr;
}

// The figures: F near A, at M and near B, and between; C free inside and
// outside the circle.
const Figure OnTheCircle[] = {
    {"F near A", 500, 5},   {"F between", 500, 130}, {"F at M", 500, 250},
    {"F near B", 500, 495}, {"a short AB", 120, 40},
};
const Figure OffTheCircle[] = {
    {"C inside", 500, 130, -60},
    {"C outside", 500, 300, 90},
    {"C inside, F near B", 400, 390, -5},
};

TEST(ThalesProof, EachStepShowsWhatTheFigureHolds)
{
    for (const Figure &f : OnTheCircle) {
        const Worked w = workedOut(f);
        const ProofFigure figure = proofFigureOf(w.state, {});
        ASSERT_EQ(proofStepCount(Proof::Thales), 4);
        const double alpha = std::atan2(w.h, f.af) * Degrees, beta = std::atan2(w.h, f.ab - f.af) * Degrees;

        const ProofStep radii = proofStep(Proof::Thales, 0, figure);
        EXPECT_FALSE(radii.breaks) << f.what;
        EXPECT_TRUE(plain(radii.sentence).contains(QStringLiteral("MA = MB = MC = ") + mm(f.ab / 2.0))) << f.what;
        for (const char *radius : {"MA", "MB", "MC"}) {
            const ProofMark *mark = markOf(radii, QString::fromLatin1(radius));
            ASSERT_TRUE(mark) << radius;
            EXPECT_EQ(mark->group, 1) << f.what << ": " << radius << ", marked alike";
            EXPECT_EQ(mark->value, mm(QString::fromLatin1(radius) == QLatin1String("MC") ? w.mc : f.ab / 2.0));
        }

        // AMC and BMC are isosceles: the angle at A and the part of γ beside
        // CA are alike, in one colour; at B and beside CB, in another.
        const ProofStep base = proofStep(Proof::Thales, 1, figure);
        EXPECT_FALSE(base.breaks);
        EXPECT_EQ(markOf(base, QStringLiteral("A"))->value, deg(alpha)) << f.what;
        EXPECT_EQ(markOf(base, QStringLiteral("ACM"))->value, deg(alpha)) << f.what;
        EXPECT_EQ(markOf(base, QStringLiteral("B"))->value, deg(beta)) << f.what;
        EXPECT_EQ(markOf(base, QStringLiteral("BCM"))->value, deg(beta)) << f.what;
        EXPECT_EQ(markOf(base, QStringLiteral("A"))->group, markOf(base, QStringLiteral("ACM"))->group);
        EXPECT_EQ(markOf(base, QStringLiteral("B"))->group, markOf(base, QStringLiteral("BCM"))->group);
        EXPECT_NE(markOf(base, QStringLiteral("A"))->group, markOf(base, QStringLiteral("B"))->group);
        EXPECT_TRUE(plain(base.sentence).contains(deg(alpha)) && plain(base.sentence).contains(deg(beta))) << f.what;

        const ProofStep sum = proofStep(Proof::Thales, 2, figure);
        EXPECT_TRUE(plain(sum.sentence).contains(deg(alpha) + QStringLiteral(" + ") + deg(beta) + QStringLiteral(" + 90° = 180°")))
            << f.what;
        // Where the rounded angles do not add up to 90°, the step says so.
        const bool apart = deg(alpha + beta) != deg(90)
                           && german(std::round(alpha * 10) / 10 + std::round(beta * 10) / 10, 1) != QStringLiteral("90");
        EXPECT_EQ(sum.sentence.contains(QStringLiteral("Rundung")) || sum.sentence.contains(QStringLiteral("gerundeten")),
                  apart)
            << f.what;

        const ProofStep converse = proofStep(Proof::Thales, 3, figure);
        EXPECT_TRUE(plain(converse.sentence).contains(QStringLiteral("auf dem Kreis: γ = 90°"))) << f.what;
    }
}

// With C off the circle the argument breaks where MC is no radius, and the
// steps say so; the converse tells inside from outside.
TEST(ThalesProof, OffTheCircleTheArgumentBreaksAndTheConverseHolds)
{
    for (const Figure &f : OffTheCircle) {
        const Worked w = workedOut(f);
        const ProofFigure figure = proofFigureOf(w.state, {});
        const ProofStep radii = proofStep(Proof::Thales, 0, figure);
        EXPECT_TRUE(radii.breaks) << f.what;
        EXPECT_TRUE(plain(radii.sentence).contains(QStringLiteral("MC = ") + mm(w.mc) + QStringLiteral(" ist kein Radius")))
            << f.what << ": " << plain(radii.sentence).toStdString();
        EXPECT_NE(markOf(radii, QStringLiteral("MC"))->group, markOf(radii, QStringLiteral("MA"))->group)
            << "MC no longer marked as a radius";
        EXPECT_TRUE(proofStep(Proof::Thales, 1, figure).breaks);
        EXPECT_TRUE(proofStep(Proof::Thales, 2, figure).breaks);

        const double gamma = (std::atan2(f.af, w.h) + std::atan2(f.ab - f.af, w.h)) * Degrees;
        const bool inside = w.mc < f.ab / 2.0;
        EXPECT_EQ(inside, gamma > 90) << f.what << ": the converse, in the test's own numbers";
        const ProofStep converse = proofStep(Proof::Thales, 3, figure);
        EXPECT_FALSE(converse.breaks);
        EXPECT_TRUE(plain(converse.sentence)
                        .contains((inside ? QStringLiteral("innerhalb: γ = ") : QStringLiteral("außerhalb: γ = ")) + deg(gamma)))
            << f.what << ": " << plain(converse.sentence).toStdString();
        // The lunes need the right angle.
        EXPECT_TRUE(proofStep(Proof::Lunes, 0, figure).breaks) << f.what;
    }
}

TEST(LunesProof, TheAreasAddUpAsTheStepsPrintThem)
{
    for (const Figure &f : OnTheCircle) {
        const Worked w = workedOut(f);
        const ProofFigure figure = proofFigureOf(w.state, {});
        ASSERT_EQ(proofStepCount(Proof::Lunes), 5);
        const double r = f.ab / 2.0;
        const double halfAC = Pi * w.ac * w.ac / 8, halfBC = Pi * w.bc * w.bc / 8, halfAB = Pi * f.ab * f.ab / 8;
        // The segment of the Thales circle over a chord s: (r² / 2)(θ − sin θ), θ = 2 · asin(s / 2r).
        const auto segment = [&](double s) {
            const double theta = 2 * std::asin(s / (2 * r));
            return r * r / 2 * (theta - std::sin(theta));
        };
        const double triangle = f.ab * w.h / 2;

        const struct
        {
            int step;
            const char *part;
            double squarePixels;
        } shown[] = {
            {0, "half disc AC", halfAC}, {1, "half disc BC", halfBC}, {2, "half disc AB", halfAB},
            {3, "half disc AC", halfAC}, {3, "half disc BC", halfBC}, {3, "half disc AB", halfAB},
            {4, "segment AC", segment(w.ac)}, {4, "segment BC", segment(w.bc)},
            {4, "lune AC", halfAC - segment(w.ac)}, {4, "lune BC", halfBC - segment(w.bc)},
            {4, "ABC", triangle},
        };
        for (const auto &s : shown) {
            const ProofStep step = proofStep(Proof::Lunes, s.step, figure);
            EXPECT_FALSE(step.breaks);
            const ProofMark *mark = markOf(step, QString::fromLatin1(s.part));
            ASSERT_TRUE(mark) << f.what << ": step " << s.step << " " << s.part;
            EXPECT_EQ(mark->value, cm2(s.squarePixels)) << f.what << ": step " << s.step << " " << s.part;
            EXPECT_TRUE(plain(step.sentence).contains(cm2(s.squarePixels)))
                << f.what << ": step " << s.step << " " << plain(step.sentence).toStdString();
        }
        // Each step's colours: the two half discs apart, the segments taken away alike.
        const ProofStep pythagoras = proofStep(Proof::Lunes, 3, figure);
        EXPECT_NE(markOf(pythagoras, QStringLiteral("half disc AC"))->group,
                  markOf(pythagoras, QStringLiteral("half disc BC"))->group);
        const ProofStep taken = proofStep(Proof::Lunes, 4, figure);
        EXPECT_EQ(markOf(taken, QStringLiteral("segment AC"))->group, markOf(taken, QStringLiteral("segment BC"))->group);
        // The printed sums: where the rounded parts miss the printed whole, the step says so.
        const auto rounded = [](double squarePixels) { return std::round(squarePixels * 0.25) / 100; };
        const bool pythagorasApart = cm2((rounded(halfAC) + rounded(halfBC)) / 0.0025) != cm2(halfAB);
        EXPECT_EQ(pythagoras.sentence.contains(QStringLiteral("gerundeten")), pythagorasApart) << f.what;
    }
}

TEST(Proofs, EveryStepHasASentenceAndNamesItsProof)
{
    const Worked w = workedOut(OnTheCircle[1]);
    const ProofFigure figure = proofFigureOf(w.state, {});
    for (const Proof proof : {Proof::Thales, Proof::Lunes}) {
        EXPECT_FALSE(proofName(proof).isEmpty());
        for (int step = 0; step < proofStepCount(proof); ++step) {
            const ProofStep shown = proofStep(proof, step, figure);
            EXPECT_GT(shown.sentence.size(), 30);
            EXPECT_FALSE(shown.marks.empty()) << "step " << step;
            EXPECT_FALSE(shown.sentence.contains(QRegularExpression(QStringLiteral("%\\d")))) << "every number filled in";
        }
    }
    EXPECT_EQ(proofStepCount(Proof::None), 0);
}

} // namespace
