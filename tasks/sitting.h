#pragma once

#include "model/taskplace.h"
#include "tasks/answer.h"
#include "tasks/catalogue.h"
#include "tasks/taskview.h"

#include <QString>

// One pupil's sitting with the tasks: the grade, the task shown, whether
// its hint is shown, the number typed for it, and which tasks were met.
// It looks at the figure after every change and says whether the task is
// met now; a task met once counts as met for the sitting.
class TaskSitting
{
public:
    TaskPlace place() const;
    // Back to a kept place; grades and tasks beyond the catalogue are left out.
    void restore(const TaskPlace &place);

    bool isOpen() const { return open_; }
    void setOpen(bool open) { open_ = open; }
    TaskGrade grade() const { return grade_; }
    // Another grade starts at its first task.
    void setGrade(TaskGrade grade);
    int index() const { return index_; }
    int count() const { return static_cast<int>(tasksOf(grade_).size()); }
    const Task &task() const { return tasksOf(grade_)[index_]; }
    // The next task of the grade, after the last the first again.
    void next();

    bool hintShown() const { return hintShown_; }
    void showHint() { hintShown_ = true; }
    const QString &typed() const { return typed_; }
    void setTyped(const QString &typed) { typed_ = typed; }

    // The figure as it is now: whether the task is met, and why a typed
    // number is not right.
    void look(const TaskView &view);
    bool met() const { return met_; }
    const AnswerCheck &answer() const { return answer_; }
    // The task's text with the numbers it gives, from the last look.
    QString text() const;
    // How many tasks of the grade were met in this sitting.
    int metCount() const;
    bool wasMet(int index) const;

private:
    void beginTask();

    bool open_ = false;
    TaskGrade grade_ = TaskGrade::Grade7to8;
    int index_ = 0;
    bool hintShown_ = false;
    bool beforeSeen_ = false;
    QString typed_;
    bool met_ = false;
    AnswerCheck answer_;
    TaskView view_;
    std::array<std::vector<bool>, TaskGradeCount> metOnce_{};
};
