#include "tasks/sitting.h"

#include <algorithm>

namespace {

int gradeNumber(TaskGrade grade)
{
    return static_cast<int>(grade);
}

} // namespace

TaskPlace TaskSitting::place() const
{
    TaskPlace place{open_, grade_, index_, {}};
    for (int g = 0; g < TaskGradeCount; ++g) {
        for (int i = 0; i < static_cast<int>(metOnce_[g].size()); ++i) {
            if (metOnce_[g][i])
                place.met[g].push_back(i);
        }
    }
    return place;
}

void TaskSitting::restore(const TaskPlace &place)
{
    open_ = place.open;
    grade_ = place.grade;
    for (int g = 0; g < TaskGradeCount; ++g) {
        const int tasks = static_cast<int>(tasksOf(TaskGrade(g)).size());
        metOnce_[g].assign(tasks, false);
        for (const int i : place.met[g]) {
            if (i >= 0 && i < tasks)
                metOnce_[g][i] = true;
        }
    }
    index_ = std::clamp(place.index, 0, count() - 1);
    beginTask();
}

void TaskSitting::setGrade(TaskGrade grade)
{
    grade_ = grade;
    index_ = 0;
    beginTask();
}

void TaskSitting::next()
{
    index_ = (index_ + 1) % count();
    beginTask();
}

void TaskSitting::beginTask()
{
    hintShown_ = false;
    beforeSeen_ = false;
    typed_.clear();
    met_ = false;
    answer_ = {};
}

void TaskSitting::look(const TaskView &view)
{
    view_ = view;
    const Task &shown = task();
    if (shown.before && shown.before(view))
        beforeSeen_ = true;
    answer_ = checkAnswer(shown, view, typed_);
    const bool answered = !shown.asksNumber() || answer_.verdict == AnswerVerdict::Right;
    met_ = view.defined && shown.holds(view) && answered && (!shown.before || beforeSeen_);
    if (met_) {
        std::vector<bool> &once = metOnce_[gradeNumber(grade_)];
        once.resize(count(), false);
        once[index_] = true;
    }
}

QString TaskSitting::text() const
{
    return taskText(task(), view_);
}

int TaskSitting::metCount() const
{
    const std::vector<bool> &once = metOnce_[gradeNumber(grade_)];
    return static_cast<int>(std::count(once.begin(), once.end(), true));
}

bool TaskSitting::wasMet(int index) const
{
    const std::vector<bool> &once = metOnce_[gradeNumber(grade_)];
    return index >= 0 && index < static_cast<int>(once.size()) && once[index];
}
