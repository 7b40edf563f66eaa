/*
 * Builds the sentences and marks of two proofs, one step at a time, for one figure of the lesson.
 * proofFigureOf measures the state once into a ProofFigure, and proofStep hands that figure to the
 * function of the step, so the steps measure nothing themselves. proofStepShown joins the two for
 * the step a state shows. The sentences are German source texts, looked up in the translation when
 * a step is built. Where the argument fails for C's place, the step still gives a sentence and
 * sets breaks. Nothing is kept between calls, so a new language or figure shows at the next one.
 */
#include "proof/proofs.h"

#include "model/view.h"
#include "numtext/numtext.h"
#include "thales/apex.h"
#include "thales/geometry.h"
#include "thales/readouts.h"
#include "thales/sheet.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString translated(const char *text)
{
    // The context must be the "Proofs" of the QT_TRANSLATE_NOOP marks, which translate nothing
    // themselves. With another context the lookup finds nothing and Qt gives back the German text.
    return QCoreApplication::translate("Proofs", text);
}

// Said where the numbers as printed miss their sum by a last place.
constexpr const char *RoundingNote =
    QT_TRANSLATE_NOOP("Proofs", "(Die gerundeten Werte weichen in der letzten Stelle ab.)");

// A number as the window's result lines write it, or as a worksheet's key
// does (every decimal of its kind).
QString number(ProofNumbers n, double value, int decimals)
{
    // Gaps goes the way of Filled: said drops the number from the sentence, but the marks still
    // get a text. DecimalText trims trailing zeros, so 70.0 gives "70".
    return n == ProofNumbers::Key ? everyDecimal(value, decimals) : DecimalText(value, 1, decimals);
}

QString mm(ProofNumbers n, double value)
{
    return number(n, value, 1) + QStringLiteral(" mm");
}

QString degrees(ProofNumbers n, double value)
{
    return number(n, value, 1) + QStringLiteral("°");
}

QString cm2(ProofNumbers n, double value)
{
    return number(n, value, 2) + QStringLiteral(" cm²");
}

RealPoint real(QPoint p)
{
    return {double(p.x()), double(p.y())};
}

double pixelsApart(RealPoint p, RealPoint q)
{
    return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
}

// A gap in a worksheet's sentence, room for a number and its unit.
const QString Gap = QStringLiteral("__________");

// A sentence with its numbers, each kept on one line with its unit; on a
// worksheet's gap text, a gap in each number's place.
QString said(ProofNumbers n, const char *text, std::initializer_list<QString> numbers)
{
    QString sentence = translated(text);
    // Each arg fills the lowest-numbered placeholder left, so the numbers must come in the order
    // %1, %2 and so on. With an empty list the sentence stays as it is.
    for (const QString &number : numbers)
        sentence = sentence.arg(n == ProofNumbers::Gaps ? Gap : number);
    // Done last, because the pattern needs the digit and its unit already together in the
    // sentence. A gap takes the place of both.
    return withUnitsKept(sentence);
}

// Where the printed numbers miss their sum by a last place, the sentence
// says so; a gap text has no numbers to say it of.
QString roundingNote(ProofNumbers n, bool apart)
{
    // The leading blank belongs to the result, so a caller appends it straight to a finished
    // sentence, and appends nothing where no note is due.
    return n == ProofNumbers::Filled && apart ? QLatin1Char(' ') + translated(RoundingNote) : QString();
}

