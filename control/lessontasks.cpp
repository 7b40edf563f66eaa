#include "control/lessoncontroller.h"

#include "tasks/taskview.h"

// The tasks' commands: each changes the sitting and looks at the figure anew.

void LessonController::showTasks()
{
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

void LessonController::showTaskHint()
{
    tasks_.showHint();
    emit tasksChanged();
}

void LessonController::answerTask(const QString &typed)
{
    tasks_.setTyped(typed);
    showTasks();
}

bool LessonController::lookAtTask()
{
    const bool met = tasks_.met();
    const int metCount = tasks_.metCount();
    const QString text = tasks_.text();
    const AnswerCheck answer = tasks_.answer();
    tasks_.look(taskViewOf(state_, ticks_));
    return tasks_.met() != met || tasks_.metCount() != metCount || tasks_.text() != text
           || tasks_.answer().verdict != answer.verdict || tasks_.answer().slip != answer.slip;
}
