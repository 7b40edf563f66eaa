/*
 * Passes the pupil's task commands on to the sitting, lets it look at the current figure, and
 * signals tasksChanged(). The figure and its undo history stay untouched here.
 */
#include "control/lessoncontroller.h"

#include "tasks/taskview.h"

#include <tuple>

// The tasks' commands: each changes the sitting and looks at the figure anew.

void LessonController::showTasks()
{
    // The result is dropped on purpose: the sitting itself has changed, so the signal goes out
    // even if the compared values come out equal.
    lookAtTask();
    emit tasksChanged();
}

void LessonController::openTasks(bool open)
{
    if (tasks_.isOpen() == open)
        return;
    tasks_.setOpen(open);
    showTasks();
}

void LessonController::chooseTaskGrade(TaskGrade grade)
{
    if (tasks_.grade() == grade)
        return;
    tasks_.setGrade(grade);
    showTasks();
}

void LessonController::nextTask()
{
    tasks_.next();
    showTasks();
}

void LessonController::previousTask()
{
    tasks_.previous();
    showTasks();
}

void LessonController::goToTask(int index)
{
    if (index == tasks_.index())
        return;
    tasks_.goTo(index);
    showTasks();
}

void LessonController::beginTasksAgain()
{
    tasks_.beginAgain();
    showTasks();
}

void LessonController::chooseTaskAnswer(int choice)
{
    tasks_.choose(choice);
    showTasks();
}

void LessonController::renewTaskNumbers()
{
    tasks_.renewGivens();
    showTasks();
}

void LessonController::showTaskHint()
{
    tasks_.showHint();
    // Signals without a new look at the figure, unlike the other commands here.
    emit tasksChanged();
}

void LessonController::answerTask(const QString &typed)
{
    tasks_.setTyped(typed);
    showTasks();
}

bool LessonController::lookAtTask()
{
    const auto shown = [this] {
        return std::tuple(tasks_.met(), tasks_.metCount(), tasks_.text(), tasks_.sentence(), tasks_.reason());
    };
    // Taken before look(), which may change these values; taken after it, both sides would be
    // equal.
    const auto before = shown();
    tasks_.look(taskViewOf(state_, ticks_));
    return shown() != before;
}