// Thales' theorem, as a German textbook proves it.
ProofStep radiiStep(const ProofFigure &f, ProofNumbers n)
{
    // The task view's flag decides, not a comparison of lengths: MC may print another last place
    // than MA and still count as a radius.
    const bool onCircle = f.shown.rightTriangle;
    ProofStep step;
    // The third value groups what belongs together: MA, MB and a radius MC share 1, while an MC
    // off the circle gets 2.
    step.marks = {{ProofMarkKind::Segment, QStringLiteral("MA"), 1, mm(n, f.ma)},
                  {ProofMarkKind::Segment, QStringLiteral("MB"), 1, mm(n, f.mb)},
                  {ProofMarkKind::Segment, QStringLiteral("MC"), onCircle ? 1 : 2, mm(n, f.mc)}};
    if (onCircle) {
        step.sentence = said(
            n,
            QT_TRANSLATE_NOOP("Proofs",
                              "M ist der Mittelpunkt von AB. MA, MB und MC sind Radien des Thaleskreises, also gleich "
                              "lang: MA = MB = MC = %1."),
            {mm(n, f.ma)});
        // The texts are compared, not the doubles, so only a difference the reader can see adds
        // the measured MC, as 60.1 beside 60. Gaps and Key both leave it out, so a key has no
        // sentence its gap text lacks.
        if (mm(n, f.mc) != mm(n, f.ma) && n == ProofNumbers::Filled)
            step.sentence += QLatin1Char(' ')
                + said(n, QT_TRANSLATE_NOOP("Proofs", "Gemessen ist MC = %1, bis auf Rundung gleich."), {mm(n, f.mc)});
    } else {
        step.sentence =
            said(n,
                 QT_TRANSLATE_NOOP("Proofs",
                                   "M ist der Mittelpunkt von AB: MA = MB = %1. C liegt nicht auf dem Thaleskreis: "
                                   "MC = %2 ist kein Radius. Hier bricht der Beweis ab."),
                 {mm(n, f.ma), mm(n, f.mc)});
        step.breaks = true;
    }
    return step;
}

// The base angles of AMC and BMC in pairs: the angle at A and the part of γ
// beside CA in one colour, the angle at B and the part beside CB in another.
std::vector<ProofMark> pairedAngles(const ProofFigure &f)
{
    return {{ProofMarkKind::Angle, QStringLiteral("A"), 1, degrees(ProofNumbers::Filled, f.atA)},
            {ProofMarkKind::Angle, QStringLiteral("ACM"), 1, degrees(ProofNumbers::Filled, f.besideCA)},
            {ProofMarkKind::Angle, QStringLiteral("B"), 2, degrees(ProofNumbers::Filled, f.atB)},
            {ProofMarkKind::Angle, QStringLiteral("BCM"), 2, degrees(ProofNumbers::Filled, f.besideCB)}};
}

ProofStep baseAnglesStep(const ProofFigure &f, ProofNumbers n)
{
    ProofStep step;
    step.marks = pairedAngles(f);
    if (f.shown.rightTriangle) {
        // Two numbers are enough here: ACM equals the angle at A and BCM the one at B. The
        // separately measured besideCA and besideCB appear only in the marks.
        step.sentence = said(
            n,
            QT_TRANSLATE_NOOP("Proofs",
                              "Die Dreiecke AMC und BMC sind gleichschenklig, ihre Basiswinkel also gleich groß: "
                              "der Winkel bei A und der Winkel ACM je %1, der Winkel bei B und der Winkel BCM je %2."),
            {degrees(n, f.atA), degrees(n, f.atB)});
    } else {
        step.sentence =
            said(n,
                 QT_TRANSLATE_NOOP("Proofs",
                                   "Ohne gleich lange Schenkel sind die Winkel nicht gleich groß: bei A %1, ACM %2; "
                                   "bei B %3, BCM %4."),
                 {degrees(n, f.atA), degrees(n, f.besideCA), degrees(n, f.atB), degrees(n, f.besideCB)});
        step.breaks = true;
    }
    return step;
}

