#include "tasks/sheettasks.h"

#include "model/view.h"
#include "tasks/catalogue.h"

namespace {

// Each task of the grade as lineOf writes it, numbered as the window numbers them.
template<typename LineOf>
QStringList numberedLines(TaskGrade grade, LineOf lineOf)
{
    QStringList lines;
    const auto tasks = tasksOf(grade);
    for (std::size_t i = 0; i < tasks.size(); ++i)
        lines << QStringLiteral("%1. %2").arg(i + 1).arg(lineOf(tasks[i]));
    return lines;
}

} // namespace

TaskView taskViewOfSheet(int abMillimetres, int afMillimetres)
{
    LessonState state;
    placeStartHandles(state, DesignPanelSize);
    // Two pixels a millimetre, as the result lines read them.
    state.B().setX(state.A().x() + 2 * abMillimetres);
    state.F().setX(state.A().x() + 2 * afMillimetres);
    return taskViewOf(state, TickStates{});
}

QStringList taskSheetLines(TaskGrade grade, const TaskView &figure)
{
    return numberedLines(grade, [&](const Task &task) { return taskText(task, figure); });
}

QStringList taskSheetKey(TaskGrade grade, const TaskView &figure)
{
    return numberedLines(grade, [&](const Task &task) { return taskSolution(task, figure); });
}
