#pragma once

#include "interact/figurefile.h"
#include "toolkit/commitfile.h"

#include <QString>

#include <variant>

class LessonController;
class QWidget;

// The figure in the file at path, or the German sentence that names the
// file and says why it holds none (not there, a folder, not readable, too
// large, not a figure of ours …).
std::variant<FigureFile, QString> readFigureFile(const QString &path);

// Writes the figure through the writer that never loses an old file.
WriteResult writeFigureFile(const QString &path, const FigureFile &figure);

// Opens the figure at path in the lesson, as one step; a file that holds
// none is told in a message box over parent, and the lesson stays as it was.
bool openFigureInto(QWidget *parent, LessonController &lesson, const QString &path);
// Asks which figure to open, in the desktop's dialog where it has one.
void openFigureWithDialog(QWidget *parent, LessonController &lesson);

// A figure's file dropped onto the window opens there: the window takes
// drops of one local file, and opens it on the drop.
void openFiguresDroppedOn(QWidget *window, LessonController &lesson);
