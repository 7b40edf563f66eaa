/*
 * Turns a lesson state into the numbers the tasks compare. Values are written out by the result
 * lines' text functions and parsed back, so a task sees the pupil's rounding and not the raw
 * geometry. taskViewOf() builds the whole view; withFootAt() copies one and reruns readResults()
 * for another place of F.
 */
#include "tasks/taskview.h"

#include "model/view.h"
#include "numtext/numtext.h"
#include "thales/geometry.h"
#include "thales/readouts.h"

#include <algorithm>
#include <climits>

namespace {

// The result lines' own text read back, so that a task rounds as they do.
double readBack(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.toDouble();
}

void readResults(TaskView &view, const ThalesGeometry &g, QPoint a, QPoint b)
{
    view.af = g.footX - a.x();
    view.hypotenuse = hypotenuseText(g.HypotenuseAB).toInt();
    view.legAC = shownNumber(g.LegAC / ReadoutScale, 1);
    view.legBC = shownNumber(g.LegBC / ReadoutScale, 1);
    view.alpha = shownNumber(AngleAlpha(g), 1);
    view.beta = readBack(DegreeText(AngleBeta(g), 1, 1));
    const double bc = LuneArea(b.x() - a.x(), LuneChordBC(g, b.x()));
    const double ac = LuneArea(b.x() - a.x(), LuneChordAC(g, a.x()));
    view.luneBC = shownNumber(bc, 2);
    view.luneAC = shownNumber(ac, 2);
    // Rounded once from the unrounded areas, so it can differ from the two shown added up: 1.004
    // and 1.004 show as 1.00 each, but their sum 2.008 as 2.01.
    view.luneSum = shownNumber(bc + ac, 2);
    view.incircle = shownNumber(g.Incircle.radius / ReadoutScale, 1);
}

// The incircle is largest for the isosceles triangle: F at the middle, or
// for an odd diameter on either pixel beside it.
double mostIncircle(QPoint a, QPoint b, int baseY)
{
    double most = 0;
    // With A at 99 and B at 562 this tries 330 and 331; for an even diameter both are the same
    // pixel.
    for (const int x : {(a.x() + b.x()) / 2, (a.x() + b.x() + 1) / 2}) {
        const ThalesGeometry g = thalesGeometry(a, b, QPoint(x, baseY), baseY);
        most = std::max(most, shownNumber(g.Incircle.radius / ReadoutScale, 1));
    }
    return most;
}

// Needs view.ab set beforehand, and leaves both shares at 0 without a trace. With A at 99 and a
// diameter of 463, a leftmost place at 281 gives 182 / 463, about 0.39.
void readTrace(TaskView &view, const LessonState &state, int aX)
{
    if (state.ApexTrace.empty() || view.ab <= 0)
        return;
    const auto [least, most] = std::minmax_element(state.ApexTrace.begin(), state.ApexTrace.end(),
                                                   [](QPoint p, QPoint q) { return p.x() < q.x(); });
    view.traceFrom = double(least->x() - aX) / view.ab;
    view.traceTo = double(most->x() - aX) / view.ab;
}

} // namespace

double shownNumber(double value, int decimals)
{
    return readBack(DecimalText(value, 1, decimals));
}

TaskView taskViewOf(const LessonState &state, const TickStates &ticks)
{
    TaskView view;
    view.ticks = ticks;
    view.freeC = state.FreeC;
    view.traceC = state.TraceC;
    const QPoint a = state.A(), b = state.B();
    const ThalesGeometry g = thalesGeometry(a, b, state.F(), baseLineY(state.ViewScale));
    view.defined = g.defined;
    // Without a triangle only the ticks and the two switches for C are filled in; the numbers keep
    // their defaults.
    if (!g.defined)
        return view;
    const Apex apex = apexOf(state, g);
    view.place = apex.place;
    view.rightTriangle = apex.place == ApexPlace::On;
    view.gamma = view.rightTriangle ? 90 : shownNumber(apex.gamma, 1);
    view.ab = b.x() - a.x();
    view.a = a;
    view.b = b;
    view.baseY = baseLineY(state.ViewScale);
    // An extreme x makes clampFoot() return the end of F's range, so its margin is not repeated
    // here.
    view.fNearestA = g.footX == clampFoot(INT_MIN, a.x(), b.x());
    view.fNearestB = g.footX == clampFoot(INT_MAX, a.x(), b.x());
    readResults(view, g, a, b);
    view.incircleMost = mostIncircle(a, b, view.baseY);
    readTrace(view, state, a.x());
    return view;
}

// What readResults() does not set is carried over; incircleMost stays right because A and B do not
// move.
TaskView withFootAt(const TaskView &view, int af)
{
    TaskView moved = view;
    const ThalesGeometry g = thalesGeometry(view.a, view.b, QPoint(view.a.x() + af, view.baseY), view.baseY);
    readResults(moved, g, view.a, view.b);
    // Compares the foot the geometry used, not the af passed in.
    moved.fNearestA = moved.af == leastFoot(view);
    moved.fNearestB = moved.af == mostFoot(view);
    return moved;
}

int leastFoot(const TaskView &view)
{
    return clampFoot(INT_MIN, view.a.x(), view.b.x()) - view.a.x();
}

int mostFoot(const TaskView &view)
{
    return clampFoot(INT_MAX, view.a.x(), view.b.x()) - view.a.x();
}
