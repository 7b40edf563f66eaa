/*
 * Sets geometry tasks for three school grades and turns one table row, together with the current
 * state of the figure, into a verdict and the texts around it. The row's fits function judges the
 * TaskView, while givensOf rounds figure values to the numbers printed in the question. Those
 * givens then feed both taskText and taskAnswer, so the same set has to serve the question and its
 * calculation, even if the figure moves in between. taskDone and taskSolution read the view they
 * are handed instead. The tables are constant and hold untranslated source strings, which are
 * looked up in the context "Tasks" when a text is built.
 */
#include "tasks/catalogue.h"

#include "numtext/numtext.h"
#include "tasks/answer.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Without this slack, the tiny residue of a binary subtraction could make a matching figure look
// missed, or make one of two equally good places of F look nearer than the other.
constexpr double Exact = 1e-9; // shown numbers read back are compared with this slack

// How far a figure is from what a task asks, in the numbers its lines show:
// 0 where they show it.
using Offness = double (*)(const TaskView &);

// The figure meets the task where its lines show it, or where no other
// place of F shows it nearer: the best the pupil can do where the pixels
// step past the value. The places are tried outwards from F, so that a
// figure that is not the best is told so at the first nearer place.
TaskFit fitByFoot(const TaskView &v, Offness off)
{
    // The distance at the present F is the mark that other places have to beat. It is measured
    // with the same function as theirs, so the unit does not matter: degrees, millimetres and cm²
    // all work.
    const double here = off(v);
    // Nothing can be nearer than zero, so the search is skipped when the lines already show the
    // value.
    if (here < Exact)
        return TaskFit::Shown;
    const int least = leastFoot(v), most = mostFoot(v);
    // The loop runs while at least one side still has places left. With F at 3 in a range from 1
    // to 10, steps 1 and 2 test both sides, and steps 3 to 7 test the right side alone. Joining
    // the two conditions with "and" would stop at step 2 and overlook the places from 6 to 10.
    for (int step = 1; v.af - step >= least || v.af + step <= most; ++step) {
        for (const int af : {v.af - step, v.af + step}) {
            // The range is tested first, so withFootAt is not asked for a place beyond the ends
            // when one side has run out. A place must be nearer by more than the slack: if one
            // pixel shows 29.9° and the next 30.1° for a wanted 30°, both are 0.1 off and either
            // one is accepted.
            if (af >= least && af <= most && off(withFootAt(v, af)) < here - Exact)
                return TaskFit::Missed;
        }
    }
    // Reached after every other place has been tried, so this result costs a full scan of the
    // range, with one computed view for each place.
    return TaskFit::AsNearAsPixels;
}

// For conditions that either hold or do not, with no nearest pixel to fall back on. Tasks judged
// through this function therefore never get the pixel remark in taskDone.
TaskFit fitWhen(bool met)
{
    return met ? TaskFit::Shown : TaskFit::Missed;
}

bool ticked(const TaskView &v, TickBox box)
{
    return v.ticks[box];
}

// The tick alone is not enough: the box can stay ticked while C is free and the angle at C is no
// longer right, and the lune tasks must not count as met then.
bool lunesShown(const TaskView &v)
{
    return v.rightTriangle && ticked(v, MoendchenBox);
}

// F at the middle of AB, or for an odd diameter on a pixel beside it.
TaskFit footAtMiddle(const TaskView &v)
{
    // Doubling AF compares it with AB in whole numbers, without a half pixel. With AB = 301, F at
    // 150 or 151 gives 1 and counts as near as pixels allow, while 149 gives 3 and is missed. With
    // an even AB the difference is even too, so a foot one pixel off gives 2 and is missed.
    const int off = std::abs(2 * v.af - v.ab);
    return off == 0 ? TaskFit::Shown : off == 1 ? TaskFit::AsNearAsPixels : TaskFit::Missed;
}