ProofStep angleSumStep(const ProofFigure &f, ProofNumbers n)
{
    ProofStep step;
    step.marks = pairedAngles(f);
    if (f.shown.rightTriangle) {
        step.sentence =
            said(n,
                 QT_TRANSLATE_NOOP("Proofs",
                                   "Die Winkelsumme im Dreieck ABC ist 180°: α + β + γ = 180°, und γ = α + β. Also ist "
                                   "2γ = 180° und γ = 90°. Hier: %1 + %2 + 90° = 180°."),
                 {degrees(n, f.atA), degrees(n, f.atB)});
        // 90° and 180° are fixed text in the sentence, so the two acute angles are checked against
        // 90: 36.9 + 53.2 prints 90.1 and brings the note, 36.9 + 53.1 does not. Formatting the
        // sum first drops the tiny error of adding doubles.
        step.sentence += roundingNote(n, degrees(n, f.atA + f.atB) != degrees(n, 90));
    } else {
        step.sentence =
            said(n,
                 QT_TRANSLATE_NOOP("Proofs",
                                   "Die Winkelsumme ist auch hier 180°: %1 + %2 + %3 = 180°, doch γ ist nicht α + β."),
                 {degrees(n, f.atA), degrees(n, f.atB), degrees(n, f.gamma)});
        step.breaks = true;
    }
    return step;
}

ProofStep converseStep(const ProofFigure &f, ProofNumbers n)
{
    ProofStep step;
    step.marks = {{ProofMarkKind::Angle, QStringLiteral("C"), 1, degrees(n, f.gamma)}};
    // The macro only marks these texts; said looks up the chosen one. A place that is neither
    // Inside nor Outside gets the sentence for the circle.
    const char *where = f.shown.place == ApexPlace::Inside
        ? QT_TRANSLATE_NOOP("Proofs", "Hier liegt C innerhalb: γ = %1.")
        : f.shown.place == ApexPlace::Outside ? QT_TRANSLATE_NOOP("Proofs", "Hier liegt C außerhalb: γ = %1.")
                                              : QT_TRANSLATE_NOOP("Proofs", "Hier liegt C auf dem Kreis: γ = %1.");
    // The general sentence has no number, hence the empty list; the second call adds this figure's
    // γ. breaks stays false, since the converse holds wherever C lies.
    step.sentence =
        said(n,
             QT_TRANSLATE_NOOP("Proofs",
                               "Umgekehrt: Liegt C innerhalb des Thaleskreises, ist γ > 90°; liegt C außerhalb, ist "
                               "γ < 90°."),
             {})
        + QLatin1Char(' ') + said(n, where, {degrees(n, f.gamma)});
    return step;
}

// The lunes of Hippocrates.
ProofStep halfDiscStep(ProofNumbers n, const char *text, const QString &side, double legMm, double area)
{
    ProofStep step;
    step.marks = {{ProofMarkKind::Area, QStringLiteral("half disc ") + side, 1, cm2(n, area)}};
    // Two decimals in centimetres keep the tenth of a millimetre: 84.3 mm becomes 8.43 cm. The
    // length fills %1 and the area %2, an order each text passed in must keep.
    step.sentence = said(n, text, {number(n, legMm / 10, 2) + QStringLiteral(" cm"), cm2(n, area)});
    return step;
}

ProofStep pythagorasStep(const ProofFigure &f, ProofNumbers n)
{
    ProofStep step;
    step.marks = {{ProofMarkKind::Area, QStringLiteral("half disc AC"), 1, cm2(n, f.halfDiscAC)},
                  {ProofMarkKind::Area, QStringLiteral("half disc BC"), 2, cm2(n, f.halfDiscBC)},
                  {ProofMarkKind::Area, QStringLiteral("half disc AB"), 3, cm2(n, f.halfDiscAB)}};
    step.sentence =
        said(n,
             QT_TRANSLATE_NOOP("Proofs",
                               "Nach dem Satz des Pythagoras ist AC² + BC² = AB², also sind die Halbkreise über den "
                               "Katheten zusammen so groß wie der über der Hypotenuse: %1 + %2 = %3."),
             {cm2(n, f.halfDiscAC), cm2(n, f.halfDiscBC), cm2(n, f.halfDiscAB)});
    // Areas rounded one by one can miss their sum: 10.13 + 5.22 prints 15.35 where the half disc
    // over AB may print 15.34.
    step.sentence += roundingNote(n, cm2(n, f.halfDiscAC + f.halfDiscBC) != cm2(n, f.halfDiscAB));
    return step;
}

