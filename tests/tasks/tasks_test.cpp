// The tasks against figures that meet and miss them, and against answers
// typed and chosen. Every expected value is worked out here from the
// figure's own lengths, never taken from the code under test: the apex on
// its circle by the altitude theorem, the legs as distances, the angles as
// the result lines define them, the lunes as half discs less the circular
// segments their legs cut off the Thales circle, and a typed number's room
// from the rounding of the numbers a task printed.

#include "model/view.h"
#include "numtext/numtext.h"
#include "tasks/answer.h"
#include "tasks/catalogue.h"
#include "tasks/sheettasks.h"
#include "tasks/sitting.h"
#include "tasks/taskview.h"
#include "thales/sheet.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// A text as read aloud or copied: the no-break spaces that keep a number
// with its unit read as spaces.
QString plain(QString text)
{
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

// A figure of the window at its start size, A at x 100 and the diameter
// and F's distance from A in pixels (2 pixels a millimetre).
struct Figure
{
    int ab = 400;
    int af = 200;
    std::vector<TickBox> ticked{};
    bool freeC = false;
    int apexAboveArc = 0; // a free C this many pixels above its place on the arc
    bool traced = false;
    std::vector<int> traceAf{}; // the trace's places along AB
};

LessonState stateOf(const Figure &figure)
{
    LessonState state;
    placeStartHandles(state, QSize(826, 661));
    const int baseY = state.A().y();
    state.A().setX(100);
    state.B().setX(100 + figure.ab);
    state.F().setX(100 + figure.af);
    state.FreeC = figure.freeC;
    if (figure.apexAboveArc != 0) {
        const double h = std::sqrt(double(figure.af) * (figure.ab - figure.af));
        state.FreeApexY = int(std::lround(baseY - h)) - figure.apexAboveArc;
    }
    state.TraceC = figure.traced;
    for (int x : figure.traceAf)
        state.ApexTrace.push_back({100 + x, baseY - 10});
    return state;
}

TaskView viewOf(const Figure &figure)
{
    TickStates ticks{};
    for (TickBox box : figure.ticked)
        ticks[box] = true;
    return taskViewOf(stateOf(figure), ticks);
}

const Task &taskOf(TaskGrade grade, int number)
{
    return tasksOf(grade)[number - 1];
}

// A number rounded as the result lines write it: halves away from zero.
double rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// The figure's numbers, worked out here: C above F on the circle of radius
// AB div 2 (CF² = AF · FB on it), the legs as distances, β = arcsin(AC : AB)
// and α = 90° − β, each lune the half disc on its leg less the segment the
// leg cuts off the Thales circle. Lengths in mm, areas in cm², as shown.
struct Shown
{
    double ac, bc, alpha, luneAC, luneBC, luneSum;
};

double lune(double leg, double ab) // in pixels; the area in cm²
{
    const double angle = 2 * std::asin(leg / ab); // the leg's central angle
    const double segment = ab * ab / 8 * (angle - std::sin(angle));
    return (std::numbers::pi * leg * leg / 8 - segment) * 0.0025;
}

Shown shownOf(int ab, int af)
{
    const double diameter = ab / 2 * 2;
    const double h = std::sqrt(af * (diameter - af));
    const double ac = std::hypot(h, af), bc = std::hypot(h, ab - af);
    const double beta = std::asin(ac / ab) * 180 / std::numbers::pi;
    const double luneAC = lune(ac, ab), luneBC = lune(bc, ab);
    return {rounded(ac / 2, 1),        rounded(bc / 2, 1),        rounded(90 - beta, 1),
            rounded(luneAC, 2),        rounded(luneBC, 2),        rounded(luneAC + luneBC, 2)};
}

// The German text of a number as a pupil writes it.
QString german(double value, int decimals)
{
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

struct Case
{
    TaskGrade grade;
    int task; // from 1, as the window counts
    const char *what;
    Figure figure;
    bool fits;
};

// Figures that meet a task's condition on the figure and that miss it; AB =
// 400 pixels (200 mm) unless told.
const Case Cases[] = {
    // α = 30°: AF = AB · cos² 30° = 0.75 · AB, where α shows as 30,0°.
    {TaskGrade::Grade7to8, 1, "alpha 30", {400, 300}, true},
    {TaskGrade::Grade7to8, 1, "alpha 31.6", {400, 290}, false},
    {TaskGrade::Grade7to8, 1, "alpha 30, C off the circle", {400, 300, {}, true, 30}, false},
    {TaskGrade::Grade7to8, 2, "F at M", {400, 200}, true},
    {TaskGrade::Grade7to8, 2, "odd AB, F beside M", {401, 200}, true},
    {TaskGrade::Grade7to8, 2, "F two pixels off M", {400, 202}, false},
    {TaskGrade::Grade7to8, 3, "free C inside", {400, 200, {}, true, -40}, true},
    {TaskGrade::Grade7to8, 3, "free C outside", {400, 200, {}, true, 40}, false},
    {TaskGrade::Grade7to8, 3, "C on the circle, not free", {400, 200}, false},
    {TaskGrade::Grade7to8, 4, "free C outside", {400, 200, {}, true, 40}, true},
    {TaskGrade::Grade7to8, 4, "free C inside", {400, 200, {}, true, -40}, false},
    {TaskGrade::Grade7to8, 6, "AB 200 mm", {400, 100}, true},
    {TaskGrade::Grade7to8, 6, "AB 201 odd pixels reads 200", {401, 100}, true},
    {TaskGrade::Grade7to8, 6, "AB 201 mm", {402, 100}, false},
    // α = 60°: AF = AB · cos² 60° = AB / 4.
    {TaskGrade::Grade7to8, 7, "alpha 60", {400, 100}, true},
    {TaskGrade::Grade7to8, 7, "alpha 30", {400, 300}, false},
    {TaskGrade::Grade7to8, 8, "traced from A to B", {400, 200, {}, false, 0, true, {8, 120, 390}}, true},
    {TaskGrade::Grade7to8, 8, "traced half way", {400, 200, {}, false, 0, true, {8, 120, 200}}, false},
    {TaskGrade::Grade7to8, 8, "places kept, trace off", {400, 200, {}, false, 0, false, {8, 390}}, false},
    // AB = 150 mm = 300 pixels, AC = 90 mm = 180 pixels: AF = 180² / 300 = 108.
    {TaskGrade::Grade8to9, 1, "AB 150 AC 90", {300, 108}, true},
    {TaskGrade::Grade8to9, 1, "AB 150 AC 88.3", {300, 104}, false},
    {TaskGrade::Grade8to9, 1, "AB 151 AC 90", {302, 107}, false},
    // BC = 2 AC: FB = 4 AF, AF = AB / 5.
    {TaskGrade::Grade8to9, 2, "BC twice AC", {400, 80}, true},
    {TaskGrade::Grade8to9, 2, "BC 1.7 AC", {400, 104}, false},
    // AB = 160 mm = 320 pixels, BC = 80 mm = 160 pixels: FB = 160² / 320 = 80.
    {TaskGrade::Grade8to9, 4, "AB 160 BC 80", {320, 240}, true},
    {TaskGrade::Grade8to9, 4, "AB 160 BC 90", {320, 219}, false},
    {TaskGrade::Grade8to9, 7, "largest incircle", {400, 200, {InkreisBox}}, true},
    {TaskGrade::Grade8to9, 7, "incircle off the middle", {400, 150, {InkreisBox}}, false},
    {TaskGrade::Grade8to9, 7, "middle, incircle not shown", {400, 200}, false},
    // AC = 100 mm = 200 pixels: AF = 200² / AB.
    {TaskGrade::Grade8to9, 8, "AC 100", {500, 80}, true},
    {TaskGrade::Grade8to9, 8, "AC 98", {500, 77}, false},
    {TaskGrade::Grade8to9, 8, "AB 100 mm is too short", {200, 195}, false},
    {TaskGrade::Grade9to10, 2, "lunes with F at M", {400, 200, {MoendchenBox}}, true},
    {TaskGrade::Grade9to10, 2, "F at M, lunes not shown", {400, 200}, false},
    {TaskGrade::Grade9to10, 3, "F as near to A as it goes", {400, 5, {MoendchenBox}}, true},
    {TaskGrade::Grade9to10, 3, "F one pixel further", {400, 6, {MoendchenBox}}, false},
    {TaskGrade::Grade9to10, 4, "F as near to B as it goes", {400, 395, {MoendchenBox}}, true},
    {TaskGrade::Grade9to10, 4, "F near A", {400, 5, {MoendchenBox}}, false},
    // The lune over AC twice the other only at AF ≈ 0.772 AB (see below), not
    // at AF = 2/3 AB, where the part triangles AFC and BFC stand 2 : 1.
    {TaskGrade::Grade9to10, 6, "AF = 2/3 AB", {300, 200, {MoendchenBox}}, false},
    {TaskGrade::Grade9to10, 6, "lunes equal", {300, 150, {MoendchenBox}}, false},
    {TaskGrade::Grade9to10, 7, "free C off the circle", {400, 200, {MoendchenBox}, true, 30}, true},
    {TaskGrade::Grade9to10, 7, "free C on the circle", {400, 200, {MoendchenBox}, true}, false},
    // The triangle AB · CF / 2: AB = 80 mm, CF = 40 mm at the middle, 16 cm².
    {TaskGrade::Grade9to10, 8, "16 cm²", {160, 80, {MoendchenBox}}, true},
    {TaskGrade::Grade9to10, 8, "100 cm²", {400, 200, {MoendchenBox}}, false},
};

TEST(Tasks, EachGradeHasAtLeastEightTasksEachWithItsHintAndSentence)
{
    for (int g = 0; g < TaskGradeCount; ++g) {
        const auto tasks = tasksOf(TaskGrade(g));
        EXPECT_GE(tasks.size(), 8u) << g;
        for (const Task &task : tasks) {
            EXPECT_TRUE(*task.text && *task.hint && *task.done) << task.text;
            EXPECT_NE(QString::fromUtf8(task.hint), QString::fromUtf8(task.done)) << task.text;
        }
    }
}

TEST(Tasks, TheFigureMeetsEveryConditionItShouldAndNoOther)
{
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.what);
        const Task &task = taskOf(c.grade, c.task);
        EXPECT_EQ(task.fits(viewOf(c.figure)) != TaskFit::Missed, c.fits) << task.text;
    }
}

