#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The classes a task is written for, in the order the worksheets know them.
enum class TaskGrade : int { Grade7to8, Grade8to9, Grade9to10 };
constexpr int TaskGradeCount = 3;
// No grade has more tasks than this; a kept place beyond it is no task.
constexpr int MostTasksAGrade = 99;

// What a pupil answered to one task: the number typed, the answer chosen
// (from 0; none: -1), and the numbers the task gave when it came up, which
// stay until the pupil asks for new ones.
struct TaskAnswer
{
    int index = 0; // the task, from 0
    QString typed;
    int chosen = -1;
    std::optional<std::array<double, 2>> givens;

    bool operator==(const TaskAnswer &) const = default;
};

// Where a pupil is among the tasks: whether they are open, the grade, its
// task shown (from 0), the tasks met in this sitting and the answers given,
// grade by grade. Kept in a figure file, so that a teacher can hand out one
// that opens on a task, and a pupil can take their answers home.
struct TaskPlace
{
    bool open = false;
    TaskGrade grade = TaskGrade::Grade7to8;
    int index = 0;
    std::array<std::vector<int>, TaskGradeCount> met{};
    std::array<std::vector<TaskAnswer>, TaskGradeCount> answers{};

    bool operator==(const TaskPlace &) const = default;
};
