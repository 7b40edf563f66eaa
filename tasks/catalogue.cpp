#include "tasks/catalogue.h"

#include "numtext/numtext.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

namespace {

// A shown number that reads as this whole number, rounded as a pupil rounds.
bool readsAs(double shown, double whole)
{
    return std::floor(shown + 0.5) == whole;
}

// F on the pixel nearest to where it is asked for (af in pixels from A):
// the best the pupil can do where a shown number steps past the value.
bool footNearest(const TaskView &v, double af)
{
    return std::fabs(v.af - af) <= 0.5;
}

// F at the middle of AB, as near as the pixels allow.
bool footAtMiddle(const TaskView &v)
{
    return std::abs(2 * v.af - v.ab) <= 1;
}

// F where the angle at A is this many degrees: AC = AB · cos α and
// AC² = AB · AF, so AF = AB · cos² α.
bool alphaIs(const TaskView &v, double degrees)
{
    const double c = std::cos(degrees * M_PI / 180);
    return v.rightTriangle && (readsAs(v.alpha, degrees) || footNearest(v, v.ab * c * c));
}

bool ticked(const TaskView &v, TickBox box)
{
    return v.ticks[box];
}

bool lunesShown(const TaskView &v)
{
    return v.rightTriangle && ticked(v, MoendchenBox);
}

double legAC(const TaskView &v)
{
    return v.legAC;
}
double legBC(const TaskView &v)
{
    return v.legBC;
}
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

constexpr Task Grade7to8[] = {
    {QT_TRANSLATE_NOOP("Tasks", "Verschiebe F so, dass α = 30° ist."),
     QT_TRANSLATE_NOOP("Tasks", "Je näher F an B liegt, desto kleiner wird α. Die Ergebnisse zeigen α als „Winkel Alpha“."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: α = 30°. Dann ist β = 60°, und mit γ = 90° sind es zusammen 180°."),
     QT_TRANSLATE_NOOP("Tasks", "AF = 3/4 · AB, denn AC = AB · cos 30° und AC² = AB · AF."),
     [](const TaskView &v) { return alphaIs(v, 30); }},
    {QT_TRANSLATE_NOOP("Tasks", "Mache das Dreieck gleichschenklig."),
     QT_TRANSLATE_NOOP("Tasks", "In einem gleichschenkligen Dreieck sind zwei Seiten gleich lang. Vergleiche AC und BC."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: AC und BC sind gleich lang. F liegt auf M, und α = β = 45°."),
     QT_TRANSLATE_NOOP("Tasks", "F auf M: AF = FB."),
     [](const TaskView &v) { return v.rightTriangle && footAtMiddle(v); }},
    {QT_TRANSLATE_NOOP("Tasks", "Setze C frei und bringe C so, dass γ größer als 90° ist. Wo liegt C dann?"),
     QT_TRANSLATE_NOOP("Tasks", "Setze ein Häkchen bei „C frei“ und ziehe C mit der Maus nach unten."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: γ ist größer als 90°, und C liegt innerhalb des Thaleskreises."),
     QT_TRANSLATE_NOOP("Tasks", "C innerhalb des Thaleskreises."),
     [](const TaskView &v) { return v.freeC && v.place == ApexPlace::Inside; }},
    {QT_TRANSLATE_NOOP("Tasks", "Bringe C so, dass γ kleiner als 90° ist. Wo liegt C jetzt?"),
     QT_TRANSLATE_NOOP("Tasks", "Ziehe C (bei „C frei“) nach oben, über den Bogen hinaus."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: γ ist kleiner als 90°, und C liegt außerhalb des Thaleskreises."),
     QT_TRANSLATE_NOOP("Tasks", "C außerhalb des Thaleskreises."),
     [](const TaskView &v) { return v.freeC && v.place == ApexPlace::Outside; }},
    {QT_TRANSLATE_NOOP("Tasks", "Wo muss C liegen, damit γ = 90° ist? Ziehe C erst vom Kreis weg und dann dorthin."),
     QT_TRANSLATE_NOOP("Tasks", "Setze C frei. Die Zeile unter den Ergebnissen sagt, wo C liegt."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: Auf dem Thaleskreis ist γ = 90°. Das ist der Satz des Thales."),
     QT_TRANSLATE_NOOP("Tasks", "C auf dem Thaleskreis (Satz des Thales)."),
     [](const TaskView &v) { return v.freeC && v.place == ApexPlace::On; },
     [](const TaskView &v) { return v.freeC && v.place != ApexPlace::On; }},
    {QT_TRANSLATE_NOOP("Tasks", "Mache die Hypotenuse AB genau 200 mm lang."),
     QT_TRANSLATE_NOOP("Tasks", "Ziehe A oder B. Die erste Zeile der Ergebnisse zeigt AB."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: AB = 200 mm. Der Thaleskreis hat nun den Radius 100 mm."),
     QT_TRANSLATE_NOOP("Tasks", "A und B 200 mm auseinander."),
     [](const TaskView &v) { return v.defined && v.hypotenuse == 200; }},
    {QT_TRANSLATE_NOOP("Tasks", "Verschiebe F so, dass α = 60° ist."),
     QT_TRANSLATE_NOOP("Tasks", "Je näher F an A liegt, desto größer wird α."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: α = 60°. Dann ist β = 30°."),
     QT_TRANSLATE_NOOP("Tasks", "AF = 1/4 · AB."),
     [](const TaskView &v) { return alphaIs(v, 60); }},
    {QT_TRANSLATE_NOOP("Tasks", "Schalte „Spur von C“ ein und lass F mit der Simulation von A bis B laufen. Welche Linie zeichnet C?"),
     QT_TRANSLATE_NOOP("Tasks", "Die Simulation startet mit dem Knopf „Simulation“ oder der Leertaste auf der Zeichnung."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: C läuft auf dem Halbkreis über AB, dem Thaleskreis."),
     QT_TRANSLATE_NOOP("Tasks", "Den Thaleskreis: den Halbkreis über AB."),
     [](const TaskView &v) { return v.traceC && v.traceFrom <= 0.1 && v.traceTo >= 0.9; }},
};

constexpr Task Grade8to9[] = {
    {QT_TRANSLATE_NOOP("Tasks", "Stelle AB = 150 mm und AC = 90 mm ein."),
     QT_TRANSLATE_NOOP("Tasks", "Stelle zuerst AB mit A und B ein, dann AC mit F."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: AB = 150 mm und AC = 90 mm. Nach Pythagoras ist BC = 120 mm."),
     QT_TRANSLATE_NOOP("Tasks", "AF = AC² : AB = 8100 : 150 = 54 mm."),
     [](const TaskView &v) {
         // AC² = AB · AF, all in pixels: AC = 180 pixels.
         return v.rightTriangle && v.hypotenuse == 150 && (readsAs(v.legAC, 90) || footNearest(v, 180.0 * 180 / v.ab));
     }},
    {QT_TRANSLATE_NOOP("Tasks", "Mache BC doppelt so lang wie AC."),
     QT_TRANSLATE_NOOP("Tasks", "Kathetensatz: AC² = AB · AF und BC² = AB · FB. Wie muss FB dann zu AF stehen?"),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: BC = 2 · AC. Dann ist FB viermal so lang wie AF."),
     QT_TRANSLATE_NOOP("Tasks", "AF = 1/5 · AB."),
     [](const TaskView &v) {
         return v.rightTriangle && (std::fabs(v.legBC - 2 * v.legAC) < 0.5 || footNearest(v, v.ab / 5.0));
     }},
    {QT_TRANSLATE_NOOP("Tasks", "Berechne die Höhe CF aus AF = %1 mm und FB = %2 mm. Wie lang ist CF in mm?"),
     QT_TRANSLATE_NOOP("Tasks", "Höhensatz: CF² = AF · FB. Ziehe zum Schluss die Wurzel."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: CF² = AF · FB, das ist der Höhensatz."),
     QT_TRANSLATE_NOOP("Tasks", "CF = %1 mm"),
     [](const TaskView &v) { return v.rightTriangle; }, nullptr, {{{af, 1}, {fb, 1}}},
     [](const TaskView &v) { return std::sqrt(v.afMillimetres() * v.fbMillimetres()); }, 0.1, 1,
     {{{[](const TaskView &v) { return v.afMillimetres() * v.fbMillimetres(); },
        QT_TRANSLATE_NOOP("Tasks", "Das ist AF · FB, also CF². Ziehe noch die Wurzel daraus.")},
       {[](const TaskView &v) { return (v.afMillimetres() + v.fbMillimetres()) / 2; },
        QT_TRANSLATE_NOOP("Tasks", "Das ist der Radius des Thaleskreises, nicht die Höhe.")}}}},
    {QT_TRANSLATE_NOOP("Tasks", "Stelle AB = 160 mm und BC = 80 mm ein. Wie groß ist dann α?"),
     QT_TRANSLATE_NOOP("Tasks", "BC ist dann halb so lang wie AB. Stelle zuerst AB ein, dann BC mit F."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: Ist BC halb so lang wie AB, dann ist α = 30°."),
     QT_TRANSLATE_NOOP("Tasks", "FB = BC² : AB = 40 mm, also AF = 120 mm; dann ist α = 30°."),
     [](const TaskView &v) {
         // BC² = AB · FB, all in pixels: BC = 160 pixels.
         return v.rightTriangle && v.hypotenuse == 160
                && (readsAs(v.legBC, 80) || footNearest(v, v.ab - 160.0 * 160 / v.ab));
     }},
    {QT_TRANSLATE_NOOP("Tasks", "Berechne die Hypotenuse aus AC = %1 mm und BC = %2 mm. Wie lang ist AB in mm?"),
     QT_TRANSLATE_NOOP("Tasks", "Satz des Pythagoras: AB² = AC² + BC²."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: AB² = AC² + BC², der Satz des Pythagoras."),
     QT_TRANSLATE_NOOP("Tasks", "AB = %1 mm"),
     [](const TaskView &v) { return v.rightTriangle; }, nullptr, {{{legAC, 1}, {legBC, 1}}},
     [](const TaskView &v) { return std::hypot(v.legAC, v.legBC); }, 0.5, 1,
     {{{[](const TaskView &v) { return v.legAC + v.legBC; },
        QT_TRANSLATE_NOOP("Tasks", "Das ist AC + BC. Die Hypotenuse ist kürzer: AB² = AC² + BC².")},
       {[](const TaskView &v) { return v.legAC * v.legAC + v.legBC * v.legBC; },
        QT_TRANSLATE_NOOP("Tasks", "Das ist AB². Ziehe noch die Wurzel daraus.")}}}},
    {QT_TRANSLATE_NOOP("Tasks", "Wie lang ist AF? Rechne mit dem Kathetensatz aus AB = %1 mm und AC = %2 mm."),
     QT_TRANSLATE_NOOP("Tasks", "Kathetensatz: AC² = AB · AF. Teile also AC² durch AB."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: AF = AC² : AB, der Kathetensatz."),
     QT_TRANSLATE_NOOP("Tasks", "AF = %1 mm"),
     [](const TaskView &v) { return v.rightTriangle; }, nullptr, {{{hypotenuse, 0}, {legAC, 1}}},
     [](const TaskView &v) { return v.legAC * v.legAC / v.hypotenuse; }, 0.5, 1,
     {{{[](const TaskView &v) { return v.hypotenuse - v.legAC * v.legAC / v.hypotenuse; },
        QT_TRANSLATE_NOOP("Tasks", "Das ist FB, das Stück bei B. Gefragt ist AF.")},
       {[](const TaskView &v) { return v.legAC * v.legAC; },
        QT_TRANSLATE_NOOP("Tasks", "Das ist AC². Teile es noch durch AB.")}}}},
    {QT_TRANSLATE_NOOP("Tasks", "Schalte „Inkreis“ ein und mache den Inkreis so groß wie möglich."),
     QT_TRANSLATE_NOOP("Tasks", "Verschiebe F und beobachte den Inkreisradius in den Ergebnissen."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: Am größten ist der Inkreis, wenn das Dreieck gleichschenklig ist."),
     QT_TRANSLATE_NOOP("Tasks", "F auf M: Das gleichschenklige Dreieck hat den größten Inkreis."),
     [](const TaskView &v) { return v.rightTriangle && ticked(v, InkreisBox) && v.incircle == v.incircleMost; }},
    {QT_TRANSLATE_NOOP("Tasks", "Mache die Kathete AC genau 100 mm lang."),
     QT_TRANSLATE_NOOP("Tasks", "AC wird länger, je weiter F von A weg liegt. Ist AB kürzer als 100 mm, geht es nicht."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: AC = 100 mm."),
     QT_TRANSLATE_NOOP("Tasks", "AF = 100² : AB, zum Beispiel AB = 200 mm und AF = 50 mm."),
     [](const TaskView &v) {
         return v.rightTriangle && v.ab > 200 && (readsAs(v.legAC, 100) || footNearest(v, 200.0 * 200 / v.ab));
     }},
};

constexpr Task Grade9to10[] = {
    {QT_TRANSLATE_NOOP("Tasks", "Zeige mit den Möndchen, dass ihre Summe so groß ist wie das Dreieck: Schalte „Möndchen“ ein und berechne den Flächeninhalt des Dreiecks aus AC = %1 mm und BC = %2 mm, in cm²."),
     QT_TRANSLATE_NOOP("Tasks", "Das Dreieck ist halb so groß wie das Rechteck aus AC und BC; 100 mm² sind 1 cm²."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: Die beiden Möndchen zusammen sind so groß wie das Dreieck."),
     QT_TRANSLATE_NOOP("Tasks", "Dreieck = %1 cm² = beide Möndchen zusammen"),
     lunesShown, nullptr, {{{legAC, 1}, {legBC, 1}}},
     [](const TaskView &v) { return v.legAC * v.legBC / 200; }, 0.05, 2,
     {{{[](const TaskView &v) { return v.legAC * v.legBC / 100; },
        QT_TRANSLATE_NOOP("Tasks", "Das ist AC · BC, das Rechteck. Das Dreieck ist halb so groß.")},
       {[](const TaskView &v) { return v.legAC * v.legBC / 2; },
        QT_TRANSLATE_NOOP("Tasks", "Das ist der Flächeninhalt in mm². Gefragt ist cm²: 100 mm² sind 1 cm².")}}}},
    {QT_TRANSLATE_NOOP("Tasks", "Schiebe F auf den Mittelpunkt M. Was gilt dann für die beiden Möndchen?"),
     QT_TRANSLATE_NOOP("Tasks", "Schalte „Möndchen“ ein und vergleiche die Flächeninhalte über AC und über BC."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: Liegt F auf M, sind beide Möndchen gleich groß, jedes halb so groß wie das Dreieck."),
     QT_TRANSLATE_NOOP("Tasks", "Beide Möndchen sind gleich groß, jedes halb so groß wie das Dreieck."),
     [](const TaskView &v) { return lunesShown(v) && footAtMiddle(v); }},
    {QT_TRANSLATE_NOOP("Tasks", "Schiebe F so nah an A, wie es geht. Was wird aus dem Möndchen über AC?"),
     QT_TRANSLATE_NOOP("Tasks", "Schalte „Möndchen“ ein und ziehe F ganz nach links."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: Das Möndchen über AC wird winzig; das über BC ist fast so groß wie das Dreieck."),
     QT_TRANSLATE_NOOP("Tasks", "Das Möndchen über AC wird winzig."),
     [](const TaskView &v) { return lunesShown(v) && v.fNearestA; }},
    {QT_TRANSLATE_NOOP("Tasks", "Schiebe F so nah an B, wie es geht. Wie groß sind die Möndchen jetzt zusammen?"),
     QT_TRANSLATE_NOOP("Tasks", "Schalte „Möndchen“ ein und ziehe F ganz nach rechts. Vergleiche mit dem Dreieck."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: Auch das schmale Dreieck ist so groß wie seine beiden Möndchen zusammen."),
     QT_TRANSLATE_NOOP("Tasks", "Zusammen so groß wie das Dreieck."),
     [](const TaskView &v) { return lunesShown(v) && v.fNearestB; }},
    {QT_TRANSLATE_NOOP("Tasks", "Das Dreieck hat %1 cm², das Möndchen über AC hat %2 cm². Wie groß ist das Möndchen über BC, in cm²?"),
     QT_TRANSLATE_NOOP("Tasks", "Beide Möndchen zusammen sind so groß wie das Dreieck."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: Möndchen über BC = Dreieck − Möndchen über AC."),
     QT_TRANSLATE_NOOP("Tasks", "Möndchen über BC = %1 cm²"),
     [](const TaskView &v) { return v.rightTriangle; }, nullptr,
     {{{[](const TaskView &v) { return v.luneSum; }, 2}, {[](const TaskView &v) { return v.luneAC; }, 2}}},
     [](const TaskView &v) { return v.luneSum - v.luneAC; }, 0.01, 2,
     {{{[](const TaskView &v) { return v.luneSum + v.luneAC; },
        QT_TRANSLATE_NOOP("Tasks", "Du hast addiert. Die Möndchen zusammen sind das Dreieck: Ziehe also ab.")}}}},
    {QT_TRANSLATE_NOOP("Tasks", "Mache das Möndchen über AC doppelt so groß wie das über BC."),
     QT_TRANSLATE_NOOP("Tasks", "Jedes Möndchen ist so groß wie das Teildreieck an seiner Kathete, AFC und BFC. Wie müssen AF und FB dann stehen?"),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: Mit AF = 2 · FB ist das Möndchen über AC doppelt so groß."),
     QT_TRANSLATE_NOOP("Tasks", "AF = 2/3 · AB."),
     [](const TaskView &v) {
         return lunesShown(v) && (std::fabs(v.luneAC - 2 * v.luneBC) < 0.015 || footNearest(v, v.ab * 2 / 3.0));
     }},
    {QT_TRANSLATE_NOOP("Tasks", "Setze C frei und ziehe C vom Kreis weg. Was wird aus den Möndchen?"),
     QT_TRANSLATE_NOOP("Tasks", "Schalte „Möndchen“ ein und setze ein Häkchen bei „C frei“."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: Liegt C nicht auf dem Thaleskreis, ist das Dreieck nicht rechtwinklig, und es gibt keine Möndchen."),
     QT_TRANSLATE_NOOP("Tasks", "Kein rechter Winkel, keine Möndchen."),
     [](const TaskView &v) { return ticked(v, MoendchenBox) && v.freeC && v.place != ApexPlace::On; }},
    {QT_TRANSLATE_NOOP("Tasks", "Mache beide Möndchen zusammen kleiner als 20 cm²."),
     QT_TRANSLATE_NOOP("Tasks", "Die Möndchen sind zusammen so groß wie das Dreieck: Mache das Dreieck kleiner."),
     QT_TRANSLATE_NOOP("Tasks", "Richtig: Die Möndchen haben zusammen weniger als 20 cm², genau wie das Dreieck."),
     QT_TRANSLATE_NOOP("Tasks", "Ein kleineres Dreieck, zum Beispiel AB = 80 mm mit F auf M: 16 cm²."),
     [](const TaskView &v) { return lunesShown(v) && v.luneSum < 20; }},
};

} // namespace

QString taskText(const Task &task, const TaskView &view)
{
    QString text = QCoreApplication::translate("Tasks", task.text);
    for (const TaskGiven &given : task.given) {
        if (given.value)
            text = text.arg(DecimalText(given.value(view), 1, given.decimals));
    }
    return text;
}

QString taskSolution(const Task &task, const TaskView &view)
{
    const QString solution = QCoreApplication::translate("Tasks", task.solution);
    return task.asksNumber() ? solution.arg(DecimalText(task.answer(view), 1, task.decimals)) : solution;
}

std::span<const Task> tasksOf(TaskGrade grade)
{
    switch (grade) {
    case TaskGrade::Grade8to9:
        return Grade8to9;
    case TaskGrade::Grade9to10:
        return Grade9to10;
    case TaskGrade::Grade7to8:
        break;
    }
    return Grade7to8;
}

const char *gradeCaption(TaskGrade grade)
{
    static constexpr const char *Captions[TaskGradeCount] = {
        QT_TRANSLATE_NOOP("Tasks", "Klasse 7–8"),
        QT_TRANSLATE_NOOP("Tasks", "Klasse 8–9"),
        QT_TRANSLATE_NOOP("Tasks", "Klasse 9–10"),
    };
    return Captions[static_cast<int>(grade)];
}