// A task that asks for a value the pixels may step past is met exactly where
// the result lines show the value, or where no other place of F shows it
// nearer; only there, and then it says so. The nearness is worked out here
// from the test's own numbers at every place of F, over a table of
// diameters, odd ones among them.
TEST(Tasks, AFigureTaskIsMetExactlyWhereNoPlaceOfFComesNearer)
{
    struct Nearness
    {
        TaskGrade grade;
        int task;
        const char *what;
        std::vector<int> diameters;
        std::function<double(const Shown &)> off;
        std::vector<TickBox> ticked{};
    };
    const Nearness table[] = {
        {TaskGrade::Grade7to8, 1, "alpha 30", {61, 300, 401, 463}, [](const Shown &s) { return std::fabs(s.alpha - 30); }},
        {TaskGrade::Grade7to8, 2, "isosceles", {300, 401, 463}, [](const Shown &s) { return std::fabs(s.ac - s.bc); }},
        {TaskGrade::Grade7to8, 7, "alpha 60", {300, 401, 463}, [](const Shown &s) { return std::fabs(s.alpha - 60); }},
        {TaskGrade::Grade8to9, 1, "AC 90 at AB 150", {300, 301}, [](const Shown &s) { return std::fabs(s.ac - 90); }},
        {TaskGrade::Grade8to9, 2, "BC twice AC", {300, 401, 463}, [](const Shown &s) { return std::fabs(s.bc - 2 * s.ac); }},
        {TaskGrade::Grade8to9, 4, "BC 80 at AB 160", {320, 321}, [](const Shown &s) { return std::fabs(s.bc - 80); }},
        {TaskGrade::Grade8to9, 8, "AC 100", {401, 463, 700}, [](const Shown &s) { return std::fabs(s.ac - 100); }},
        {TaskGrade::Grade9to10, 6, "lune AC twice lune BC", {300, 401, 463},
         [](const Shown &s) { return std::fabs(s.luneAC - 2 * s.luneBC); }, {MoendchenBox}},
    };
    for (const Nearness &n : table) {
        const Task &task = taskOf(n.grade, n.task);
        for (const int ab : n.diameters) {
            SCOPED_TRACE(std::string(n.what) + " at AB " + std::to_string(ab));
            std::vector<double> off;
            for (int af = 5; af <= ab - 5; ++af)
                off.push_back(n.off(shownOf(ab, af)));
            const double best = *std::min_element(off.begin(), off.end());
            int met = 0;
            for (int af = 5; af <= ab - 5; ++af) {
                const double here = off[af - 5];
                const TaskFit expected = here < 1e-9                ? TaskFit::Shown
                                         : here < best + 1e-9       ? TaskFit::AsNearAsPixels
                                                                    : TaskFit::Missed;
                const TaskFit fit = task.fits(viewOf({ab, af, n.ticked}));
                EXPECT_EQ(int(fit), int(expected)) << "AF " << af << " px, off by " << here;
                met += fit != TaskFit::Missed;
            }
            EXPECT_GE(met, 1);
        }
    }
}

