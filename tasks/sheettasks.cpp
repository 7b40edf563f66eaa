#include "tasks/sheettasks.h"

#include "model/view.h"
#include "tasks/catalogue.h"
#include "thales/sheet.h"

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
    TaskView view = taskViewOf(state, TickStates{});
    // The sheet's own key gives these numbers from AB and AF alone; the
    // tasks' key takes them from there, unrounded, and rounds them as that
    // key does, so that one sheet names one number for one thing.
    const SheetNumbers n = sheetNumbers({abMillimetres, afMillimetres});
    view.legAC = n.ac;
    view.legBC = n.bc;
    view.alpha = n.alpha;
    view.beta = n.beta;
    view.luneAC = n.luneAC;
    view.luneBC = n.luneBC;
    view.luneSum = n.triangle;
    return view;
}

QStringList taskSheetLines(TaskGrade grade, const TaskView &figure)
{
    return numberedLines(grade, [&](const Task &task) { return taskText(task, givensOf(task, figure)); });
}

bool sheetTaskAsks(TaskGrade grade, int index)
{
    const auto tasks = tasksOf(grade);
    return index >= 0 && index < static_cast<int>(tasks.size())
           && (tasks[index].asksNumber() || tasks[index].asksChoice());
}

QStringList taskSheetKey(TaskGrade grade, const TaskView &figure)
{
    // In the voice of the sheet's own key, every decimal kept.
    return numberedLines(grade, [&](const Task &task) { return taskSolution(task, figure, keyNumber); });
}
