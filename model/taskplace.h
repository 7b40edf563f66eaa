#pragma once

#include <array>
#include <vector>

// The classes a task is written for, in the order the worksheets know them.
enum class TaskGrade : int { Grade7to8, Grade8to9, Grade9to10 };
constexpr int TaskGradeCount = 3;
// No grade has more tasks than this; a kept place beyond it is no task.
constexpr int MostTasksAGrade = 99;

// Where a pupil is among the tasks: whether they are open, the grade, its
// task shown (from 0) and the tasks met in this sitting, grade by grade.
// Kept in a figure file, so that a teacher can hand out one that opens on
// a task.
struct TaskPlace
{
    bool open = false;
    TaskGrade grade = TaskGrade::Grade7to8;
    int index = 0;
    std::array<std::vector<int>, TaskGradeCount> met{};

    bool operator==(const TaskPlace &) const = default;
};