ProofStep segmentsStep(const ProofFigure &f, ProofNumbers n)
{
    ProofStep step;
    step.marks = {{ProofMarkKind::Area, QStringLiteral("segment AC"), 3, cm2(n, f.segmentAC)},
                  {ProofMarkKind::Area, QStringLiteral("segment BC"), 3, cm2(n, f.segmentBC)},
                  {ProofMarkKind::Area, QStringLiteral("lune AC"), 1, cm2(n, f.shown.luneAC)},
                  {ProofMarkKind::Area, QStringLiteral("lune BC"), 2, cm2(n, f.shown.luneBC)},
                  {ProofMarkKind::Area, QStringLiteral("ABC"), 4, cm2(n, f.triangle)}};
    // Both sides of the Pythagoras step lose the same two segments. The total printed for the
    // triangle is the task view's lune sum, while the mark ABC carries the area worked out from
    // the legs.
    step.sentence =
        said(n,
             QT_TRANSLATE_NOOP("Proofs",
                               "Nimmt man auf beiden Seiten die Kreisabschnitte über AC (%1) und BC (%2) weg, bleiben "
                               "links die beiden Möndchen, rechts das Dreieck: %3 + %4 = %5."),
             {cm2(n, f.segmentAC), cm2(n, f.segmentBC), cm2(n, f.shown.luneAC), cm2(n, f.shown.luneBC),
              cm2(n, f.shown.luneSum)});
    step.sentence += roundingNote(n, cm2(n, f.shown.luneAC + f.shown.luneBC) != cm2(n, f.shown.luneSum));
    return step;
}

ProofStep lunesStep(const ProofFigure &f, int step, ProofNumbers n)
{
    // Tested before the step number, so off the circle each step of this proof gives the same
    // sentence, without marks. It holds no numbers, so n plays no part.
    if (!f.shown.rightTriangle) {
        ProofStep off;
        off.sentence = translated(
            QT_TRANSLATE_NOOP("Proofs",
                              "Die Möndchen gibt es nur mit einem rechten Winkel bei C: C muss auf dem Thaleskreis "
                              "liegen."));
        off.breaks = true;
        return off;
    }
    switch (step) {
    case 0:
        return halfDiscStep(
            n, QT_TRANSLATE_NOOP("Proofs", "Der Halbkreis über AC (AC = %1) hat den Flächeninhalt π · AC² / 8 = %2."),
            QStringLiteral("AC"), f.shown.legAC, f.halfDiscAC);
    case 1:
        return halfDiscStep(
            n, QT_TRANSLATE_NOOP("Proofs", "Der Halbkreis über BC (BC = %1) hat den Flächeninhalt π · BC² / 8 = %2."),
            QStringLiteral("BC"), f.shown.legBC, f.halfDiscBC);
    case 2:
        return halfDiscStep(
            n,
            QT_TRANSLATE_NOOP(
                "Proofs", "Der Halbkreis über AB (AB = %1), der Thaleskreis, hat den Flächeninhalt π · AB² / 8 = %2."),
            QStringLiteral("AB"), f.shown.hypotenuse, f.halfDiscAB);
    case 3:
        return pythagorasStep(f, n);
    // Step 4, and also any number outside 0 to 4.
    default:
        return segmentsStep(f, n);
    }
}

} // namespace