// Works for 30 and 60 alone, since every value other than 30 is measured against 60. Offness is a
// plain function pointer, so a lambda that captured degrees would not convert to it; each angle
// needs a lambda with its number written in, and another angle needs another branch.
TaskFit alphaIs(const TaskView &v, double degrees)
{
    // This check has to come before the search: fitByFoot finds some best place for F whatever the
    // figure is, and would report that place as met.
    if (!v.rightTriangle)
        return TaskFit::Missed;
    return degrees == 30 ? fitByFoot(v, [](const TaskView &w) { return std::fabs(w.alpha - 30); })
                         : fitByFoot(v, [](const TaskView &w) { return std::fabs(w.alpha - 60); });
}

// This function and the ones after it give the tables plain function pointers for given, quoted,
// shown and exact. They pass on the view's value as it is; rounding happens later, with the
// decimals written beside the pointer in the table.
double legAC(const TaskView &v)
{
    return v.legAC;
}
double legBC(const TaskView &v)
{
    return v.legBC;
}
double alpha(const TaskView &v)
{
    return v.alpha;
}
double gamma(const TaskView &v)
{
    return v.gamma;
}
// Converts to millimetres, unlike the field v.af, which is the pixel position that fitByFoot steps
// through. The two must not be mixed in a task.
double af(const TaskView &v)
{
    return v.afMillimetres();
}
double fb(const TaskView &v)
{
    return v.fbMillimetres();
}
double hypotenuse(const TaskView &v)
{
    return v.hypotenuse;
}
double incircle(const TaskView &v)
{
    return v.incircle;
}
double luneAC(const TaskView &v)
{
    return v.luneAC;
}
double luneBC(const TaskView &v)
{
    return v.luneBC;
}
double luneSum(const TaskView &v)
{
    return v.luneSum;
}

// Where C lies, as the line under the results says it.
constexpr std::array<const char *, 3> ApexPlaces = {
    QT_TRANSLATE_NOOP("Tasks", "innerhalb des Thaleskreises"),
    QT_TRANSLATE_NOOP("Tasks", "auf dem Thaleskreis"),
    QT_TRANSLATE_NOOP("Tasks", "außerhalb des Thaleskreises"),
};