// The lune over AC is twice the lune over BC where, with AB = 1, AF = t:
// AC = √t and BC = √(1 − t); found here by bisection. It is not at t = 2/3,
// where only the part triangles AFC and BFC stand 2 : 1.
TEST(Tasks, TheLuneRatioTaskAndItsKeyAreTrue)
{
    const auto excess = [](double t) { return lune(std::sqrt(t), 1) - 2 * lune(std::sqrt(1 - t), 1); };
    double low = 0.5, high = 0.99;
    for (int i = 0; i < 60; ++i)
        (excess((low + high) / 2) < 0 ? low : high) = (low + high) / 2;
    EXPECT_NEAR(low, 0.772, 0.001);
    EXPECT_GT(std::fabs(excess(2.0 / 3)), 0.05 * lune(std::sqrt(2.0 / 3), 1)) << "2/3 is far from it";
    const Task &task = taskOf(TaskGrade::Grade9to10, 6);
    EXPECT_EQ(QString::fromUtf8(task.solution), QStringLiteral("AF ≈ %1 · AB.").arg(german(low, 2)));
    for (const int ab : {300, 401, 463}) {
        const int af = int(std::lround(low * ab));
        bool nearby = false;
        for (int step = -2; step <= 2; ++step)
            nearby |= task.fits(viewOf({ab, af + step, {MoendchenBox}})) != TaskFit::Missed;
        EXPECT_TRUE(nearby) << "the best place lies beside AF = " << low << " · AB, AB " << ab;
    }
}

// Each figure task's key, set in the window, meets the task; the numbers it
// names are worked out here.
TEST(Tasks, AFigureTasksKeyMeetsIt)
{
    struct Key
    {
        TaskGrade grade;
        int task;
        const char *key;
        Figure figure;
    };
    const Key keys[] = {
        {TaskGrade::Grade7to8, 1, "3/4 · AB", {400, 300}},
        {TaskGrade::Grade7to8, 2, "F auf M", {400, 200}},
        {TaskGrade::Grade7to8, 6, "200 mm", {400, 137}},
        {TaskGrade::Grade7to8, 7, "1/4 · AB", {400, 100}},
        // AF = 90² / 150 = 54 mm.
        {TaskGrade::Grade8to9, 1, "54 mm", {300, 108}},
        {TaskGrade::Grade8to9, 2, "1/5 · AB", {500, 100}},
        // FB = 80² / 160 = 40 mm.
        {TaskGrade::Grade8to9, 4, "AF = 120 mm", {320, 240}},
        {TaskGrade::Grade8to9, 7, "F auf M", {400, 200, {InkreisBox}}},
        // AC² = 200 · 50 = 100² mm².
        {TaskGrade::Grade8to9, 8, "AB = 200 mm und AF = 50 mm", {400, 100}},
        {TaskGrade::Grade9to10, 2, "gleich groß", {400, 200, {MoendchenBox}}},
        // 80 · 40 / 2 = 1600 mm² = 16 cm².
        {TaskGrade::Grade9to10, 8, "AB = 80 mm mit F auf M: 16 cm²", {160, 80, {MoendchenBox}}},
    };
    for (const Key &k : keys) {
        const Task &task = taskOf(k.grade, k.task);
        EXPECT_EQ(task.fits(viewOf(k.figure)), TaskFit::Shown) << k.key;
        EXPECT_TRUE(QString::fromUtf8(task.solution).contains(QString::fromUtf8(k.key))) << task.solution;
    }
    EXPECT_NEAR(shownOf(160, 80).luneSum, 16, 0.005);
}

