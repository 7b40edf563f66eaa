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

// A number as the sheet's key prints it, read back.
double asPrinted(double value, int decimals)
{
    return roundedText(value, decimals).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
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
    // tasks' key takes them from there, so that one sheet names one number
    // for one thing.
    const SheetNumbers n = sheetNumbers({abMillimetres, afMillimetres});
    view.legAC = asPrinted(n.ac, 1);
    view.legBC = asPrinted(n.bc, 1);
    view.alpha = asPrinted(n.alpha, 1);
    view.beta = asPrinted(n.beta, 1);
    view.luneAC = asPrinted(n.luneAC, 2);
    view.luneBC = asPrinted(n.luneBC, 2);
    view.luneSum = asPrinted(n.triangle, 2);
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
    return numberedLines(grade, [&](const Task &task) { return taskSolution(task, figure); });
}