// Members left out of a row keep their defaults, and the later code tests the pointers for null
// before calling them. The entries of quoted fill %1, %2 in done from left to right, and
// rightChoice counts from 0, so 2 picks the third entry of ApexPlaces. Where before is set, it
// describes a state that cannot hold together with fits, so the figure has to pass through one to
// reach the other.
constexpr Task Grade7to8[] = {
    {.text = QT_TRANSLATE_NOOP("Tasks", "Verschiebe F so, dass α = 30° ist."),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Je näher F an B liegt, desto kleiner wird α. Die Ergebnisse zeigen α als „Winkel Alpha“."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: α = %1°. Mit γ = 90° ist dann β = 90° − α, denn α + β + γ = 180°."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "AF = 3/4 · AB, denn AC = AB · cos 30° und AC² = AB · AF."),
     .fits = [](const TaskView &v) { return alphaIs(v, 30); },
     .quoted = {{{alpha, 1}}}},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Mache das Dreieck gleichschenklig."),
     .hint = QT_TRANSLATE_NOOP("Tasks", "In einem gleichschenkligen Dreieck sind zwei Seiten gleich lang. Vergleiche AC und BC."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: AC = %1 mm und BC = %2 mm. Sind AC und BC gleich lang, liegt F auf M, und α = β = 45°."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "F auf M: AF = FB."),
     .fits = [](const TaskView &v) {
         // The legs are compared as lengths instead of testing F against M, so the verdict rests
         // on the two numbers that done quotes. With an odd diameter no pixel is the exact middle,
         // and fitByFoot then accepts the best neighbour.
         return v.rightTriangle ? fitByFoot(v, [](const TaskView &w) { return std::fabs(w.legAC - w.legBC); })
                                : TaskFit::Missed;
     },
     .quoted = {{{legAC, 1}, {legBC, 1}}}},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Setze C frei und bringe C so, dass γ größer als 90° ist. Wo liegt C dann?"),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Setze ein Häkchen bei „C frei“ und ziehe C mit der Maus nach unten."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: γ = %1° ist größer als 90°, und C liegt innerhalb des Thaleskreises."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "C innerhalb des Thaleskreises."),
     .fits = [](const TaskView &v) { return fitWhen(v.freeC && v.place == ApexPlace::Inside); },
     .quoted = {{{gamma, 1}}},
     .choices = ApexPlaces,
     .rightChoice = 0},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Bringe C so, dass γ kleiner als 90° ist. Wo liegt C jetzt?"),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Ziehe C (bei „C frei“) nach oben, über den Bogen hinaus."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: γ = %1° ist kleiner als 90°, und C liegt außerhalb des Thaleskreises."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "C außerhalb des Thaleskreises."),
     .fits = [](const TaskView &v) { return fitWhen(v.freeC && v.place == ApexPlace::Outside); },
     .quoted = {{{gamma, 1}}},
     .choices = ApexPlaces,
     .rightChoice = 2},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Wo muss C liegen, damit γ = 90° ist? Ziehe C erst vom Kreis weg und dann dorthin."),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Setze C frei. Die Zeile unter den Ergebnissen sagt, wo C liegt."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: Auf dem Thaleskreis ist γ = 90°. Das ist der Satz des Thales."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "C auf dem Thaleskreis (Satz des Thales)."),
     .fits = [](const TaskView &v) { return fitWhen(v.freeC && v.place == ApexPlace::On); },
     .before = [](const TaskView &v) { return v.freeC && v.place != ApexPlace::On; },
     .choices = ApexPlaces,
     .rightChoice = 1},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Mache die Hypotenuse AB genau 200 mm lang."),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Ziehe A oder B. Die erste Zeile der Ergebnisse zeigt AB."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: AB = 200 mm. AB ist der Durchmesser des Thaleskreises."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "A und B 200 mm auseinander."),
     .fits = [](const TaskView &v) { return fitWhen(v.defined && v.hypotenuse == 200); }},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Verschiebe F so, dass α = 60° ist."),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Je näher F an A liegt, desto größer wird α."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: α = %1°. Dann ist β = 90° − α."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "AF = 1/4 · AB."),
     .fits = [](const TaskView &v) { return alphaIs(v, 60); },
     .quoted = {{{alpha, 1}}}},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Schalte „Spur von C“ ein und lass F mit der Simulation von A bis B laufen. Welche Linie zeichnet C?"),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Die Simulation startet mit dem Knopf „Simulation“ oder der Leertaste auf der Zeichnung."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: C läuft auf dem Halbkreis über AB, dem Thaleskreis."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "Den Thaleskreis: den Halbkreis über AB."),
     .fits = [](const TaskView &v) { return fitWhen(v.traceC && v.traceFrom <= 0.1 && v.traceTo >= 0.9); },
     .choices = {QT_TRANSLATE_NOOP("Tasks", "eine Gerade parallel zu AB"),
                 QT_TRANSLATE_NOOP("Tasks", "den Halbkreis über AB"),
                 QT_TRANSLATE_NOOP("Tasks", "einen Kreis um A")},
     .rightChoice = 1},
};

