#pragma once

#include "model/lessonstate.h"
#include "model/options.h"
#include "thales/apex.h"

// What a task reads of the figure: the numbers as the result lines show
// them (a task asks for what the pupil sees, in its rounding), and where
// A, B, F and C stand in view pixels.
struct TaskView
{
    bool defined = false;       // a diameter long enough for a triangle
    bool rightTriangle = false; // C on the Thales circle
    bool freeC = false;
    bool traceC = false;
    ApexPlace place = ApexPlace::On;
    double gamma = 90; // the angle at C as shown, one decimal
    TickStates ticks{};
    int ab = 0; // the diameter in pixels
    int af = 0; // F's distance from A in pixels
    QPoint a, b; // A and B in view pixels, and the base line's y
    int baseY = 0;
    bool fNearestA = false, fNearestB = false; // F as near to A or B as it goes
    // As the result lines show them: millimetres, degrees, square centimetres.
    int hypotenuse = 0;
    double legAC = 0, legBC = 0;
    double alpha = 0, beta = 0;
    double luneAC = 0, luneBC = 0, luneSum = 0;
    // The incircle's radius, and the largest it shows for these A and B
    // (with F in the middle).
    double incircle = 0, incircleMost = 0;
    // How far C's trace reaches along AB: the least and the most share of
    // AB from A (0 to 1) of its places; none, both 0.
    double traceFrom = 0, traceTo = 0;

    double afMillimetres() const { return af / 2.0; }
    double fbMillimetres() const { return (ab - af) / 2.0; }
};

// The figure of a settled lesson state as the tasks see it.
TaskView taskViewOf(const LessonState &state, const TickStates &ticks);

// The same figure with F at af pixels from A (C on the circle above it), as
// its result lines would show it: what the pupil would see with F there.
TaskView withFootAt(const TaskView &view, int af);
// The least and the most af that F can take between A and B.
int leastFoot(const TaskView &view);
int mostFoot(const TaskView &view);

// A number as the result lines write it, with that many decimals, read back.
double shownNumber(double value, int decimals);