// A number as the result lines print it: no trailing zeros, no bare comma.
QString printed(double value, int decimals)
{
    QString text = german(rounded(value, decimals), decimals);
    if (text.contains(QLatin1Char(','))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char(',')))
            text.chop(1);
    }
    return text;
}

// A number task as the test works it out: the numbers it prints (as the
// result lines show them) and the answer from them.
struct NumberTask
{
    TaskGrade grade;
    int task;
    const char *what;
    // The numbers printed and their decimals, from the test's own figure.
    std::function<std::array<double, 2>(int ab, int af)> given;
    std::array<int, 2> givenDecimals;
    std::function<double(double, double)> answer;
    int decimals; // the precision asked
    std::vector<TickBox> ticked{};
};

// AF and FB are shown by no line; the task prints them from F's pixels.
const NumberTask NumberTasks[] = {
    {TaskGrade::Grade8to9, 3, "height", [](int ab, int af) { return std::array<double, 2>{af / 2.0, (ab - af) / 2.0}; },
     {1, 1}, [](double p, double q) { return std::sqrt(p * q); }, 1},
    {TaskGrade::Grade8to9, 5, "hypotenuse", [](int ab, int af) { return std::array{shownOf(ab, af).ac, shownOf(ab, af).bc}; },
     {1, 1}, [](double p, double q) { return std::sqrt(p * p + q * q); }, 1},
    {TaskGrade::Grade8to9, 6, "AF", [](int ab, int af) { return std::array{std::nearbyint(ab / 2.0), shownOf(ab, af).ac}; }, // ties to even, as the line
     {0, 1}, [](double c, double b) { return b * b / c; }, 1},
    {TaskGrade::Grade9to10, 1, "triangle", [](int ab, int af) { return std::array{shownOf(ab, af).ac, shownOf(ab, af).bc}; },
     {1, 1}, [](double p, double q) { return p * q / 200; }, 2, {MoendchenBox}},
    {TaskGrade::Grade9to10, 5, "lune BC",
     [](int ab, int af) { return std::array{shownOf(ab, af).luneSum, shownOf(ab, af).luneAC}; }, {2, 2},
     [](double sum, double ac) { return sum - ac; }, 2},
};

// The room a typed number has: the least and the most the answer takes
// while each printed number runs through what its rounding allows, widened
// by half a unit of the precision asked.
std::pair<double, double> roomOf(const NumberTask &t, int ab, int af)
{
    const std::array<double, 2> g = t.given(ab, af);
    double least = INFINITY, most = -INFINITY;
    for (const double p : {g[0] - 0.5 * std::pow(10, -t.givenDecimals[0]), g[0] + 0.5 * std::pow(10, -t.givenDecimals[0])}) {
        for (const double q :
             {g[1] - 0.5 * std::pow(10, -t.givenDecimals[1]), g[1] + 0.5 * std::pow(10, -t.givenDecimals[1])}) {
            least = std::min(least, t.answer(p, q));
            most = std::max(most, t.answer(p, q));
        }
    }
    const double half = 0.5 * std::pow(10, -t.decimals);
    return {least - half, most + half};
}

AnswerVerdict verdictOf(const Task &task, const TaskView &view, const QString &typed, QChar point = QLatin1Char(','))
{
    return checkAnswer(task, givensOf(task, view), view, typed, point).verdict;
}

// A typed number is right exactly when it lies in the room the printed
// numbers allow, whatever its decimals: swept in steps finer than the
// precision asked, over a table of figures, and typed with fewer decimals.
TEST(Tasks, ATypedNumberIsRightExactlyWithinWhatThePrintedNumbersAllow)
{
    const std::pair<int, int> figures[] = {{400, 100}, {463, 181}, {301, 77}, {600, 421}};
    for (const NumberTask &t : NumberTasks) {
        const Task &task = taskOf(t.grade, t.task);
        for (const auto &[ab, af] : figures) {
            SCOPED_TRACE(std::string(t.what) + " at AB " + std::to_string(ab) + ", AF " + std::to_string(af));
            const TaskView view = viewOf({ab, af, t.ticked});
            // The text prints the numbers worked out here.
            const std::array<double, 2> g = t.given(ab, af);
            const QString text = taskText(task, givensOf(task, view));
            EXPECT_TRUE(text.contains(printed(g[0], t.givenDecimals[0]) + QStringLiteral(" ")))
                << text.toStdString() << " " << g[0];
            EXPECT_TRUE(text.contains(printed(g[1], t.givenDecimals[1]) + QStringLiteral(" ")))
                << text.toStdString() << " " << g[1];
            const auto [least, most] = roomOf(t, ab, af);
            const double step = std::pow(10, -t.decimals - 1);
            for (double v = least - 6 * step; v <= most + 6 * step; v += step) {
                const double typed = rounded(v, t.decimals + 1);
                if (std::fabs(typed - least) < step / 10 || std::fabs(typed - most) < step / 10)
                    continue; // the bounds themselves
                const bool inside = typed > least && typed < most;
                const AnswerVerdict verdict = verdictOf(task, view, german(typed, t.decimals + 1));
                if (verdict == AnswerVerdict::Right && !inside) {
                    // Only the figure's own line may be right outside the room.
                    ASSERT_TRUE(task.shown) << typed;
                    EXPECT_LE(std::fabs(typed - task.shown(view)), 0.5 * std::pow(10, -t.decimals) + 1e-9) << typed;
                } else {
                    EXPECT_EQ(verdict == AnswerVerdict::Right, inside) << typed << " in " << least << " … " << most;
                }
            }
            // Fewer decimals never make a rougher answer right where a closer one is wrong.
            const double whole = std::round((least + most) / 2);
            const bool wholeInside = whole > least && whole < most;
            if (!wholeInside && !(task.shown && std::fabs(whole - task.shown(view)) < 0.5)) {
                EXPECT_NE(verdictOf(task, view, german(whole, 0)), AnswerVerdict::Right) << whole;
            }
        }
    }
}

