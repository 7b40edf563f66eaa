#include "tasks/sheettasks.h"

#include "model/view.h"
#include "tasks/catalogue.h"

namespace {

QString numbered(int index, const QString &line)
{
    return QStringLiteral("%1. %2").arg(index + 1).arg(line);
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
    QStringList lines;
    const auto tasks = tasksOf(grade);
    for (std::size_t i = 0; i < tasks.size(); ++i)
        lines << numbered(static_cast<int>(i), taskText(tasks[i], figure));
    return lines;
}

QStringList taskSheetKey(TaskGrade grade, const TaskView &figure)
{
    QStringList lines;
    const auto tasks = tasksOf(grade);
    for (std::size_t i = 0; i < tasks.size(); ++i)
        lines << numbered(static_cast<int>(i), taskSolution(tasks[i], figure));
    return lines;
}
