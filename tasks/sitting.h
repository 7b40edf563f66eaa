#pragma once

#include "model/taskplace.h"
#include "tasks/answer.h"
#include "tasks/catalogue.h"
#include "tasks/taskview.h"

#include <QString>

// One pupil's sitting with the tasks: the grade, the task shown, whether
// its hint is shown, and for every task the answer given and the numbers it
// gave. It looks at the figure after every change and says whether the task
// is met now. A task met once counts as met for the sitting while its
// answer, if it asks one, still stands.
class TaskSitting
{
public:
    TaskSitting();

    TaskPlace place() const;
    // Back to a kept place; grades, tasks and answers beyond the catalogue
    // are left out.
    void restore(const TaskPlace &place);

    bool isOpen() const { return open_; }
    void setOpen(bool open) { open_ = open; }
    TaskGrade grade() const { return grade_; }
    // Another grade starts at its first task.
    void setGrade(TaskGrade grade);
    int index() const { return index_; }
    int count() const { return static_cast<int>(tasksOf(grade_).size()); }
    const Task &task() const { return tasksOf(grade_)[index_]; }
    // Another task of the grade: the next, the one before, or any; its
    // answer is kept.
    void next();
    void previous();
    void goTo(int index);
    // The count of the grade begins again: no task met, no answer given.
    void beginAgain();

    bool hintShown() const { return hintShown_; }
    void showHint() { hintShown_ = true; }
    const QString &typed() const { return answer().typed; }
    void setTyped(const QString &typed);
    int chosen() const { return answer().chosen; }
    void choose(int choice);
    // The task's numbers read off the figure at the next look.
    void renewGivens();

    // The figure as it is now: whether the task is met, and why a typed
    // number is not right.
    void look(const TaskView &view);
    bool met() const { return met_; }
    TaskFit fit() const { return fit_; }
    const AnswerCheck &check() const { return check_; }
    // The task's text with the numbers it gave.
    QString text() const;
    // What is said while the task is met, with the numbers the figure shows.
    QString sentence() const;
    // Why the answer given is not right; empty while it is or none is given.
    QString reason() const;
    // How many tasks of the grade are met in this sitting.
    int metCount() const;
    bool wasMet(int index) const;

private:
    const TaskAnswer &answer() const;
    TaskAnswer &answer();
    bool answered() const;
    void beginTask();

    bool open_ = false;
    TaskGrade grade_ = TaskGrade::Grade7to8;
    int index_ = 0;
    bool hintShown_ = false;
    bool beforeSeen_ = false;
    bool met_ = false;
    TaskFit fit_ = TaskFit::Missed;
    AnswerCheck check_;
    TaskView view_;
    std::array<std::vector<bool>, TaskGradeCount> metOnce_{};
    std::array<std::vector<TaskAnswer>, TaskGradeCount> answers_{};
};
