#pragma once

#include "model/taskplace.h"
#include "tasks/taskview.h"

#include <QStringList>

// The window's tasks on a worksheet: set for the pupil to do at the
// computer, with the numbers the tasks give read off one of the sheet's
// figures, and the key beside the sheet's own.

// A worksheet's figure (whole millimetres) as the tasks see it in the
// window at its design size.
TaskView taskViewOfSheet(int abMillimetres, int afMillimetres);

// The grade's tasks, numbered as the window numbers them: "1. Verschiebe F …".
QStringList taskSheetLines(TaskGrade grade, const TaskView &figure);
// Whether the grade's task (from 0) asks the pupil something to write down:
// a number or the answer to a question.
bool sheetTaskAsks(TaskGrade grade, int index);
// What meets each, with the same numbers: "3. CF = 86,6 mm".
QStringList taskSheetKey(TaskGrade grade, const TaskView &figure);