// Rows that ask for a number calculate from the givens in the order of given, so g[0] is what the
// text prints as %1. For AF = 32 and FB = 50 the height is √1600 = 40; the slips catch 1600, where
// the root is missing, and 41, which is the radius. A row has shown where a result line displays
// the number asked for, and exact where the view merely knows it.
constexpr Task Grade8to9[] = {
    {.text = QT_TRANSLATE_NOOP("Tasks", "Stelle AB = 150 mm und AC = 90 mm ein."),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Stelle zuerst AB mit A und B ein, dann AC mit F."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: AB = 150 mm und AC = %1 mm. Nach Pythagoras ist BC = √(150² − 90²) mm = 120 mm; die Ergebnisse zeigen BC = %2 mm."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "AF = AC² : AB = 8100 : 150 = 54 mm."),
     .fits = [](const TaskView &v) {
         // The search moves F and leaves A and B alone, so AB must be right beforehand. Otherwise
         // the best F for a wrong diameter would count as met.
         if (!v.rightTriangle || v.hypotenuse != 150)
             return TaskFit::Missed;
         // With AB = 150 the wanted foot is AF = 90² : 150 = 54 mm, which makes AC = 90 mm.
         return fitByFoot(v, [](const TaskView &w) { return std::fabs(w.legAC - 90); });
     },
     .quoted = {{{legAC, 1}, {legBC, 1}}}},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Mache BC doppelt so lang wie AC."),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Kathetensatz: AC² = AB · AF und BC² = AB · FB. Wie muss FB dann zu AF stehen?"),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: AC = %1 mm und BC = %2 mm. Ist BC = 2 · AC, dann ist FB viermal so lang wie AF."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "AF = 1/5 · AB."),
     .fits = [](const TaskView &v) {
         // BC = 2 · AC means FB = 4 · AF, so AF is a fifth of AB. Even there, rounded lines can
         // disagree: for AB = 200 mm and AF = 40 mm the legs round to 89.4 and 178.9, which differ
         // from the wanted ratio by 0.1. The row is then met as the nearest place, provided no
         // other F gives less.
         return v.rightTriangle ? fitByFoot(v, [](const TaskView &w) { return std::fabs(w.legBC - 2 * w.legAC); })
                                : TaskFit::Missed;
     },
     .quoted = {{{legAC, 1}, {legBC, 1}}}},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Berechne die Höhe CF aus AF = %1 mm und FB = %2 mm. Wie lang ist CF in mm?"),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Höhensatz: CF² = AF · FB. Ziehe zum Schluss die Wurzel."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: CF² = AF · FB, das ist der Höhensatz."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "CF = %1 mm"),
     .fits = [](const TaskView &v) { return fitWhen(v.rightTriangle); },
     .given = {{{af, 1}, {fb, 1}}},
     .answer = [](const TaskGivens &g) { return std::sqrt(g[0] * g[1]); },
     .unit = TaskUnit::Millimetre,
     .decimals = 1,
     .slips = {{{[](const TaskGivens &g) { return g[0] * g[1]; },
                 QT_TRANSLATE_NOOP("Tasks", "Das ist AF · FB, also CF². Ziehe noch die Wurzel daraus.")},
                {[](const TaskGivens &g) { return (g[0] + g[1]) / 2; },
                 QT_TRANSLATE_NOOP("Tasks", "Das ist der Radius des Thaleskreises, nicht die Höhe.")}}}},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Stelle AB = 160 mm und BC = 80 mm ein. Wie groß ist dann α, in Grad?"),
     .hint = QT_TRANSLATE_NOOP("Tasks", "BC ist dann halb so lang wie AB. Stelle zuerst AB ein, dann BC mit F."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: Ist BC halb so lang wie AB, dann ist sin α = BC : AB = 1/2, also α = 30°. Die Ergebnisse zeigen α = %1°."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "FB = BC² : AB = 40 mm, also AF = 120 mm; dann ist α = 30°."),
     .fits = [](const TaskView &v) {
         // The number asked for in this row is a constant 30, not a calculation from givens,
         // because it describes the figure the pupil is told to build. AB therefore has to be
         // exactly 160 before BC is looked at.
         if (!v.rightTriangle || v.hypotenuse != 160)
             return TaskFit::Missed;
         // BC = 80 needs FB = 80² : 160 = 40 mm, which puts F at AF = 120 mm.
         return fitByFoot(v, [](const TaskView &w) { return std::fabs(w.legBC - 80); });
     },
     .quoted = {{{alpha, 1}}},
     .answer = [](const TaskGivens &) { return 30.0; },
     .unit = TaskUnit::Degree,
     .decimals = 0,
     .slips = {{{[](const TaskGivens &) { return 60.0; },
                 QT_TRANSLATE_NOOP("Tasks", "Das ist β, der Winkel bei B. Gefragt ist α, der Winkel bei A.")}}},
     .shown = alpha},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Berechne die Hypotenuse aus AC = %1 mm und BC = %2 mm. Wie lang ist AB in mm?"),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Satz des Pythagoras: AB² = AC² + BC²."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: AB² = AC² + BC², der Satz des Pythagoras."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "AB = %1 mm"),
     .fits = [](const TaskView &v) { return fitWhen(v.rightTriangle); },
     .given = {{{legAC, 1}, {legBC, 1}}},
     .answer = [](const TaskGivens &g) { return std::hypot(g[0], g[1]); },
     .unit = TaskUnit::Millimetre,
     .decimals = 1,
     .slips = {{{[](const TaskGivens &g) { return g[0] + g[1]; },
                 QT_TRANSLATE_NOOP("Tasks", "Das ist AC + BC. Die Hypotenuse ist kürzer: AB² = AC² + BC².")},
                {[](const TaskGivens &g) { return g[0] * g[0] + g[1] * g[1]; },
                 QT_TRANSLATE_NOOP("Tasks", "Das ist AB². Ziehe noch die Wurzel daraus.")}}},
     .shown = hypotenuse},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Wie lang ist AF? Rechne mit dem Kathetensatz aus AB = %1 mm und AC = %2 mm."),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Kathetensatz: AC² = AB · AF. Teile also AC² durch AB."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: AF = AC² : AB, der Kathetensatz."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "AF = %1 mm"),
     .fits = [](const TaskView &v) { return fitWhen(v.rightTriangle); },
     .given = {{{hypotenuse, 0}, {legAC, 1}}},
     .answer = [](const TaskGivens &g) { return g[1] * g[1] / g[0]; },
     .unit = TaskUnit::Millimetre,
     .decimals = 1,
     .slips = {{{[](const TaskGivens &g) { return g[0] - g[1] * g[1] / g[0]; },
                 QT_TRANSLATE_NOOP("Tasks", "Das ist FB, das Stück bei B. Gefragt ist AF.")},
                {[](const TaskGivens &g) { return g[1] * g[1]; },
                 QT_TRANSLATE_NOOP("Tasks", "Das ist AC². Teile es noch durch AB.")}}},
     .exact = af},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Schalte „Inkreis“ ein und mache den Inkreis so groß wie möglich."),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Verschiebe F und beobachte den Inkreisradius in den Ergebnissen."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: Der Inkreisradius ist %1 mm; größer wird er bei diesem AB nicht. Am größten ist der Inkreis, wenn das Dreieck gleichschenklig ist."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "F auf M: Das gleichschenklige Dreieck hat den größten Inkreis."),
     .fits = [](const TaskView &v) {
         // The two radii are compared with == and no slack, so incircle and incircleMost must be
         // formed and rounded in the same way. Any place of F that shows the largest radius
         // counts, not just the middle.
         return fitWhen(v.rightTriangle && ticked(v, InkreisBox) && v.incircle == v.incircleMost);
     },
     .quoted = {{{incircle, 1}}}},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Mache die Kathete AC genau 100 mm lang."),
     .hint = QT_TRANSLATE_NOOP("Tasks", "AC wird länger, je weiter F von A weg liegt. Ist AB nicht länger als 100 mm, geht es nicht."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: AC = %1 mm."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "AF = 100² : AB, zum Beispiel AB = 200 mm und AF = 50 mm."),
     .fits = [](const TaskView &v) {
         // A leg is shorter than the hypotenuse, so with too short an AB no F can make AC = 100
         // mm. Without this test, fitByFoot would settle for the F that comes closest and call the
         // task met. The limit is compared with v.ab, the diameter in the figure's own steps, not
         // with v.hypotenuse.
         if (!v.rightTriangle || v.ab <= 200)
             return TaskFit::Missed;
         // The wanted foot is AF = 100² : AB, for example 50 mm when AB = 200 mm.
         return fitByFoot(v, [](const TaskView &w) { return std::fabs(w.legAC - 100); });
     },
     .quoted = {{{legAC, 1}}}},
};

