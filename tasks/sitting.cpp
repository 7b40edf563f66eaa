/*
 * Keeps a pupil's place, answers and tally of met tasks, and judges the task shown against the
 * figure. A new text or choice is only stored; look() then fixes the given numbers, checks the
 * answer and updates met_ and the tally, so it has to run after a change before sentence() and
 * reason() speak of it. Moving to a task, or starting the grade again, goes through beginTask(),
 * which clears what belongs to the current showing but not the stored answers.
 */
#include "tasks/sitting.h"

#include "numtext/numtext.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The enumerator's value is the index into metOnce_ and answers_; taskCount() casts such an index
// back to a grade.
int gradeNumber(TaskGrade grade)
{
    return static_cast<int>(grade);
}

int taskCount(int grade)
{
    return static_cast<int>(tasksOf(TaskGrade(grade)).size());
}

// Every task of every grade with room for its answer, none given.
std::array<std::vector<TaskAnswer>, TaskGradeCount> noAnswers()
{
    std::array<std::vector<TaskAnswer>, TaskGradeCount> answers;
    for (int g = 0; g < TaskGradeCount; ++g) {
        for (int i = 0; i < taskCount(g); ++i)
            answers[g].push_back(TaskAnswer{i, {}, -1, std::nullopt});
    }
    return answers;
}

// Given numbers count even without an answer, so place() keeps them and a restored task still asks
// with the same ones.
bool given(const TaskAnswer &answer)
{
    return !answer.typed.isEmpty() || answer.chosen >= 0 || answer.givens;
}

} // namespace

TaskSitting::TaskSitting()
    : answers_(noAnswers())
{
}

// metOnce_ is empty for a grade not yet looked at or restored, so the loop runs over its own size
// and not the catalogue's.
TaskPlace TaskSitting::place() const
{
    TaskPlace place{open_, grade_, index_, {}, {}};
    for (int g = 0; g < TaskGradeCount; ++g) {
        for (int i = 0; i < static_cast<int>(metOnce_[g].size()); ++i) {
            if (metOnce_[g][i])
                place.met[g].push_back(i);
        }
        for (const TaskAnswer &answer : answers_[g]) {
            if (given(answer))
                place.answers[g].push_back(answer);
        }
    }
    return place;
}

void TaskSitting::restore(const TaskPlace &place)
{
    open_ = place.open;
    grade_ = place.grade;
    answers_ = noAnswers();
    for (int g = 0; g < TaskGradeCount; ++g) {
        const int tasks = taskCount(g);
        metOnce_[g].assign(tasks, false);
        for (const int i : place.met[g]) {
            if (i >= 0 && i < tasks)
                metOnce_[g][i] = true;
        }
        for (const TaskAnswer &kept : place.answers[g]) {
            if (kept.index >= 0 && kept.index < tasks) {
                TaskAnswer &answer = answers_[g][kept.index];
                // The slot is chosen by kept.index, so position and index still agree, which
                // answer() relies on.
                answer = kept;
                // A choice kept as 2 for a question with two answers becomes -1, none chosen; so
                // does 0 where the task offers no choices.
                if (answer.chosen >= tasksOf(TaskGrade(g))[kept.index].choiceCount())
                    answer.chosen = -1;
            }
        }
    }
    // count() reads grade_, so the grade must be set first; the clamp needs a grade with at least
    // one task.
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
    goTo(index_ + 1);
}

void TaskSitting::previous()
{
    goTo(index_ - 1);
}

void TaskSitting::goTo(int index)
{
    index_ = std::clamp(index, 0, count() - 1);
    beginTask();
}

void TaskSitting::beginAgain()
{
    const int g = gradeNumber(grade_);
    metOnce_[g].assign(count(), false);
    // The given numbers go too, so the next look() reads new ones off the figure; index_ stays
    // where it is.
    answers_[g] = noAnswers()[g];
    beginTask();
}

void TaskSitting::beginTask()
{
    hintShown_ = false;
    // A condition that had to be seen first must be seen again each time the task comes up.
    beforeSeen_ = false;
    met_ = false;
    fit_ = TaskFit::Missed;
    check_ = {};
}

const TaskAnswer &TaskSitting::answer() const
{
    return answers_[gradeNumber(grade_)][index_];
}

TaskAnswer &TaskSitting::answer()
{
    return answers_[gradeNumber(grade_)][index_];
}

void TaskSitting::setTyped(const QString &typed)
{
    answer().typed = typed;
}

void TaskSitting::choose(int choice)
{
    answer().chosen = choice >= 0 && choice < task().choiceCount() ? choice : -1;
}

void TaskSitting::renewGivens()
{
    answer().givens.reset();
}

// A task that asks nothing passes both tests. The number's verdict comes from check_, so look()
// must renew that before calling this.
bool TaskSitting::answered() const
{
    const Task &shown = task();
    return (!shown.asksNumber() || check_.verdict == AnswerVerdict::Right)
           && (!shown.asksChoice() || answer().chosen == shown.rightChoice);
}

void TaskSitting::look(const TaskView &view)
{
    view_ = view;
    const Task &shown = task();
    // The numbers a task gives stay as they came up: a drag, a size or
    // the simulation does not change what the pupil is asked.
    if (shown.given[0].value && !answer().givens && view.defined)
        answer().givens = givensOf(shown, view);
    // Latched: the earlier condition need not hold any longer when the task is finally met, and
    // often cannot.
    if (shown.before && shown.before(view))
        beforeSeen_ = true;
    // Zeros stand in until a defined figure has supplied the numbers.
    const TaskGivens givens = answer().givens.value_or(TaskGivens{});
    check_ = shown.asksNumber() ? checkAnswer(shown, givens, view, answer().typed, numberLocale().decimalPoint().front())
                                : AnswerCheck{};
    fit_ = view.defined ? shown.fits(view) : TaskFit::Missed;
    met_ = fit_ != TaskFit::Missed && answered() && (!shown.before || beforeSeen_);
    std::vector<bool> &once = metOnce_[gradeNumber(grade_)];
    // Gives a fresh grade its flags, all false, and leaves existing ones as they are.
    once.resize(count(), false);
    if (met_)
        once[index_] = true;
    // An answer changed to a wrong one takes the task out of the count.
    const bool asksAnswer = shown.asksNumber() || shown.asksChoice();
    // An emptied field with no choice made does not count as wrong, so an earlier success stays in
    // the tally.
    if (asksAnswer && !answered() && (!answer().typed.isEmpty() || answer().chosen >= 0))
        once[index_] = false;
}

QString TaskSitting::text() const
{
    // Until look() has stored the numbers, and after renewGivens(), the text shows those of the
    // last figure seen.
    return withUnitsKept(taskText(task(), answer().givens.value_or(givensOf(task(), view_))));
}

QString TaskSitting::sentence() const
{
    if (!met_)
        return {};
    const QString note = answerNote(task(), check_);
    const QString done = taskDone(task(), view_, fit_);
    return withUnitsKept(note.isEmpty() ? done : done + QLatin1Char(' ') + note);
}

QString TaskSitting::reason() const
{
    // A typed number's reason goes first; with none to give, control falls through to the choice.
    if (task().asksNumber()) {
        const QString why = answerReason(task(), check_, answer().typed);
        if (!why.isEmpty())
            return withUnitsKept(why);
    }
    if (task().asksChoice() && answer().chosen >= 0 && answer().chosen != task().rightChoice)
        return QCoreApplication::translate("Tasks", "Das stimmt nicht. Sieh dir die Figur noch einmal an.");
    return {};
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
