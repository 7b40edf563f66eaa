#pragma once

#include "model/taskplace.h"
#include "tasks/taskview.h"

#include <QString>

#include <array>
#include <span>

// How a figure meets what a task asks of it: as the result lines show it,
// or as near as the pixels let F come (no other place of F comes nearer).
enum class TaskFit { Missed, Shown, AsNearAsPixels };

// The unit a task asks its number in.
enum class TaskUnit { None, Millimetre, SquareCentimetre, Degree };

// A number of the figure as its result lines show it, and how many decimals
// a text writes it with.
struct TaskNumber
{
    double (*value)(const TaskView &) = nullptr;
    int decimals = 1;
};

// The numbers a task gives the pupil, as its text printed them.
using TaskGivens = std::array<double, 2>;

// A wrong number a pupil is likely to give, worked out from the numbers
// given, and what they are told then.
struct TaskSlip
{
    double (*value)(const TaskGivens &) = nullptr;
    const char *reason = nullptr; // in the context "Tasks"
};

// One task: its text and hint in the grade's words, the sentence said while
// it is met, and its condition over the figure. A task that asks for a
// number works it out from the numbers its text gives, as printed; one that
// asks a question offers its answers to choose from.
struct Task
{
    const char *text; // in the context "Tasks"; %1 and %2 take the given numbers
    const char *hint;
    const char *done; // %1 and %2 take the quoted numbers, as the figure shows them
    // What meets it, as a worksheet's key gives it; %1 takes the number asked for.
    const char *solution;
    TaskFit (*fits)(const TaskView &); // what the figure must show
    // Something the figure must have shown first since the task came up
    // (C off the circle before it is brought back); none: nothing.
    bool (*before)(const TaskView &) = nullptr;
    std::array<TaskNumber, 2> quoted{};
    std::array<TaskNumber, 2> given{};
    double (*answer)(const TaskGivens &) = nullptr; // none: no number asked
    TaskUnit unit = TaskUnit::None;
    int decimals = 1; // the precision the number is asked in
    std::array<TaskSlip, 2> slips{};
    // Where a result line shows the number asked for itself, that line: its
    // value is right too.
    double (*shown)(const TaskView &) = nullptr;
    // The figure's own value of the number asked for, unrounded, where the
    // figure knows it (AF): a key gives it where the numbers given allow it.
    double (*exact)(const TaskView &) = nullptr;
    std::array<const char *, 3> choices{}; // a question's answers; none: no question
    int rightChoice = -1;

    bool asksNumber() const { return answer != nullptr; }
    bool asksChoice() const { return choices[0] != nullptr; }
    int choiceCount() const { return choices[2] ? 3 : choices[1] ? 2 : choices[0] ? 1 : 0; }
};

// The numbers a task gives, read off this figure as its text prints them.
TaskGivens givensOf(const Task &task, const TaskView &view);

// A task's text in the window's language, with the numbers it gives.
QString taskText(const Task &task, const TaskGivens &givens);

// The sentence said while a task is met, with the numbers the figure shows;
// fitted as near as the pixels allow, it says so.
QString taskDone(const Task &task, const TaskView &view, TaskFit fit);

// The number a task asks for, from the numbers it gave.
double taskAnswer(const Task &task, const TaskGivens &givens);

// A number written to so many decimals.
using NumberText = QString (*)(double value, int decimals);
// As the result lines write numbers: without trailing zeros.
QString resultLineNumber(double value, int decimals);

// What meets a task, as a key gives it: for a number asked for, the number
// the figure's own line shows where it shows one, else the figure's own
// value where the numbers given allow it, else the one worked out from them;
// written as number writes it (a worksheet's key keeps every decimal).
QString taskSolution(const Task &task, const TaskView &view, NumberText number = resultLineNumber);

// The tasks of a grade, in the order they are set.
std::span<const Task> tasksOf(TaskGrade grade);

// "Klasse 7–8" and its siblings, in the context "Tasks".
const char *gradeCaption(TaskGrade grade);
