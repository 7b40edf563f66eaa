// The tasks against figures that meet and miss them. Every expected value
// is worked out here from the figure's own lengths: AC² = AB · AF,
// BC² = AB · FB, CF² = AF · FB, the lunes together the triangle.

#include "model/view.h"
#include "tasks/answer.h"
#include "tasks/catalogue.h"
#include "tasks/sheettasks.h"
#include "tasks/sitting.h"
#include "tasks/taskview.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cmath>

namespace {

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

// The pixel of F along AB nearest to AF = AB · share.
int footAt(int ab, double share)
{
    return int(std::lround(ab * share));
}

double degrees(double radians)
{
    return radians * 180 / M_PI;
}

struct Case
{
    TaskGrade grade;
    int task; // from 1, as the window counts
    const char *what;
    Figure figure;
    bool met;
};

// AB = 400 unless told: 200 mm.
const Case Cases[] = {
    // α = 30°: AF = AB · cos² 30° = 0.75 · AB.
    {TaskGrade::Grade7to8, 1, "alpha 30", {400, 300}, true},
    {TaskGrade::Grade7to8, 1, "alpha 30 on a short diameter", {61, footAt(61, 0.75)}, true},
    {TaskGrade::Grade7to8, 1, "alpha 31.6", {400, 290}, false},
    {TaskGrade::Grade7to8, 1, "alpha 30, C off the circle", {400, 300, {}, true, 30}, false},
    {TaskGrade::Grade7to8, 2, "F at M", {400, 200}, true},
    {TaskGrade::Grade7to8, 2, "odd AB, F beside M", {401, 201}, true},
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
    {TaskGrade::Grade9to10, 2, "lunes with F at M", {400, 200, {MoendchenBox}}, true},
    {TaskGrade::Grade9to10, 2, "F at M, lunes not shown", {400, 200}, false},
    {TaskGrade::Grade9to10, 3, "F as near to A as it goes", {400, 5, {MoendchenBox}}, true},
    {TaskGrade::Grade9to10, 3, "F one pixel further", {400, 6, {MoendchenBox}}, false},
    {TaskGrade::Grade9to10, 4, "F as near to B as it goes", {400, 395, {MoendchenBox}}, true},
    {TaskGrade::Grade9to10, 4, "F near A", {400, 5, {MoendchenBox}}, false},
    // Each lune is its part of the triangle: AF = 2 FB, AF = 2/3 AB.
    {TaskGrade::Grade9to10, 6, "lune AC twice BC", {300, 200, {MoendchenBox}}, true},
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

TEST(Tasks, AcceptEveryFigureThatMeetsThemAndNoOther)
{
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.what);
        TaskSitting sitting;
        sitting.setGrade(c.grade);
        for (int i = 1; i < c.task; ++i)
            sitting.next();
        sitting.look(viewOf(c.figure));
        EXPECT_EQ(sitting.met(), c.met) << QCoreApplication::translate("Tasks", sitting.task().text).toStdString();
    }
}

TEST(Tasks, TheAngleTaskTakesEveryPixelWhoseAngleReadsThirtyDegrees)
{
    // AB = 400: every F whose α as shown (one decimal) rounds to 30 (29,5°
    // to 30,4°), and F at AB · cos² 30° = 300.
    const Task &task = tasksOf(TaskGrade::Grade7to8)[0];
    int met = 0;
    for (int af = 5; af <= 395; ++af) {
        const double alpha = degrees(std::acos(std::sqrt(af / 400.0)));
        const double shown = std::round(alpha * 10) / 10;
        const bool reads30 = (shown >= 29.5 && shown < 30.5) || af == 300;
        EXPECT_EQ(task.holds(viewOf({400, af})), reads30) << af << " " << alpha;
        met += reads30;
    }
    EXPECT_GE(met, 2);
}

TEST(Tasks, CMustLeaveTheCircleBeforeItIsBroughtBack)
{
    TaskSitting sitting;
    for (int i = 1; i < 5; ++i)
        sitting.next();
    sitting.look(viewOf({400, 200, {}, true}));
    EXPECT_FALSE(sitting.met()) << "free but never moved";
    sitting.look(viewOf({400, 200, {}, true, 30}));
    EXPECT_FALSE(sitting.met());
    sitting.look(viewOf({400, 200, {}, true}));
    EXPECT_TRUE(sitting.met());
    sitting.next();
    for (int i = 1; i < sitting.count(); ++i)
        sitting.next();
    sitting.look(viewOf({400, 200, {}, true}));
    EXPECT_FALSE(sitting.met()) << "a new look at the task asks again";
}

TEST(Tasks, TypedNumbersAreReadWithCommaOrPointAndAUnit)
{
    struct Typed
    {
        const char *text;
        std::optional<double> value;
        int decimals;
    };
    const Typed cases[] = {
        {"12,5", 12.5, 1},     {"12.5", 12.5, 1},   {" 12,50 mm", 12.5, 2}, {"3.4cm²", 3.4, 1},
        {"45", 45, 0},         {",5", 0.5, 1},      {"-2", -2, 0},          {"12,", 12, 0},
        {"zwölf", {}, 0},      {"1,2,3", {}, 0},    {"", {}, 0},            {"12 5", {}, 0},
        {"1.234,5", {}, 0},    {",", {}, 0},
    };
    for (const Typed &c : cases) {
        const std::optional<TypedNumber> read = readTypedNumber(QString::fromUtf8(c.text));
        ASSERT_EQ(read.has_value(), c.value.has_value()) << c.text;
        if (read) {
            EXPECT_DOUBLE_EQ(read->value, *c.value) << c.text;
            EXPECT_EQ(read->decimals, c.decimals) << c.text;
        }
    }
}