// Lengths are given in mm and areas asked in cm², so the triangle is AC · BC / 200: half the
// rectangle, and 100 mm² to 1 cm². For AC = 60 and BC = 80 that is 24 cm²; the slips catch 48, the
// whole rectangle, and 2400, the area left in mm². Some rows use luneSum for the triangle's own
// area, which holds because the two lunes together equal the right triangle.
constexpr Task Grade9to10[] = {
    {.text = QT_TRANSLATE_NOOP("Tasks", "Zeige mit den Möndchen, dass ihre Summe so groß ist wie das Dreieck: Schalte „Möndchen“ ein und berechne den Flächeninhalt des Dreiecks aus AC = %1 mm und BC = %2 mm, in cm²."),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Das Dreieck ist halb so groß wie das Rechteck aus AC und BC; 100 mm² sind 1 cm²."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: Die beiden Möndchen zusammen sind so groß wie das Dreieck."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "Dreieck = %1 cm² = beide Möndchen zusammen"),
     .fits = [](const TaskView &v) { return fitWhen(lunesShown(v)); },
     .given = {{{legAC, 1}, {legBC, 1}}},
     .answer = [](const TaskGivens &g) { return g[0] * g[1] / 200; },
     .unit = TaskUnit::SquareCentimetre,
     .decimals = 2,
     .slips = {{{[](const TaskGivens &g) { return g[0] * g[1] / 100; },
                 QT_TRANSLATE_NOOP("Tasks", "Das ist AC · BC, das Rechteck. Das Dreieck ist halb so groß.")},
                {[](const TaskGivens &g) { return g[0] * g[1] / 2; },
                 QT_TRANSLATE_NOOP("Tasks", "Das ist der Flächeninhalt in mm². Gefragt ist cm²: 100 mm² sind 1 cm².")}}},
     .shown = luneSum},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Schiebe F auf den Mittelpunkt M. Was gilt dann für die beiden Möndchen?"),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Schalte „Möndchen“ ein und vergleiche die Flächeninhalte über AC und über BC."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: Liegt F auf M, sind beide Möndchen gleich groß, jedes halb so groß wie das Dreieck. Die Ergebnisse zeigen %1 cm² und %2 cm²."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "Beide Möndchen sind gleich groß, jedes halb so groß wie das Dreieck."),
     .fits = [](const TaskView &v) { return lunesShown(v) ? footAtMiddle(v) : TaskFit::Missed; },
     .quoted = {{{luneAC, 2}, {luneBC, 2}}},
     .choices = {QT_TRANSLATE_NOOP("Tasks", "Sie sind gleich groß."),
                 QT_TRANSLATE_NOOP("Tasks", "Das über AC ist größer."),
                 QT_TRANSLATE_NOOP("Tasks", "Das über BC ist größer.")},
     .rightChoice = 0},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Schiebe F so nah an A, wie es geht. Was wird aus dem Möndchen über AC?"),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Schalte „Möndchen“ ein und ziehe F ganz nach links."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: Das Möndchen über AC hat nur noch %1 cm²; das über BC hat %2 cm², fast so viel wie das ganze Dreieck."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "Das Möndchen über AC wird winzig."),
     .fits = [](const TaskView &v) { return fitWhen(lunesShown(v) && v.fNearestA); },
     .quoted = {{{luneAC, 2}, {luneBC, 2}}},
     .choices = {QT_TRANSLATE_NOOP("Tasks", "Es wird winzig."),
                 QT_TRANSLATE_NOOP("Tasks", "Es wird so groß wie das Dreieck."),
                 QT_TRANSLATE_NOOP("Tasks", "Es bleibt so groß, wie es war.")},
     .rightChoice = 0},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Schiebe F so nah an B, wie es geht. Wie groß sind die Möndchen jetzt zusammen?"),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Schalte „Möndchen“ ein und ziehe F ganz nach rechts. Vergleiche mit dem Dreieck."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: Auch das schmale Dreieck ist so groß wie seine beiden Möndchen zusammen, hier %1 cm²."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "Zusammen so groß wie das Dreieck."),
     .fits = [](const TaskView &v) { return fitWhen(lunesShown(v) && v.fNearestB); },
     .quoted = {{{luneSum, 2}}},
     .choices = {QT_TRANSLATE_NOOP("Tasks", "So groß wie das Dreieck."),
                 QT_TRANSLATE_NOOP("Tasks", "Größer als das Dreieck."),
                 QT_TRANSLATE_NOOP("Tasks", "Kleiner als das Dreieck.")},
     .rightChoice = 0},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Das Dreieck hat %1 cm², das Möndchen über AC hat %2 cm². Wie groß ist das Möndchen über BC, in cm²?"),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Beide Möndchen zusammen sind so groß wie das Dreieck."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: Möndchen über BC = Dreieck − Möndchen über AC."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "Möndchen über BC = %1 cm²"),
     .fits = [](const TaskView &v) { return fitWhen(v.rightTriangle); },
     .given = {{{luneSum, 2}, {luneAC, 2}}},
     .answer = [](const TaskGivens &g) { return g[0] - g[1]; },
     .unit = TaskUnit::SquareCentimetre,
     .decimals = 2,
     .slips = {{{[](const TaskGivens &g) { return g[0] + g[1]; },
                 QT_TRANSLATE_NOOP("Tasks", "Du hast addiert. Die Möndchen zusammen sind das Dreieck: Ziehe also ab.")}}},
     .shown = luneBC},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Mache das Möndchen über AC doppelt so groß wie das über BC."),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Schalte „Möndchen“ ein. Schiebst du F zu B hin, wird das Möndchen über AC größer und das über BC kleiner; vergleiche die beiden Flächeninhalte in den Ergebnissen."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: Das Möndchen über AC hat %1 cm², das über BC %2 cm². Dafür liegt F bei AF ≈ 0,77 · AB."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "AF ≈ 0,77 · AB."),
     .fits = [](const TaskView &v) {
         // The lune over AC grows as F moves towards B while the other shrinks, so the difference
         // changes sign at one place, near AF = 0.77 · AB. The test for shown lunes comes first
         // because their areas are what this row compares.
         return lunesShown(v) ? fitByFoot(v, [](const TaskView &w) { return std::fabs(w.luneAC - 2 * w.luneBC); })
                              : TaskFit::Missed;
     },
     .quoted = {{{luneAC, 2}, {luneBC, 2}}}},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Setze C frei und ziehe C vom Kreis weg. Warum zeigt das Programm dann keine Möndchen mehr?"),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Schalte „Möndchen“ ein und setze ein Häkchen bei „C frei“. Achte auf γ."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: Die Möndchen sind zusammen so groß wie das Dreieck, weil die Halbkreise über AC und BC zusammen so groß sind wie der über AB. Das gilt nur mit γ = 90°, denn nur dann ist AC² + BC² = AB²."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "γ ist kein rechter Winkel mehr: Der Satz über die Möndchen gilt nur im rechtwinkligen Dreieck."),
     .fits = [](const TaskView &v) { return fitWhen(ticked(v, MoendchenBox) && v.freeC && v.place != ApexPlace::On); },
     .choices = {QT_TRANSLATE_NOOP("Tasks", "γ ist kein rechter Winkel mehr."),
                 QT_TRANSLATE_NOOP("Tasks", "Die Möndchen sind zu klein zum Zeichnen."),
                 QT_TRANSLATE_NOOP("Tasks", "C liegt nicht mehr über F.")},
     .rightChoice = 0},
    {.text = QT_TRANSLATE_NOOP("Tasks", "Mache beide Möndchen zusammen kleiner als 20 cm²."),
     .hint = QT_TRANSLATE_NOOP("Tasks", "Die Möndchen sind zusammen so groß wie das Dreieck: Mache das Dreieck kleiner."),
     .done = QT_TRANSLATE_NOOP("Tasks", "Richtig: Die Möndchen haben zusammen %1 cm², weniger als 20 cm², und das Dreieck ebenso viel."),
     .solution = QT_TRANSLATE_NOOP("Tasks", "Ein kleineres Dreieck, zum Beispiel AB = 80 mm mit F auf M: 16 cm²."),
     .fits = [](const TaskView &v) { return fitWhen(lunesShown(v) && v.luneSum < 20); },
     .quoted = {{{luneSum, 2}}}},
};

} // namespace