// Where the figure shows the number asked for itself (the triangle's area
// in the lunes' line), that number is right too, and the sentence says why
// the two may differ: AC = 145 and BC = 180,2 make 130,65 cm², while the
// figure, from the unrounded legs, may show another hundredth.
TEST(Tasks, TheFiguresOwnNumberIsRightAndTheSentenceSaysWhy)
{
    const NumberTask &t = NumberTasks[3];
    int outside = 0;
    for (int af = 20; af <= 440; af += 7) {
        const int ab = 463;
        const Shown s = shownOf(ab, af);
        TaskSitting sitting;
        sitting.setGrade(TaskGrade::Grade9to10);
        sitting.setTyped(german(s.luneSum, 2));
        sitting.look(viewOf({ab, af, {MoendchenBox}}));
        ASSERT_TRUE(sitting.met()) << af;
        const auto [least, most] = roomOf(t, ab, af);
        const bool beyond = s.luneSum < least || s.luneSum > most;
        outside += beyond;
        EXPECT_EQ(plain(sitting.sentence()).contains(QStringLiteral("ungerundeten")), beyond) << af;
        if (beyond) {
            // The worked number, to the hundredth (a half may go either way).
            const QRegularExpressionMatch said =
                QRegularExpression(QStringLiteral("kommt (\\S+)\u00a0cm² heraus")).match(sitting.sentence());
            ASSERT_TRUE(said.hasMatch()) << plain(sitting.sentence()).toStdString();
            EXPECT_NEAR(said.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), t.answer(s.ac, s.bc),
                        0.005 + 1e-9);
        }
    }
    EXPECT_GT(outside, 0) << "the table has figures whose own number lies outside";
}

// Units as a teacher marks them: another unit of the same kind converted,
// one of another kind refused with its reason, slips found with a unit as
// without. The height at AB = 200 mm, AF = 50 mm: CF = √(50 · 150) = 86,60
// mm; the triangle there: AC = 100, BC = 173,2 mm, 86,60 cm².
TEST(Tasks, UnitsAreConvertedWithinTheirKindAndRefusedAcrossKinds)
{
    const Task &height = taskOf(TaskGrade::Grade8to9, 3);
    const Task &area = taskOf(TaskGrade::Grade9to10, 1);
    const Task &angle = taskOf(TaskGrade::Grade8to9, 4);
    const TaskView view = viewOf({400, 100, {MoendchenBox}});
    const TaskView angleView = viewOf({320, 240});
    ASSERT_NEAR(std::sqrt(50.0 * 150), 86.60, 0.005);
    ASSERT_NEAR(shownOf(400, 100).ac * shownOf(400, 100).bc / 200, 86.60, 0.005);
    struct Typed
    {
        const Task *task;
        const char *typed;
        AnswerVerdict verdict;
    };
    const Typed cases[] = {
        {&height, "86,6", AnswerVerdict::Right},        {&height, "86,6 mm", AnswerVerdict::Right},
        {&height, "8,66 cm", AnswerVerdict::Right},     {&height, "8.66cm", AnswerVerdict::Right},
        {&height, "0,0866 m", AnswerVerdict::Right},    {&height, "87", AnswerVerdict::TooLarge},
        {&height, "86,6°", AnswerVerdict::WrongUnit},   {&height, "86,6 cm²", AnswerVerdict::WrongUnit},
        {&height, "7500", AnswerVerdict::Slip},         {&height, "7500 mm", AnswerVerdict::Slip},
        {&height, "100", AnswerVerdict::Slip},          {&height, "86,6 Äpfel", AnswerVerdict::NoNumber},
        {&height, "CF", AnswerVerdict::NoNumber},       {&height, "", AnswerVerdict::Empty},
        {&area, "86,6", AnswerVerdict::Right},          {&area, "86,6 cm²", AnswerVerdict::Right},
        {&area, "86,6 cm2", AnswerVerdict::Right},      {&area, "8660 mm²", AnswerVerdict::Right},
        {&area, "0,866 dm²", AnswerVerdict::Right},     {&area, "8660", AnswerVerdict::Slip},
        {&area, "173,2", AnswerVerdict::Slip},          {&area, "86,6 cm", AnswerVerdict::WrongUnit},
        {&area, "86,6 mm", AnswerVerdict::WrongUnit},   {&area, "86,6 m²", AnswerVerdict::TooLarge},
        {&angle, "30", AnswerVerdict::Right},           {&angle, "30°", AnswerVerdict::Right},
        {&angle, "30 mm", AnswerVerdict::WrongUnit},    {&angle, "60°", AnswerVerdict::Slip},
        {&angle, "45", AnswerVerdict::TooLarge},
    };
    for (const Typed &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        // The angle task at a figure that meets it: AB = 160 mm, BC = 80 mm.
        const TaskView &at = c.task == &angle ? angleView : view;
        const AnswerCheck check = checkAnswer(*c.task, givensOf(*c.task, at), at, typed, QLatin1Char(','));
        EXPECT_EQ(int(check.verdict), int(c.verdict)) << c.typed;
        const QString reason = answerReason(*c.task, check, typed);
        EXPECT_EQ(reason.isEmpty(), c.verdict == AnswerVerdict::Right || c.verdict == AnswerVerdict::Empty) << c.typed;
        if (c.verdict == AnswerVerdict::WrongUnit) {
            EXPECT_TRUE(reason.contains(unitText(c.task->unit))) << reason.toStdString();
        }
    }
}

