#pragma once

#include "model/taskplace.h"
#include "tasks/taskview.h"

#include <QString>

#include <array>
#include <span>

// A number a task's text gives the pupil, read off the figure shown, and
// how many decimals it is written with.
struct TaskGiven
{
    double (*value)(const TaskView &) = nullptr;
    int decimals = 1;
};

// A wrong number a pupil is likely to give, and what they are told then.
struct TaskSlip
{
    double (*value)(const TaskView &) = nullptr;
    const char *reason = nullptr; // in the context "Tasks"
};

// One task: its text and hint in the grade's words, the sentence said
// while it is met, and its condition over the figure. A task that asks
// for a number has the number worked out from what the figure shows; the
// pupil's number is right within the tolerance or the last digit typed,
// whichever is larger.
struct Task
{
    const char *text; // in the context "Tasks"; %1 and %2 take the given numbers
    const char *hint;
    const char *done;
    // What meets it, as a worksheet's key gives it; %1 takes the number asked for.
    const char *solution;
    bool (*holds)(const TaskView &); // what the figure must show
    // Something the figure must have shown first since the task came up
    // (C off the circle before it is brought back); none: nothing.
    bool (*before)(const TaskView &) = nullptr;
    std::array<TaskGiven, 2> given{};
    double (*answer)(const TaskView &) = nullptr; // none: no number asked
    double tolerance = 0;
    int decimals = 1; // the number asked for as the key writes it
    std::array<TaskSlip, 2> slips{};

    bool asksNumber() const { return answer != nullptr; }
};

// A task's text in the window's language, with the numbers it gives read
// off this figure.
QString taskText(const Task &task, const TaskView &view);

// What meets a task, as a key gives it: for a number asked for, the number
// this figure asks for.
QString taskSolution(const Task &task, const TaskView &view);

// The tasks of a grade, in the order they are set.
std::span<const Task> tasksOf(TaskGrade grade);

// "Klasse 7–8" and its siblings, in the context "Tasks".
const char *gradeCaption(TaskGrade grade);