ProofFigure proofFigureOf(const LessonState &state, const TickStates &ticks)
{
    ProofFigure f;
    f.shown = taskViewOf(state, ticks);
    const int baseY = baseLineY(state.ViewScale);
    const ThalesGeometry g = thalesGeometry(state.A(), state.B(), state.F(), baseY);
    // Only shown is filled by now; the lengths stay 0 and gamma 90. A caller must look at
    // shown.defined before it uses the figure, as proofStepShown does.
    if (!g.defined)
        return f;
    const Apex apex = apexOf(state, g);
    const RealPoint a = real(state.A()), b = real(state.B()), c = apex.at, m = g.M;
    // Dividing by ReadoutScale turns pixels into millimetres. Rounding here, once, lets the steps
    // add and compare the numbers as printed instead of finer values beneath them.
    f.ma = shownNumber(pixelsApart(m, a) / ReadoutScale, 1);
    f.mb = shownNumber(pixelsApart(m, b) / ReadoutScale, 1);
    f.mc = shownNumber(pixelsApart(m, c) / ReadoutScale, 1);
    f.gamma = f.shown.gamma;
    // On the circle the acute angles come from the task view, so the proof agrees with the result
    // lines. Otherwise they are measured, with the angle's own corner as the first argument.
    if (f.shown.rightTriangle) {
        f.atA = f.shown.alpha;
        f.atB = f.shown.beta;
    } else {
        f.atA = shownNumber(angleBetween(a, b, c), 1);
        f.atB = shownNumber(angleBetween(b, c, a), 1);
    }
    f.besideCA = shownNumber(angleBetween(c, a, m), 1);
    f.besideCB = shownNumber(angleBetween(c, b, m), 1);
    f.halfDiscAC = shownNumber(HalfDiscArea(LuneChordAC(g, state.A().x())), 2);
    f.halfDiscBC = shownNumber(HalfDiscArea(LuneChordBC(g, state.B().x())), 2);
    f.halfDiscAB = shownNumber(HalfDiscArea(g.HypotenuseAB), 2);
    // A and B lie on the base line at one height, so the difference in x is the whole length AB,
    // positive only while B is to the right of A.
    const int diameter = state.B().x() - state.A().x();
    f.segmentAC = shownNumber(SegmentArea(diameter, LuneChordAC(g, state.A().x())), 2);
    f.segmentBC = shownNumber(SegmentArea(diameter, LuneChordBC(g, state.B().x())), 2);
    // Half the product of the legs is the area because they meet at a right angle. segmentsStep
    // reads it, and lunesStep lets that run only with a right triangle.
    f.triangle = shownNumber(g.LegAC * g.LegBC / 2 * 0.0025, 2);
    return f;
}

ProofStep proofStep(Proof proof, int step, const ProofFigure &figure, ProofNumbers numbers)
{
    // Only Lunes is singled out, so Proof::None would run the Thales steps; the caller has to sort
    // it out first.
    if (proof == Proof::Lunes)
        return lunesStep(figure, step, numbers);
    switch (step) {
    case 0:
        return radiiStep(figure, numbers);
    case 1:
        return baseAnglesStep(figure, numbers);
    case 2:
        return angleSumStep(figure, numbers);
    default:
        return converseStep(figure, numbers);
    }
}

QString proofName(Proof proof)
{
    switch (proof) {
    case Proof::Thales:
        return translated(QT_TRANSLATE_NOOP("Proofs", "Satz des Thales"));
    case Proof::Lunes:
        return translated(QT_TRANSLATE_NOOP("Proofs", "Möndchen des Hippokrates"));
    case Proof::None:
        break;
    }
    return {};
}

std::optional<ProofStep> proofStepShown(const LessonState &state, const TickStates &ticks)
{
    const ProofPlace place = state.ProofShown;
    if (place.proof == Proof::None)
        return std::nullopt;
    const ProofFigure figure = proofFigureOf(state, ticks);
    // A figure without a triangle has no lengths or angles to put into a sentence, so no step is
    // given, just as outside a proof.
    if (!figure.shown.defined)
        return std::nullopt;
    return proofStep(place.proof, place.step, figure);
}