// Rounds each figure value to the decimals the question prints, so that the expected answer
// follows from what the pupil can read. A leg of 189.737 mm given with one decimal enters the
// calculation as 189.7.
TaskGivens givensOf(const Task &task, const TaskView &view)
{
    // Slots without a given stay 0 instead of holding an undefined number.
    TaskGivens givens{};
    for (std::size_t i = 0; i < task.given.size(); ++i) {
        // An unused slot has no function to call. The index is kept for both arrays, so givens[i]
        // belongs to task.given[i] even if a slot before it is empty.
        if (task.given[i].value)
            givens[i] = shownNumber(task.given[i].value(view), task.given[i].decimals);
    }
    return givens;
}

// Takes the givens instead of reading the view, so a question can be built again from the same
// numbers after the figure has changed.
QString taskText(const Task &task, const TaskGivens &givens)
{
    // Translation comes before the numbers go in: the lookup needs the unchanged source string,
    // and a translation may then place %1 and %2 in another order.
    QString text = QCoreApplication::translate("Tasks", task.text);
    for (std::size_t i = 0; i < task.given.size(); ++i) {
        // Each arg call replaces the lowest placeholder number still in the text, so the order of
        // given decides which number lands in %1 and which in %2.
        if (task.given[i].value)
            text = text.arg(DecimalText(givens[i], 1, task.given[i].decimals));
    }
    return text;
}