// A number a pupil could mean two ways is asked about, not judged: "13,065"
// where a comma also parts thousands (English), "13.065" in German.
TEST(Tasks, TypedNumbersAreReadWithCommaOrPointAndANumberOfTwoReadingsIsAskedAbout)
{
    struct Typed
    {
        const char *text;
        char point;
        std::optional<double> value;
        int decimals;
        std::optional<double> other;
    };
    const Typed cases[] = {
        {"12,5", ',', 12.5, 1, {}},      {"12.5", ',', 12.5, 1, {}},     {" 12,50 mm", ',', 12.5, 2, {}},
        {"3.4cm²", ',', 3.4, 1, {}},     {"45", ',', 45, 0, {}},         {",5", ',', 0.5, 1, {}},
        {"-2", ',', -2, 0, {}},          {"12,", ',', 12, 0, {}},        {"zwölf", ',', {}, 0, {}},
        {"1,2,3", ',', {}, 0, {}},       {"", ',', {}, 0, {}},           {"12 5", ',', {}, 0, {}},
        {"1.234,5", ',', {}, 0, {}},     {",", ',', {}, 0, {}},          {"13,065", '.', 13.065, 3, 13065},
        {"13,065", ',', 13.065, 3, {}},  {"13.065", ',', 13.065, 3, 13065}, {"13.065", '.', 13.065, 3, {}},
        {"0,125", '.', 0.125, 3, {}},    {"1234,567", '.', 1234.567, 3, {}}, {"13,06", '.', 13.06, 2, {}},
    };
    for (const Typed &c : cases) {
        const std::optional<TypedNumber> read = readTypedNumber(QString::fromUtf8(c.text), QLatin1Char(c.point));
        ASSERT_EQ(read.has_value(), c.value.has_value()) << c.text;
        if (read) {
            EXPECT_DOUBLE_EQ(read->value, *c.value) << c.text;
            EXPECT_EQ(read->decimals, c.decimals) << c.text;
            EXPECT_EQ(read->otherReading, c.other) << c.text << " with " << c.point;
        }
    }
    const Task &height = taskOf(TaskGrade::Grade8to9, 3);
    const TaskView view = viewOf({400, 100});
    EXPECT_EQ(verdictOf(height, view, QStringLiteral("86,600"), QLatin1Char('.')), AnswerVerdict::Ambiguous);
    EXPECT_EQ(verdictOf(height, view, QStringLiteral("86,600"), QLatin1Char(',')), AnswerVerdict::Right);
}

TaskSitting sittingAt(TaskGrade grade, int task)
{
    TaskSitting sitting;
    sitting.setGrade(grade);
    sitting.goTo(task - 1);
    return sitting;
}

// The numbers a task gives stay as they came up: a drag (or a larger
// window) changes neither the text nor the verdict on an answer; the pupil
// asks for new ones. AF = 50, FB = 150 mm: CF = 86,6 mm.
TEST(Tasks, AnAnswersVerdictChangesOnlyByThePupilsOwnAction)
{
    TaskSitting sitting = sittingAt(TaskGrade::Grade8to9, 3);
    sitting.look(viewOf({400, 100}));
    const QString asked = QStringLiteral("Berechne die Höhe CF aus AF = 50 mm und FB = 150 mm. Wie lang ist CF in mm?");
    EXPECT_EQ(plain(sitting.text()), asked);
    sitting.setTyped(QStringLiteral("86,6"));
    sitting.look(viewOf({400, 100}));
    EXPECT_TRUE(sitting.met());
    // F 50 pixels on, then a figure twice the size: the task still asks the same.
    for (const Figure &moved : {Figure{400, 150}, Figure{800, 200}}) {
        sitting.look(viewOf(moved));
        EXPECT_EQ(plain(sitting.text()), asked);
        EXPECT_TRUE(sitting.met());
    }
    // New numbers from the figure as it is: AF = 100, FB = 300 mm, CF = 173,2 mm.
    sitting.renewGivens();
    sitting.look(viewOf({800, 200}));
    EXPECT_EQ(plain(sitting.text()), QStringLiteral("Berechne die Höhe CF aus AF = 100 mm und FB = 300 mm. Wie lang ist CF in mm?"));
    EXPECT_FALSE(sitting.met());
    EXPECT_EQ(sitting.check().verdict, AnswerVerdict::TooSmall);
    EXPECT_EQ(sitting.metCount(), 0) << "the answer as it now stands is wrong";
}

// A question is met only once it is answered, and the sentence that gives
// the answer away is said only then.
TEST(Tasks, AQuestionTakesThePupilsAnswerBeforeItIsMet)
{
    struct Question
    {
        TaskGrade grade;
        int task;
        Figure figure;
        int right; // the answer to choose, from 0
    };
    const Question questions[] = {
        {TaskGrade::Grade7to8, 3, {400, 200, {}, true, -40}, 0},
        {TaskGrade::Grade7to8, 4, {400, 200, {}, true, 40}, 2},
        {TaskGrade::Grade7to8, 8, {400, 200, {}, false, 0, true, {8, 120, 390}}, 1},
        {TaskGrade::Grade9to10, 2, {400, 200, {MoendchenBox}}, 0},
        {TaskGrade::Grade9to10, 3, {400, 5, {MoendchenBox}}, 0},
        {TaskGrade::Grade9to10, 4, {400, 395, {MoendchenBox}}, 0},
        {TaskGrade::Grade9to10, 7, {400, 200, {MoendchenBox}, true, 30}, 0},
    };
    for (const Question &q : questions) {
        TaskSitting sitting = sittingAt(q.grade, q.task);
        SCOPED_TRACE(sitting.task().text);
        ASSERT_TRUE(sitting.task().asksChoice());
        sitting.look(viewOf(q.figure));
        EXPECT_FALSE(sitting.met()) << "not yet answered";
        EXPECT_TRUE(plain(sitting.sentence()).isEmpty());
        for (int choice = 0; choice < sitting.task().choiceCount(); ++choice) {
            sitting.choose(choice);
            sitting.look(viewOf(q.figure));
            EXPECT_EQ(sitting.met(), choice == q.right) << choice;
            EXPECT_EQ(plain(sitting.reason()).isEmpty(), choice == q.right) << choice;
        }
        sitting.choose(q.right);
        sitting.look(viewOf(q.figure));
        EXPECT_EQ(sitting.metCount(), 1);
    }
    // Every task whose text asks something takes an answer.
    for (int g = 0; g < TaskGradeCount; ++g) {
        for (const Task &task : tasksOf(TaskGrade(g))) {
            if (QString::fromUtf8(task.text).contains(QLatin1Char('?'))) {
                EXPECT_TRUE(task.asksChoice() || task.asksNumber()) << task.text;
            }
        }
    }
}