// The height task of grade 8–9 at AB = 200 mm, AF = 50 mm, FB = 150 mm:
// CF = √(50 · 150) = 86.60 mm.
TEST(Tasks, ATypedHeightIsRightWithinItsRoundingAndAWrongOneGetsItsReason)
{
    const Task &task = tasksOf(TaskGrade::Grade8to9)[2];
    const TaskView view = viewOf({400, 100});
    const double cf = std::sqrt(50.0 * 150.0);
    ASSERT_NEAR(cf, 86.60, 0.005);
    struct Answer
    {
        const char *typed;
        AnswerVerdict verdict;
    };
    const Answer answers[] = {
        {"86,6", AnswerVerdict::Right},      {"86.6", AnswerVerdict::Right},    {"87", AnswerVerdict::Right},
        {"86,60 mm", AnswerVerdict::Right},  {"86,4", AnswerVerdict::TooSmall}, {"88", AnswerVerdict::TooLarge},
        {"7500", AnswerVerdict::Slip},       {"100", AnswerVerdict::Slip},      {"CF", AnswerVerdict::NoNumber},
        {"", AnswerVerdict::Empty},
    };
    for (const Answer &a : answers) {
        const QString typed = QString::fromUtf8(a.typed);
        const AnswerCheck check = checkAnswer(task, view, typed);
        EXPECT_EQ(check.verdict, a.verdict) << a.typed;
        EXPECT_EQ(answerReason(check, typed).isEmpty(), a.verdict == AnswerVerdict::Right || a.verdict == AnswerVerdict::Empty)
            << a.typed;
    }
    EXPECT_EQ(QString::fromUtf8(checkAnswer(task, view, QStringLiteral("7500")).slip).left(12),
              QStringLiteral("Das ist AF ·"));
}

TEST(Tasks, TheTextGivesTheFigureShownAndATypedAnswerFollowsIt)
{
    TaskSitting sitting;
    sitting.setGrade(TaskGrade::Grade8to9);
    sitting.next();
    sitting.next();
    sitting.look(viewOf({400, 100}));
    EXPECT_EQ(sitting.text(), QStringLiteral("Berechne die Höhe CF aus AF = 50 mm und FB = 150 mm. Wie lang ist CF in mm?"));
    sitting.setTyped(QStringLiteral("86,6"));
    sitting.look(viewOf({400, 100}));
    EXPECT_TRUE(sitting.met());
    // F 50 pixels on: AF = 75 mm, FB = 125 mm, CF = √9375 = 96.8 mm.
    sitting.look(viewOf({400, 150}));
    EXPECT_FALSE(sitting.met()) << "the figure changed under the answer";
    EXPECT_EQ(sitting.answer().verdict, AnswerVerdict::TooSmall);
    EXPECT_EQ(sitting.metCount(), 1) << "met once in this sitting";
}

// The triangle from the legs shown, in cm²: AC · BC / 200 with the legs in
// millimetres, and the lunes' sum line agrees with it.
TEST(Tasks, TheLuneTaskWantsTheTriangleFromTheLegsAndTheLunesShown)
{
    const Task &task = tasksOf(TaskGrade::Grade9to10)[0];
    const Figure figure{400, 100, {MoendchenBox}};
    const TaskView view = viewOf(figure);
    // AC² = AB · AF = 200 · 50 mm², BC² = 200 · 150 mm².
    const double ac = std::sqrt(200.0 * 50), bc = std::sqrt(200.0 * 150);
    const double area = ac * bc / 200;
    EXPECT_NEAR(area, 86.60, 0.01);
    EXPECT_NEAR(view.luneSum, area, 0.01);
    TaskSitting sitting;
    sitting.setGrade(TaskGrade::Grade9to10);
    sitting.setTyped(QStringLiteral("86,6"));
    sitting.look(view);
    EXPECT_TRUE(sitting.met());
    sitting.look(viewOf({400, 100}));
    EXPECT_FALSE(sitting.met()) << "the lunes not shown";
    EXPECT_EQ(checkAnswer(task, view, QStringLiteral("173,2")).verdict, AnswerVerdict::Slip);
    EXPECT_EQ(checkAnswer(task, view, QStringLiteral("8660")).verdict, AnswerVerdict::Slip);
}

TEST(Tasks, APlaceKeptComesBackAndOneBeyondTheCatalogueDoesNot)
{
    TaskSitting sitting;
    sitting.setGrade(TaskGrade::Grade9to10);
    sitting.next();
    sitting.look(viewOf({400, 200, {MoendchenBox}}));
    sitting.setOpen(true);
    const TaskPlace place = sitting.place();
    EXPECT_EQ(place, (TaskPlace{true, TaskGrade::Grade9to10, 1, {{{}, {}, {1}}}}));
    TaskSitting again;
    again.restore(place);
    EXPECT_EQ(again.place(), place);
    again.restore(TaskPlace{true, TaskGrade::Grade8to9, 40, {{{0, 50}, {}, {}}}});
    EXPECT_EQ(again.index(), again.count() - 1);
    EXPECT_EQ(again.place().met[0], std::vector<int>{0});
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

} // namespace