// Quotes the figure as it stands in the view, not the givens. The caller supplies the fit, which
// should come from the same view, or the closing remark would not match the numbers quoted.
QString taskDone(const Task &task, const TaskView &view, TaskFit fit)
{
    QString done = QCoreApplication::translate("Tasks", task.done);
    for (const TaskNumber &quoted : task.quoted) {
        if (quoted.value)
            done = done.arg(DecimalText(quoted.value(view), 1, quoted.decimals));
    }
    // The quoted number may miss the one the task names, say 29.9° for 30°. The added sentence
    // explains why that still counts.
    if (fit == TaskFit::AsNearAsPixels)
        done += QLatin1Char(' ')
                + QCoreApplication::translate("Tasks", "So nah, wie es die Pixel erlauben.");
    return done;
}

// Returns 0 for a task without a calculation. Since 0 could also be a calculated result, callers
// have to ask asksNumber instead of reading a meaning into it.
double taskAnswer(const Task &task, const TaskGivens &givens)
{
    return task.answer ? task.answer(givens) : 0;
}

// Formats like the numbers in taskText and taskDone, so that a value looks the same in a question,
// a solution and a result line.
QString resultLineNumber(double value, int decimals)
{
    return DecimalText(value, 1, decimals);
}

// Chooses between up to three sources for the number: the figure's own line first, then the view's
// exact value, then the calculation from the rounded givens. numberText decides how the number is
// written.
QString taskSolution(const Task &task, const TaskView &view, NumberText numberText)
{
    const QString solution = QCoreApplication::translate("Tasks", task.solution);
    // Some tasks ask for a number but spell it out in their solution, such as the one ending in α
    // = 30°. Those have no %1 to fill and are returned as they are.
    if (!task.asksNumber() || !solution.contains(QLatin1String("%1")))
        return solution;
    const TaskGivens givens = givensOf(task, view);
    double number = taskAnswer(task, givens);
    // A shown number wins so that the solution agrees with the line the pupil sees. An exact value
    // is taken if it lies within what the rounded givens allow. With AB = 200 and AF = 180 mm, AC
    // is printed as 189.7, and 189.7² : 200 gives 179.9; 180.0 lies within the range, so the
    // solution says 180.0.
    if (task.shown)
        number = task.shown(view);
    else if (task.exact && answerRange(task, givens).holds(task.exact(view)))
        number = task.exact(view);
    return solution.arg(numberText(number, task.decimals));
}