// C must leave the circle before it is brought back, and the answer where
// it then lies is the pupil's.
TEST(Tasks, CMustLeaveTheCircleBeforeItIsBroughtBack)
{
    TaskSitting sitting = sittingAt(TaskGrade::Grade7to8, 5);
    sitting.choose(1);
    sitting.look(viewOf({400, 200, {}, true}));
    EXPECT_FALSE(sitting.met()) << "free but never moved";
    sitting.look(viewOf({400, 200, {}, true, 30}));
    EXPECT_FALSE(sitting.met());
    sitting.look(viewOf({400, 200, {}, true}));
    EXPECT_TRUE(sitting.met());
    sitting.next();
    sitting.previous();
    sitting.look(viewOf({400, 200, {}, true}));
    EXPECT_FALSE(sitting.met()) << "a new look at the task asks again";
    EXPECT_EQ(sitting.chosen(), 1) << "the answer is kept";
}

// A teacher runs the sitting: back and forth without wrapping, straight to
// a task, the count following the answers as they stand, and a new count.
TEST(Tasks, ATeacherGoesBackAndForthAndBeginsTheCountAgain)
{
    TaskSitting sitting;
    sitting.setGrade(TaskGrade::Grade8to9);
    sitting.previous();
    EXPECT_EQ(sitting.index(), 0) << "nothing before the first";
    sitting.goTo(sitting.count() + 4);
    EXPECT_EQ(sitting.index(), sitting.count() - 1);
    sitting.next();
    EXPECT_EQ(sitting.index(), sitting.count() - 1) << "nothing after the last";

    // AB = 150 mm, AC = 90 mm met by the figure; the height typed right.
    sitting.goTo(0);
    sitting.look(viewOf({300, 108}));
    sitting.goTo(2);
    sitting.setTyped(QStringLiteral("86,6"));
    sitting.look(viewOf({400, 100}));
    EXPECT_EQ(sitting.metCount(), 2);
    EXPECT_TRUE(sitting.wasMet(0) && sitting.wasMet(2));
    sitting.setTyped(QStringLiteral("90"));
    sitting.look(viewOf({400, 100}));
    EXPECT_EQ(sitting.metCount(), 1) << "the height's answer is now wrong";
    EXPECT_FALSE(sitting.wasMet(2));
    sitting.setTyped(QStringLiteral("86,6"));
    sitting.look(viewOf({400, 100}));
    sitting.goTo(0);
    sitting.goTo(2);
    EXPECT_EQ(sitting.typed(), QStringLiteral("86,6")) << "kept while away";
    sitting.beginAgain();
    EXPECT_EQ(sitting.metCount(), 0);
    EXPECT_TRUE(sitting.typed().isEmpty());
}

TEST(Tasks, APlaceKeptComesBackWithItsAnswersAndOneBeyondTheCatalogueDoesNot)
{
    TaskSitting sitting = sittingAt(TaskGrade::Grade9to10, 2);
    sitting.choose(0);
    sitting.look(viewOf({400, 200, {MoendchenBox}}));
    sitting.goTo(4);
    sitting.setTyped(QStringLiteral("3,4 cm²"));
    sitting.look(viewOf({400, 100, {MoendchenBox}}));
    sitting.setOpen(true);
    const TaskPlace place = sitting.place();
    EXPECT_EQ(place.met, (std::array<std::vector<int>, TaskGradeCount>{{{}, {}, {1}}}));
    ASSERT_EQ(place.answers[2].size(), 2u);
    EXPECT_EQ(place.answers[2][0].chosen, 0);
    EXPECT_EQ(place.answers[2][1].typed, QStringLiteral("3,4 cm²"));
    ASSERT_TRUE(place.answers[2][1].givens);
    TaskSitting again;
    again.restore(place);
    EXPECT_EQ(again.place(), place);
    again.look(viewOf({600, 300, {MoendchenBox}}));
    EXPECT_EQ(again.text(), sitting.text()) << "the numbers given come back as they were";
    TaskPlace beyond{true, TaskGrade::Grade8to9, 40, {{{0, 50}, {}, {}}}, {}};
    beyond.answers[0] = {TaskAnswer{60, QStringLiteral("1"), -1, {}}, TaskAnswer{2, {}, 7, {}}};
    again.restore(beyond);
    EXPECT_EQ(again.index(), again.count() - 1);
    EXPECT_EQ(again.place().met[0], std::vector<int>{0});
    EXPECT_TRUE(again.place().answers[0].empty()) << "no such task, no such choice";
}