// The span points into a constant table that lives as long as the program, so it may be kept and
// nothing has to be freed.
std::span<const Task> tasksOf(TaskGrade grade)
{
    switch (grade) {
    case TaskGrade::Grade8to9:
        return Grade8to9;
    case TaskGrade::Grade9to10:
        return Grade9to10;
    // Leaves the switch for the return below it, which also serves a value outside the
    // enumeration. With no default label, a compiler can warn when a new grade has no case here.
    case TaskGrade::Grade7to8:
        break;
    }
    return Grade7to8;
}

// Returns the source string, still untranslated; the caller looks it up in the context "Tasks".
const char *gradeCaption(TaskGrade grade)
{
    // The captions must stand in the numeric order of TaskGrade, because the value itself is the
    // index. The fixed size rejects a surplus caption at compile time, but a missing one would
    // leave a null pointer in the last place.
    static constexpr const char *Captions[TaskGradeCount] = {
        QT_TRANSLATE_NOOP("Tasks", "Klasse 7–8"),
        QT_TRANSLATE_NOOP("Tasks", "Klasse 8–9"),
        QT_TRANSLATE_NOOP("Tasks", "Klasse 9–10"),
    };
    // There is no range check here, unlike the fallback in tasksOf, so grade must be one of the
    // enumerators.
    return Captions[static_cast<int>(grade)];
}