// While met, a figure task quotes the numbers the result lines show (worked
// out here), and where the pixels allow no nearer place, it says so.
TEST(Tasks, ASentenceQuotesWhatTheFigureShows)
{
    struct Said
    {
        TaskGrade grade;
        int task;
        Figure figure;
        std::function<QString(const Shown &)> quoted;
        bool pixels;
    };
    const Said cases[] = {
        {TaskGrade::Grade7to8, 1, {400, 300}, [](const Shown &s) { return QStringLiteral("α = %1°").arg(printed(s.alpha, 1)); }, false},
        {TaskGrade::Grade7to8, 2, {401, 200},
         [](const Shown &s) { return QStringLiteral("AC = %1 mm und BC = %2 mm").arg(printed(s.ac, 1), printed(s.bc, 1)); }, true},
        {TaskGrade::Grade9to10, 8, {160, 80, {MoendchenBox}},
         [](const Shown &s) { return QStringLiteral("zusammen %1 cm²").arg(printed(s.luneSum, 2)); }, false},
    };
    for (const Said &c : cases) {
        TaskSitting sitting = sittingAt(c.grade, c.task);
        sitting.look(viewOf(c.figure));
        ASSERT_TRUE(sitting.met()) << sitting.task().text;
        const QString said = plain(sitting.sentence());
        EXPECT_TRUE(said.contains(c.quoted(shownOf(c.figure.ab, c.figure.af)))) << said.toStdString();
        EXPECT_EQ(said.contains(QStringLiteral("Pixel")), c.pixels) << said.toStdString();
    }
    // α = 30° is not shown anywhere on AB = 463; the nearest place says so.
    const Said nearest{TaskGrade::Grade7to8, 1, {463, 0}, {}, true};
    for (int af = 5; af < 463; ++af) {
        TaskSitting sitting = sittingAt(nearest.grade, nearest.task);
        sitting.look(viewOf({463, af}));
        if (sitting.met()) {
            EXPECT_TRUE(plain(sitting.sentence()).contains(QStringLiteral("α = %1°").arg(printed(shownOf(463, af).alpha, 1))));
            EXPECT_EQ(plain(sitting.sentence()).contains(QStringLiteral("Pixel")), shownOf(463, af).alpha != 30);
        }
    }
}

// A worksheet's figure of AB = 100 mm and AF = 64 mm: AC = √(100 · 64) = 80,
// BC = √(100 · 36) = 60, CF = √(64 · 36) = 48, the triangle 80 · 60 / 2 = 24 cm².
TEST(Tasks, ASheetGivesItsFiguresNumbersAndTheKeyTheirAnswers)
{
    const TaskView figure = taskViewOfSheet(100, 64);
    const QStringList lines = taskSheetLines(TaskGrade::Grade8to9, figure);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[2], QStringLiteral("3. Berechne die Höhe CF aus AF = 64 mm und FB = 36 mm. Wie lang ist CF in mm?"));
    EXPECT_EQ(lines[4], QStringLiteral("5. Berechne die Hypotenuse aus AC = 80 mm und BC = 60 mm. Wie lang ist AB in mm?"));
    const QStringList key = taskSheetKey(TaskGrade::Grade8to9, figure);
    EXPECT_EQ(key[2], QStringLiteral("3. CF = 48 mm"));
    EXPECT_EQ(key[4], QStringLiteral("5. AB = 100 mm"));
    EXPECT_EQ(key[5], QStringLiteral("6. AF = 64 mm"));
    EXPECT_EQ(taskSheetKey(TaskGrade::Grade9to10, figure)[0],
              QStringLiteral("1. Dreieck = 24 cm² = beide Möndchen zusammen"));
    for (int g = 0; g < TaskGradeCount; ++g) {
        for (const QString &line : taskSheetKey(TaskGrade(g), figure))
            EXPECT_FALSE(line.contains(QStringLiteral("%1"))) << line.toStdString();
    }
}

// One sheet names one number for one thing: the tasks' key and the figures'
// key (and the figure's data line) agree on every sheet of a table of seeds.
TEST(Tasks, ASheetsTwoKeysAgree)
{
    // The number after the caption a line begins with.
    const auto numberAfter = [](const QStringList &lines, const QString &caption) {
        for (const QString &line : lines) {
            if (line.startsWith(caption))
                return line.mid(caption.size()).section(QLatin1Char(' '), 0, 0);
        }
        return QStringLiteral("(none)");
    };
    int compared = 0;
    for (const std::uint32_t seed : {1u, 2u, 4711u, 123456u}) {
        for (const int level : {2, 3}) {
            for (const SheetFigure f : sheetFigures(24, level, seed)) {
                SCOPED_TRACE(std::to_string(f.ab) + " " + std::to_string(f.af));
                const QStringList figureKey = sheetKey(f, level);
                const QStringList taskKey = taskSheetKey(TaskGrade(level - 1), taskViewOfSheet(f.ab, f.af));
                const auto agree = [&](const QString &caption, const QString &expected) {
                    EXPECT_EQ(numberAfter(taskKey, caption), expected) << taskKey.join(QLatin1Char('|')).toStdString();
                    ++compared;
                };
                if (level == 3) {
                    agree(QStringLiteral("1. Dreieck = "), numberAfter(figureKey, QStringLiteral("Flächeninhalt Dreieck ABC = ")));
                    agree(QStringLiteral("5. Möndchen über BC = "),
                          numberAfter(figureKey, QStringLiteral("Flächeninhalt Möndchen über BC = ")));
                } else {
                    // AB and AF as the sheet's data line gives them.
                    agree(QStringLiteral("5. AB = "), QString::number(f.ab));
                    agree(QStringLiteral("6. AF = "), QString::number(f.af));
                }
            }
        }
    }
    EXPECT_GT(compared, 300);
}

} // namespace
